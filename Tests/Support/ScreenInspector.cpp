#include "Support/ScreenInspector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <set>
#include <sstream>

#include "Events/DialogueEvents.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Events/GUIEvents.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CharacterWidget.h"
#include "GUI/Widgets/ExtendedActionTimeline.h"
#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/SpeechPromptWidget.h"
#include "GUI/Widgets/StatNumberWidget.h"
#include "GUI/Widgets/StatsChangeWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Support/GameSnapshot.h"
#include "Text/Utf8.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace {

// Less than this much of a line or an edge is not seen as a fault: fonts leave room above and
// below their letters, and positions are rounded.
constexpr float EDGE = 2.0f;
constexpr float LINE_SLACK = 0.3f;
// Two things overlap when they share at least this much in both directions.
constexpr float OVERLAP = 4.0f;
// What is drawn at least this opaque hides what lies under it, or dims it (a popup's veil) so that
// what is drawn over it reads.
constexpr int OPAQUE = 128;
// What is drawn at least this opaque hides what lies under it for good: under a veil that only dims,
// a line or a portrait still reads through what a popup draws over it.
constexpr int HIDES = 224;
// The smallest text a player reads without effort, at 1080 lines.
constexpr float READABLE_SIZE = 16.0f;
// A figure's picture is cut at a side when its drawn part runs along that side for at least this
// share of it (a point of a sword or a wing that touches it is no cut).
constexpr int CUT_RUN = 50;
// A picture drawn in less than this share of the frame made for it looks lost in it.
constexpr float FILLS_FRAME = 0.25f;
// Pictures a story bubble may stand over: the trade table's portraits, the one place of that screen
// without a slot, a coin row or a control, where its lessons are told.
const char* const LESSON_PLACES[] = {"MerchantWidget/PlayerCharacterSlot/", "MerchantWidget/MerchantCharacterSlot/"};

Rect WorldRect(const Node* node, const Rect& local)
{
    return node->getNodeToWorldTransform().apply(local);
}

Rect Intersection(const Rect& a, const Rect& b)
{
    return a.intersectionWithRect(b);
}

bool Overlaps(const Rect& a, const Rect& b, float by = OVERLAP)
{
    const Rect common = Intersection(a, b);
    return common.size.width >= by && common.size.height >= by;
}

bool Contains(const Rect& outer, const Rect& inner, float slackX, float slackY)
{
    return inner.getMinX() >= outer.getMinX() - slackX && inner.getMaxX() <= outer.getMaxX() + slackX &&
           inner.getMinY() >= outer.getMinY() - slackY && inner.getMaxY() <= outer.getMaxY() + slackY;
}

// Whether a node or one below it is a text, shown or not.
bool HoldsText(const Node* node)
{
    if (dynamic_cast<const Label*>(node) != nullptr)
        return true;
    const auto& children = node->getChildren();
    return std::any_of(children.begin(), children.end(), [](const Node* child) { return HoldsText(child); });
}

std::string Number(float value)
{
    return std::to_string(static_cast<int>(std::lround(value)));
}

std::string Describe(const Rect& rect)
{
    return "(" + Number(rect.getMinX()) + ", " + Number(rect.getMinY()) + ")-(" + Number(rect.getMaxX()) + ", " +
           Number(rect.getMaxY()) + ")";
}

std::string Quote(const std::string& text)
{
    std::string shown = text.size() > 60 ? text.substr(0, 57) + "..." : text;
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + "\"";
}

bool IsSpace(char32_t code)
{
    return code == U' ' || code == U'\n' || code == U'\t' || code == U'\r' || code == 0xA0;
}

// A word cut between two letters by the wrap: the letters on both sides of a break follow each other
// in the text with no space between them.
bool CutsAWord(const Label& label)
{
    const std::u32string codes = decodeUtf8(label.getString());
    const std::vector<LaidLine>& lines = label.getLines();
    size_t at = 0;
    bool previousEndsInLetter = false;
    for (size_t index = 0; index < lines.size(); ++index)
    {
        const std::vector<LaidGlyph>& glyphs = lines[index].glyphs;
        if (glyphs.empty())
        {
            previousEndsInLetter = false;
            continue;
        }
        // Find the line's first letter in the text; what was skipped lies between the lines.
        const size_t start = codes.find(glyphs.front().code, at);
        if (start == std::u32string::npos)
            return false;
        bool spaceBetween = index == 0;
        for (size_t i = at; i < start; ++i)
            spaceBetween = spaceBetween || IsSpace(codes[i]);
        if (previousEndsInLetter && !spaceBetween && !IsSpace(glyphs.front().code))
            return true;
        at = start;
        for (const LaidGlyph& glyph : glyphs)
        {
            const size_t found = codes.find(glyph.code, at);
            if (found == std::u32string::npos)
                return false;
            at = found + 1;
        }
        previousEndsInLetter = !IsSpace(glyphs.back().code) && glyphs.back().code != U'-';
    }
    return false;
}

// A frame: a panel's colour or a framed picture, which holds content; a picture of its own (a
// figure, a card's picture, a backdrop) is content.
bool IsFrame(Node* node)
{
    auto* image = dynamic_cast<ui::ImageView*>(node);
    return dynamic_cast<ui::Layout*>(node) != nullptr || dynamic_cast<ui::Scale9Sprite*>(node) != nullptr ||
           (image != nullptr &&
            (image->isScale9Enabled() || image->getTextureFile().find("Frames/") != std::string::npos));
}

bool IsPictureNode(Node* node)
{
    if (dynamic_cast<ui::ImageView*>(node) != nullptr || dynamic_cast<Sprite*>(node) != nullptr)
        return true;
    // An image view's own renderer is the image view.
    if (dynamic_cast<ui::Scale9Sprite*>(node) != nullptr)
        return dynamic_cast<ui::ImageView*>(node->getParent()) == nullptr;
    auto* layout = dynamic_cast<ui::Layout*>(node);
    return layout != nullptr && dynamic_cast<ui::ScrollView*>(node) == nullptr &&
           layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE &&
           layout->getBackGroundColorOpacity() > 0;
}

// The suffixes of the names of labels that hold a figure, a name or a caption, which a player
// reads as missing when they are empty.
bool HoldsAFigureOrName(const std::string& name)
{
    for (const char* suffix : {"Value", "Name", "Count", "Caption", "Amount", "Number"})
    {
        const std::string end(suffix);
        if (name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
            return true;
    }
    return false;
}

// The stats a figure stands for, as the nodes that hold their figures are named.
const std::string STATS[] = {"Fortitude", "Defense", "Willpower"};

// A figure: a whole number, with its sign when it is a change.
bool IsFigure(const std::string& text, bool* signed_ = nullptr)
{
    size_t at = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        at = 1;
    if (signed_ != nullptr)
        *signed_ = at == 1;
    if (at >= text.size())
        return false;
    for (size_t i = at; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// Two colours a player tells apart (two reds of a stat's panel and its numbers are one colour).
bool Differ(const Color4B& a, const Color4B& b)
{
    return std::abs(a.r - b.r) > 48 || std::abs(a.g - b.g) > 48 || std::abs(a.b - b.b) > 48;
}

std::string Describe(const Color4B& colour)
{
    return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + ")";
}

std::u32string Lower(const std::string& text)
{
    std::u32string codes = decodeUtf8(text);
    for (char32_t& code : codes)
    {
        if (code < 128)
            code = static_cast<char32_t>(std::tolower(static_cast<int>(code)));
        else if (code >= 0x100 && code < 0x180 && code % 2 == 0)
            code += 1; // the Latin letters with marks: capital, then small
        else if (code >= 0xC0 && code <= 0xDE && code != 0xD7)
            code += 0x20;
    }
    return codes;
}

bool IsDigit(char32_t code)
{
    return code >= U'0' && code <= U'9';
}

int NumberAt(const std::u32string& codes, size_t first, size_t last)
{
    int value = 0;
    for (size_t i = first; i < last && i < first + 6; ++i)
        value = value * 10 + static_cast<int>(codes[i] - U'0');
    return value;
}

// The figures a text names for a stat: the numbers beside a word that starts as the stat's name
// does (its last letter may change with the sentence), a few letters either side.
std::vector<int> FiguresNamed(const std::string& text, const std::string& statName)
{
    std::vector<int> figures;
    const std::u32string name = Lower(statName);
    if (name.size() < 4)
        return figures;
    const std::u32string stem = name.substr(0, name.size() - 1);
    const std::u32string codes = Lower(text);
    constexpr size_t NEAR = 8;
    for (size_t at = codes.find(stem); at != std::u32string::npos; at = codes.find(stem, at + 1))
    {
        size_t end = at + stem.size();
        while (end < codes.size() && !IsSpace(codes[end]) && codes[end] != U'.' && codes[end] != U',')
            ++end;
        // The nearest number before the word, else after it.
        int found = -1;
        for (size_t i = at; i > 0 && at - i < NEAR && found < 0; --i)
        {
            if (!IsDigit(codes[i - 1]))
                continue;
            size_t first = i - 1;
            while (first > 0 && IsDigit(codes[first - 1]))
                --first;
            found = NumberAt(codes, first, i);
        }
        for (size_t i = end; i < codes.size() && i - end < NEAR && found < 0; ++i)
        {
            if (!IsDigit(codes[i]))
                continue;
            size_t last = i;
            while (last < codes.size() && IsDigit(codes[last]))
                ++last;
            found = NumberAt(codes, i, last);
        }
        if (found >= 0)
            figures.push_back(found);
    }
    return figures;
}

// Whether some of the figures, each taken once, add up to the total.
bool IsASumOf(const std::vector<int>& figures, int total)
{
    std::set<int> sums{0};
    for (int figure : figures)
    {
        std::set<int> more = sums;
        for (int sum : sums)
            if (sum + figure <= total)
                more.insert(sum + figure);
        sums = std::move(more);
    }
    return total > 0 && sums.count(total) != 0;
}

} // namespace


std::string SScreenFinding::Line() const
{
    return kind + ": " + node + ": " + detail;
}

CScreenInspector::CScreenInspector(const Size& area)
    : _area(area)
{
}

void CScreenInspector::AddWidget(CWidget* widget, const std::string& path)
{
    if (widget == nullptr || widget->GetRootNode() == nullptr)
        return;
    const auto parent = widget->GetParent() != nullptr && widget->GetParent()->GetRootNode() != nullptr
                            ? _widgets.find(widget->GetParent()->GetRootNode())
                            : _widgets.end();
    SWidgetInfo& info = _widgets[widget->GetRootNode()];
    info.widget = widget;
    info.path = path;
    info.parent = parent != _widgets.end() ? &parent->second : nullptr;
    for (CWidget* child : widget->GetChildren())
    {
        if (child != nullptr)
            AddWidget(child, path + "/" + child->GetNodeName());
    }
}

void CScreenInspector::SetBubble(Node* frame, const std::string& path, std::vector<Vec2> targets,
                                 std::vector<CWidget*> awaited, std::vector<const Node*> parts)
{
    _bubble = frame;
    _bubbleParts = std::move(parts);
    _bubblePath = path;
    _arrowTargets = std::move(targets);
    _awaited = std::move(awaited);
}

namespace {

size_t CountWidgets(const CWidget* widget)
{
    size_t count = 1;
    for (const CWidget* child : widget->GetChildren())
        count += child != nullptr ? CountWidgets(child) : 0;
    return count;
}

} // namespace

void CScreenInspector::AddScene(CMainScene* scene)
{
    // The scene's widgets are named again only when there are others than last time.
    const auto topLevel = ListTopLevelWidgets(scene);
    size_t count = 0;
    for (const auto& entry : topLevel)
        count += CountWidgets(entry.second);
    if (count != _sceneWidgetCount)
    {
        _widgets.clear();
        for (const auto& entry : topLevel)
            AddWidget(entry.second, entry.first);
        _sceneWidgetCount = count;
    }
    // A floating number's stat is the one its colour stands for in the numbers' own table.
    for (CStatsChangeWidget* column : {scene->GetPlayerStatsChangeWidget(), scene->GetEnemyStatsChangeWidget()})
    {
        for (int index = 0; column != nullptr && index < 3; ++index)
        {
            CStatNumberWidget* number = column->GetNumber(index);
            if (number == nullptr || number->GetText() == nullptr)
                continue;
            const Color4B& colour = number->GetText()->getTextColor();
            const std::pair<const Color4B*, const char*> table[] = {{&CStatNumberWidget::_colorFort, "Fortitude"},
                                                                     {&CStatNumberWidget::_colorDef, "Defense"},
                                                                     {&CStatNumberWidget::_colorWp, "Willpower"}};
            std::string stat;
            for (const auto& entry : table)
                if (colour == *entry.first)
                    stat = entry.second;
            SetStat(number->GetText(), stat);
        }
    }
    SetBubble(nullptr, std::string(), {}, {});
    CTextBubbleWidget* bubble = scene->GetTextBubbleWidget();
    if (bubble == nullptr || !bubble->IsVisible() || bubble->GetBackground() == nullptr)
        return;
    std::vector<Vec2> targets;
    std::vector<const Node*> parts{bubble->GetRootNode()};
    for (int index = 0; index < 2; ++index)
    {
        CTextBubbleArrow* arrow = index == 0 ? bubble->GetFirstArrow() : bubble->GetSecondArrow();
        if (arrow == nullptr || !arrow->IsVisible())
            continue;
        targets.push_back(bubble->GetArrowTarget(index));
        parts.push_back(arrow->GetRootNode());
    }
    std::vector<CWidget*> glowing;
    for (const auto& entry : _widgets)
    {
        if (entry.second.widget->IsGlowing())
            glowing.push_back(entry.second.widget);
    }
    const auto bound = _widgets.find(bubble->GetRootNode());
    SetBubble(bubble->GetBackground(), bound != _widgets.end() ? bound->second.path : "TextBubbleWidget",
              std::move(targets), std::move(glowing), std::move(parts));
}

std::vector<SScreenFinding> CScreenInspector::InspectScene(CMainScene* scene)
{
    AddScene(scene);
    return Inspect(scene);
}

std::vector<SScreenFinding> CScreenInspector::WatchLesson(unsigned asked, const std::string& text, bool standing)
{
    std::vector<SScreenFinding> findings;
    if (asked != _lessonAsked)
    {
        _lessonAsked = asked;
        // Asked again with the same words (placed anew) it is the same lesson.
        if (text != _lessonText)
        {
            if (!_lessonText.empty() && !_lessonSeen && _heldBack.count("lesson never shown") == 0)
                findings.push_back(SScreenFinding{"lesson never shown", "TextBubbleWidget",
                                                  "TextBubbleWidget " + Quote(_lessonText),
                                                  Quote(_lessonText) + " was asked for and gave way to " +
                                                      Quote(text) + " before it stood on the screen"});
            _lessonText = text;
            _lessonSeen = false;
        }
    }
    _lessonSeen = _lessonSeen || (standing && text == _lessonText);
    return findings;
}

std::vector<SScreenFinding> CScreenInspector::WatchLessonRequests(const std::vector<std::string>& asked,
                                                                   const std::vector<std::string>& queued,
                                                                   const std::string& text)
{
    std::vector<SScreenFinding> findings;
    std::vector<std::string> waiting = _lessonsQueued;
    waiting.insert(waiting.end(), asked.begin(), asked.end());
    std::vector<std::string> unmatched = queued;
    std::vector<std::string> still;
    for (const std::string& lesson : waiting)
    {
        if (auto queuedAt = std::find(unmatched.begin(), unmatched.end(), lesson); queuedAt != unmatched.end())
        {
            unmatched.erase(queuedAt);
            still.push_back(lesson);
            continue;
        }
        // Handled, a lesson is asked of the bubble in the frame it leaves the queue.
        if (lesson == text || _heldBack.count("lesson never shown") != 0)
            continue;
        findings.push_back(SScreenFinding{"lesson never shown", "TextBubbleWidget", "TextBubbleWidget " + Quote(lesson),
                                          Quote(lesson) + " was asked for and left the queues, and the bubble says " +
                                              Quote(text)});
    }
    _lessonsQueued = std::move(still);
    return findings;
}

namespace
{

// The words of a lesson an event asks of the bubble, or empty: an empty text keeps the bubble's own
// and asks for nothing new.
std::string LessonOf(const CEventBase* event)
{
    switch (event->GetCurrentType())
    {
    case EEvent::CShowTextBubbleEvent:
        return static_cast<const CShowTextBubbleEvent*>(event)->Text;
    case EEvent::CShowArrowBubbleEvent:
        return static_cast<const CShowArrowBubbleEvent*>(event)->Text;
    case EEvent::CShowBubbleEvent:
        return static_cast<const CShowBubbleEvent*>(event)->Text;
    case EEvent::CDialogueBubbleEvent:
        return static_cast<const CDialogueBubbleEvent*>(event)->Text;
    case EEvent::CDialogueBubbleAtCharacterEvent:
        return static_cast<const CDialogueBubbleAtCharacterEvent*>(event)->Text;
    default:
        return std::string();
    }
}

// The lessons asked of any queue since the inspector last looked (a handler may take one in the
// frame it is asked, before any look at the queues).
std::vector<std::string>& LessonsAsked()
{
    static std::vector<std::string> asked;
    return asked;
}

void NoteLessonAsked(const CEventBase* event)
{
    std::string lesson = LessonOf(event);
    if (!lesson.empty())
        LessonsAsked().push_back(std::move(lesson));
}

} // namespace

std::vector<SScreenFinding> CScreenInspector::WatchLessons(CMainScene* scene)
{
    CEventSystemBase::SetObserver(&NoteLessonAsked);
    // What was asked before this inspector's first look belongs to no road it follows.
    if (!_watchingQueues)
        LessonsAsked().clear();
    _watchingQueues = true;
    CTextBubbleWidget* bubble = scene != nullptr ? scene->GetTextBubbleWidget() : nullptr;
    if (bubble == nullptr || bubble->GetLabel() == nullptr)
        return {};
    const Node* root = bubble->GetRootNode();
    const bool standing = bubble->GetState() == CWidget::STATE_SHOWN && root != nullptr && root->isVisible() &&
                          root->getDisplayedOpacity() > 0;
    std::vector<SScreenFinding> findings = WatchLesson(bubble->GetAskCount(), bubble->GetLabel()->getString(), standing);
    std::vector<std::string> queued;
    for (CEventSystemBase* queue : {static_cast<CEventSystemBase*>(CEventSystem<CGameEventSystem>::GetInstance()),
                                    static_cast<CEventSystemBase*>(CEventSystem<CGUIEventSystem>::GetInstance()),
                                    static_cast<CEventSystemBase*>(CEventSystem<CDialogueEventSystem>::GetInstance())})
        for (const CEventBase* event = queue->GetHead(); event != nullptr; event = event->next)
            if (std::string lesson = LessonOf(event); !lesson.empty())
                queued.push_back(std::move(lesson));
    std::vector<std::string> asked;
    asked.swap(LessonsAsked());
    std::vector<SScreenFinding> dropped = WatchLessonRequests(asked, queued, bubble->GetLabel()->getString());
    findings.insert(findings.end(), dropped.begin(), dropped.end());
    return findings;
}

std::vector<SScreenFinding> CScreenInspector::InspectStatFigures(CMainScene* scene)
{
    AddScene(scene);
    _drawn.clear();
    _widgetAreas.clear();
    _findings.clear();
    _walkList = nullptr;
    _walkStat.clear();
    _walkFloating = false;
    Walk(scene, Rect(-1e6f, -1e6f, 2e6f, 2e6f), nullptr, nullptr);
    CheckStatFigures();
    CheckFloatingNumbers();
    return _findings;
}

std::vector<SScreenFinding> CScreenInspector::Inspect(Node* root)
{
    _drawn.clear();
    _widgetAreas.clear();
    _findings.clear();
    _walkList = nullptr;
    _walkStat.clear();
    _walkFloating = false;
    if (root == nullptr)
        return _findings;
    Walk(root, Rect(-1e6f, -1e6f, 2e6f, 2e6f), nullptr, nullptr);
    for (size_t index = 0; index < _drawn.size(); ++index)
    {
        const SDrawn& drawn = _drawn[index];
        if (drawn.text)
        {
            CheckTextFits(drawn);
            CheckReadableSize(drawn);
        }
        CheckInsideArea(drawn);
        CheckFigureEdges(drawn);
        CheckPictureCut(drawn);
        CheckListEntry(index);
    }
    CheckPicturesInFrames();
    CheckListNames();
    CheckPopupsLeftOver();
    CheckEmptyFrames();
    CheckStatFigures();
    CheckFloatingNumbers();
    CheckOverlaps();
    CheckPopupsOverReading();
    CheckHiddenTexts();
    CheckSlots();
    CheckBubble();
    CheckEmptyLabels();
    return _findings;
}

std::string CScreenInspector::PathOf(const Node* node) const
{
    std::string path;
    for (; node != nullptr; node = node->getParent())
    {
        const auto bound = _widgets.find(node);
        if (bound != _widgets.end())
            return bound->second.path + path;
        const Node* parent = node->getParent();
        // A text's label is the text; a scroll view's inner container is the view.
        if ((dynamic_cast<const Label*>(node) != nullptr && dynamic_cast<const ui::Text*>(parent) != nullptr) ||
            (dynamic_cast<const ui::ScrollView*>(parent) != nullptr &&
             static_cast<const ui::ScrollView*>(parent)->getInnerContainer() == node))
            continue;
        path = "/" + (node->getName().empty() ? std::string("?") : node->getName()) + path;
    }
    return path.empty() ? path : path.substr(1);
}

void CScreenInspector::Walk(Node* node, const Rect& clip, Node* clipper, const SWidgetInfo* widget)
{
    if (!node->isVisible())
        return;
    const auto bound = _widgets.find(node);
    if (bound != _widgets.end())
        widget = &bound->second;

    Rect inner = clip;
    Node* innerClipper = clipper;
    // Worked out once for the node: it walks up to the scene.
    const AffineTransform world = node->getNodeToWorldTransform();
    const Rect box = world.apply(Rect(0.0f, 0.0f, node->getContentSize().width, node->getContentSize().height));
    if (auto* layout = dynamic_cast<ui::Layout*>(node); layout != nullptr && layout->isClippingEnabled())
    {
        inner = Intersection(clip, box);
        innerClipper = node;
    }
    else if (auto* clipping = dynamic_cast<ClippingNode*>(node);
             clipping != nullptr && clipping->getStencil() != nullptr && !clipping->isInverted())
    {
        inner = Intersection(clip, world.apply(clipping->getStencil()->getBoundingBox()));
        innerClipper = node;
    }

    // What a node stands for reaches what it holds: the entries of a list, the figure of a stat.
    const ui::ScrollView* list = _walkList;
    const std::string stat = _walkStat;
    const bool floating = _walkFloating;
    // A scroll view's children are those of its inner container.
    const auto* scroll = dynamic_cast<const ui::ScrollView*>(node);
    if (const auto tagged = _stats.find(node); tagged != _stats.end())
    {
        _walkStat = tagged->second;
        _walkFloating = true;
    }
    else if (std::find(std::begin(STATS), std::end(STATS), node->getName()) != std::end(STATS))
    {
        _walkStat = node->getName();
        _walkFloating = false;
    }

    // In the order the drawing goes: the children below zero, the node, the others.
    const auto& children = node->getChildren();
    size_t i = 0;
    _walkList = scroll != nullptr ? scroll : list;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        Walk(children.at(i), inner, innerClipper, widget);
    _walkList = list;
    AddDrawn(node, world, clip, clipper, widget);
    _walkList = scroll != nullptr ? scroll : list;
    for (; i < children.size(); ++i)
        Walk(children.at(i), inner, innerClipper, widget);
    _walkList = list;
    _walkStat = stat;
    _walkFloating = floating;
}

void CScreenInspector::AddDrawn(Node* node, const AffineTransform& world, const Rect& clip, Node* clipper,
                                const SWidgetInfo* widget)
{
    const Size size = node->getContentSize();
    if (node->getDisplayedOpacity() == 0 || size.width <= 0.0f || size.height <= 0.0f)
        return;
    SDrawn drawn;
    drawn.node = node;
    drawn.clip = clip;
    drawn.clipper = clipper;
    drawn.widget = widget;
    drawn.list = _walkList;
    drawn.stat = _walkStat;
    drawn.floating = _walkFloating;
    drawn.box = world.apply(Rect(0.0f, 0.0f, size.width, size.height));
    if (auto* label = dynamic_cast<Label*>(node))
    {
        if (label->getStringNumLines() == 0)
            return;
        drawn.text = true;
        drawn.ink = world.apply(label->getLettersBox());
        drawn.shown = Intersection(drawn.ink, clip);
    }
    else if (IsPictureNode(node))
    {
        drawn.shown = Intersection(drawn.box, clip);
        int alpha = node->getDisplayedOpacity();
        // A layout's colour is drawn at its own opacity as well.
        if (auto* layout = dynamic_cast<ui::Layout*>(node))
            alpha = alpha * layout->getBackGroundColorOpacity() / 255;
        drawn.opaque = alpha >= OPAQUE;
        drawn.hides = alpha >= HIDES;
    }
    else if (auto* touchable = dynamic_cast<ui::Widget*>(node); touchable != nullptr && touchable->isTouchEnabled())
    {
        // A button's touch panel: it draws nothing, but a player has to reach it.
        drawn.shown = Intersection(drawn.box, clip);
    }
    else
    {
        return;
    }
    if (drawn.shown.size.width <= 0.0f || drawn.shown.size.height <= 0.0f)
        return;
    for (const SWidgetInfo* owner = widget; owner != nullptr; owner = owner->parent)
    {
        auto area = _widgetAreas.find(owner);
        if (area == _widgetAreas.end())
            _widgetAreas[owner] = drawn.shown;
        else
            area->second = area->second.unionWithRect(drawn.shown);
    }
    _drawn.push_back(drawn);
}

void CScreenInspector::Report(const std::string& kind, const SDrawn& drawn, const std::string& detail)
{
    const std::string path = PathOf(drawn.node);
    Report(kind, path.substr(0, path.find('/')), path, detail);
}

void CScreenInspector::Report(const std::string& kind, const std::string& screen, const std::string& node,
                              const std::string& detail)
{
    if (_heldBack.count(kind) != 0)
        return;
    _findings.push_back(SScreenFinding{kind, screen, node, detail});
}

void CScreenInspector::CheckTextFits(const SDrawn& text)
{
    auto* label = static_cast<Label*>(text.node);
    const float line = label->getLineHeight();
    const int lines = label->getStringNumLines();
    const Size& box = label->getDimensions();
    const std::string what = Quote(label->getString());
    if (box.height > 0.0f && line * static_cast<float>(lines) > box.height + LINE_SLACK * line)
        Report("text cut at the bottom", text,
               what + ": " + std::to_string(lines) + " lines of " + Number(line) + " in a box " + Number(box.height) +
                   " high");
    const float wrap = box.width > 0.0f ? box.width : label->getMaxLineWidth();
    if (wrap > 0.0f && CutsAWord(*label))
        Report("text wider than its box", text, what + ": a word is cut to fit " + Number(wrap) + " wide");
    // Cut off by the panel it is clipped to, where that cannot scroll to show the rest.
    if (text.clipper == nullptr || Contains(text.clip, text.ink, EDGE, LINE_SLACK * line))
        return;
    if (CutForGood(text, text.ink, LINE_SLACK * line))
        Report("text cut by its panel", text,
               what + " at " + Describe(text.ink) + " shows only " + Describe(text.shown));
    else if (CutThroughALine(text, line))
        Report("line cut by its box's edge", text,
               what + " at " + Describe(text.ink) + " is cut through a line at " + Describe(text.clip) + "'s edge");
}

bool CScreenInspector::CutThroughALine(const SDrawn& text, float line)
{
    // A list that stands where it rests, at either end of its scrolling (a log jumped to its newest
    // entry), shows whole lines: its far edge may fall between two lines, not through one.
    auto* scroll = dynamic_cast<ui::ScrollView*>(text.clipper);
    if (scroll == nullptr)
        return false;
    const float position = scroll->getInnerContainerPosition().y;
    const float room = scroll->getContentSize().height - scroll->getInnerContainerSize().height;
    if (position < -EDGE && position > room + EDGE)
        return false;
    const float height = line * WorldRect(text.node, Rect(0.0f, 0.0f, 1.0f, 1.0f)).size.height;
    if (height <= 0.0f)
        return false;
    // The part of a line left beside each edge that cuts the text.
    auto throughALine = [height](float hidden) {
        const float part = std::fmod(hidden, height);
        return hidden > 0.0f && part > LINE_SLACK * height && part < (1.0f - LINE_SLACK) * height;
    };
    return throughALine(text.clip.getMinY() - text.ink.getMinY()) || throughALine(text.ink.getMaxY() - text.clip.getMaxY());
}

bool CScreenInspector::CutForGood(const SDrawn& drawn, const Rect& ink, float slackY)
{
    // A column that rolls through its panel by itself (the credits) brings the rest in as it rolls.
    for (const Node* node = drawn.node; node != nullptr && node != drawn.clipper; node = node->getParent())
        if (node->getNumberOfRunningActions() > 0)
            return false;
    auto* scroll = dynamic_cast<ui::ScrollView*>(drawn.clipper);
    if (scroll == nullptr)
        return true;
    const Vec2 position = scroll->getInnerContainerPosition();
    const Size inner = scroll->getInnerContainerSize();
    const Size view = scroll->getContentSize();
    const bool cutBelow = ink.getMinY() < drawn.clip.getMinY() - slackY;
    const bool cutAbove = ink.getMaxY() > drawn.clip.getMaxY() + slackY;
    const bool cutLeft = ink.getMinX() < drawn.clip.getMinX() - EDGE;
    const bool cutRight = ink.getMaxX() > drawn.clip.getMaxX() + EDGE;
    // The view shows the end of its content on a side when it cannot scroll further that way.
    return (cutBelow && position.y >= -EDGE) || (cutAbove && position.y + inner.height <= view.height + EDGE) ||
           (cutLeft && position.x >= -EDGE) || (cutRight && position.x + inner.width <= view.width + EDGE);
}

void CScreenInspector::CheckPictureCut(const SDrawn& picture)
{
    // A mask (a clipping node's stencil) cuts a picture to its shape on purpose; a panel that clips
    // its content cuts it only where it cannot scroll to the rest.
    if (picture.text || picture.clipper == nullptr || dynamic_cast<ClippingNode*>(picture.clipper) != nullptr ||
        !IsPictureNode(picture.node) || Contains(picture.clip, picture.box, EDGE, EDGE))
        return;
    for (const Node* node = picture.node; node != nullptr && node != picture.clipper; node = node->getParent())
        if (node->isBleeding())
            return;
    if (CutForGood(picture, picture.box, EDGE))
        Report("picture cut by its panel", picture,
               "at " + Describe(picture.box) + " shows only " + Describe(picture.shown) + " inside " +
                   PathOf(picture.clipper));
}

void CScreenInspector::CheckListEntry(size_t index)
{
    const SDrawn& drawn = _drawn[index];
    // An entry of a list shows inside the list's box, or not at all.
    if (drawn.list == nullptr)
        return;
    const Size size = drawn.list->getContentSize();
    const Rect list = WorldRect(drawn.list, Rect(0.0f, 0.0f, size.width, size.height));
    const Rect ink = drawn.text ? Intersection(drawn.ink, drawn.clip) : drawn.shown;
    const std::string what =
        (drawn.text ? Quote(static_cast<Label*>(drawn.node)->getString()) + " " : std::string()) + "at " + Describe(ink);
    if (ink.size.width > 0.0f && !Contains(list, ink, EDGE, EDGE))
    {
        Report("entry outside its list", drawn, what + " outside " + PathOf(drawn.list) + " at " + Describe(list));
        return;
    }
    // Inside its box, but drawn over another screen's control: the list runs on over that screen.
    // (A popup's veil, over the whole screen, is no control of a place.)
    for (size_t i = 0; i < index; ++i)
    {
        const SDrawn& other = _drawn[i];
        auto* control = dynamic_cast<ui::Widget*>(other.node);
        if (control == nullptr || !control->isTouchEnabled() || other.widget == nullptr ||
            TopOf(other.widget) == TopOf(drawn.widget) || !Overlaps(other.shown, ink) ||
            other.shown.size.width * other.shown.size.height >= 0.5f * _area.width * _area.height ||
            Hidden(Intersection(other.shown, ink), i, index))
            continue;
        Report("entry outside its list", drawn,
               what + " over " + PathOf(other.node) + " at " + Describe(Intersection(other.shown, ink)));
        return;
    }
}

void CScreenInspector::CheckInsideArea(const SDrawn& drawn)
{
    const Rect area(0.0f, 0.0f, _area.width, _area.height);
    // A backdrop (a sprite as wide or as high as the window) may run past the edge; a figure, a
    // card's picture or a frame is meant to be seen whole.
    const bool sprite = !drawn.text && dynamic_cast<Sprite*>(drawn.node) != nullptr;
    if (sprite && (drawn.shown.size.width >= _area.width - EDGE || drawn.shown.size.height >= _area.height - EDGE))
        return;
    // A character's figure may run past its slot, never past the window, at rest or moved (a
    // knockback); anything else laid out to run past the edge (a mist) may, with what it holds.
    const bool figure = IsCharacterFigure(drawn);
    for (const Node* node = drawn.node; node != nullptr && !figure; node = node->getParent())
        if (node->isBleeding())
            return;
    if (drawn.shown.size.width >= _area.width - EDGE && drawn.shown.size.height >= _area.height - EDGE)
        return; // a backdrop over the whole screen, which may bleed past its edges
    // Wholly outside it is not seen at all (a bar slid away); partly, it is cut at the edge.
    if (!Overlaps(area, drawn.shown, EDGE))
        return;
    if (!Contains(area, drawn.shown, EDGE, EDGE))
    {
        Report(sprite || figure ? "picture cut by the window" : "outside the screen", drawn,
               (drawn.text ? Quote(static_cast<Label*>(drawn.node)->getString()) + " " : std::string()) + "at " +
                   Describe(drawn.shown));
        return;
    }
    if (!figure)
        return;
    for (const auto& moved : MovedBoxes(drawn))
    {
        const Rect shown = Intersection(moved.first, drawn.clip);
        if (Overlaps(area, shown, EDGE) && !Contains(area, shown, EDGE, EDGE))
        {
            Report("picture cut by the window", drawn,
                   "at " + Describe(drawn.shown) + ", in " + moved.second + " at " + Describe(shown));
            return;
        }
    }
}

bool CScreenInspector::IsCharacterFigure(const SDrawn& drawn)
{
    if (drawn.text)
        return false;
    for (const SWidgetInfo* info = drawn.widget; info != nullptr; info = info->parent)
        if (dynamic_cast<const CCharacterWidget*>(info->widget) != nullptr ||
            dynamic_cast<const CCharacterSlot*>(info->widget) != nullptr)
            return true;
    return false;
}

std::vector<std::pair<Rect, std::string>> CScreenInspector::MovedBoxes(const SDrawn& drawn) const
{
    std::vector<std::pair<Rect, std::string>> boxes;
    const Size size = drawn.node->getContentSize();
    auto carries = [&drawn](const Node* moved) {
        for (const Node* node = drawn.node; node != nullptr; node = node->getParent())
            if (node == moved)
                return true;
        return false;
    };
    auto follow = [&](const cocostudio::timeline::ActionTimeline* timeline) {
        if (timeline == nullptr)
            return;
        for (const cocostudio::timeline::Timeline* track : timeline->getTimelines())
        {
            Node* moved = track->getNode();
            if (moved == nullptr || !carries(moved))
                continue;
            // Tweens run straight between key frames: the furthest places are key frames.
            for (const cocostudio::timeline::Frame* frame : track->getFrames())
            {
                const auto* position = dynamic_cast<const cocostudio::timeline::PositionFrame*>(frame);
                if (position == nullptr)
                    continue;
                const int index = static_cast<int>(frame->getFrameIndex());
                std::string animation = "its timeline";
                for (const auto& info : CExtendedActionTimeline::getAnimationInfos(timeline))
                    if (index >= info.second.startIndex && index <= info.second.endIndex)
                        animation = Quote(info.first) + " frame " + std::to_string(index);
                const Vec2 rest = moved->getPosition();
                moved->setPosition(position->getPosition());
                boxes.emplace_back(WorldRect(drawn.node, Rect(0.0f, 0.0f, size.width, size.height)), animation);
                moved->setPosition(rest);
            }
        }
    };
    for (const Node* carrier = drawn.node; carrier != nullptr; carrier = carrier->getParent())
    {
        const auto bound = _widgets.find(carrier);
        if (bound == _widgets.end())
            continue;
        follow(bound->second.widget->GetTimeline());
        // A slot's character is no widget of the scene's own: its special animations come with it.
        if (auto* slot = dynamic_cast<CCharacterSlot*>(bound->second.widget); slot != nullptr && slot->GetCharacterWidget())
            follow(slot->GetCharacterWidget()->GetTimeline());
    }
    return boxes;
}

void CScreenInspector::CheckFigureEdges(const SDrawn& drawn)
{
    auto* image = dynamic_cast<ui::ImageView*>(drawn.node);
    if (image == nullptr || !IsCharacterFigure(drawn) || image->getTextureFile().empty())
        return;
    auto cached = _cutSides.find(image->getTextureFile());
    if (cached == _cutSides.end())
    {
        // Cut where the drawn part runs on along a side (a straight edge of the painter's, or a
        // picture scaled so that it meets its canvas there), not where a point of it touches.
        std::array<bool, 3> sides{false, false, false};
        Image* pixels = new Image();
        if (pixels->initWithImageFile(image->getTextureFile()) && pixels->hasAlpha())
        {
            const int wide = pixels->getWidth();
            const int high = pixels->getHeight();
            auto opaque = [pixels](int x, int y) {
                unsigned char rgba[4];
                return pixels->getPixel(x, y, rgba) && rgba[3] >= OPAQUE;
            };
            int left = 0, right = 0, top = 0, clear = 0;
            for (int y = 0; y < high; ++y)
            {
                left += opaque(0, y);
                right += opaque(wide - 1, y);
            }
            for (int x = 0; x < wide; ++x)
            {
                top += opaque(x, 0);
                clear += !opaque(x, high / 2);
            }
            // A plain face, standing in where the art is not installed, fills its picture: no cut.
            const bool plain = clear == 0 && left == high && right == high;
            sides = {!plain && left >= high / CUT_RUN, !plain && right >= high / CUT_RUN,
                     !plain && top >= wide / CUT_RUN};
        }
        pixels->release();
        cached = _cutSides.emplace(image->getTextureFile(), sides).first;
    }
    const std::array<bool, 3>& cut = cached->second;
    // A flipped picture (a widget flips by a mirroring scale) shows its left side on the right.
    const bool flipped = image->getNodeToWorldTransform().a < 0.0f;
    const char* const names[] = {"left", "right", "top"};
    for (int side = 0; side < 3; ++side)
    {
        if (!cut[side])
            continue;
        const char* shownAt = side == 2 ? names[2] : names[flipped ? 1 - side : side];
        Report("figure cut at its picture's edge", drawn,
               "at " + Describe(drawn.shown) + ": its picture " + image->getTextureFile() + " ends in a straight cut at its " +
                   shownAt + " side");
        return;
    }
}

bool CScreenInspector::Covered(const Rect& region, size_t after, size_t before) const
{
    for (size_t i = after + 1; i < before && i < _drawn.size(); ++i)
    {
        if (_drawn[i].opaque && Contains(_drawn[i].shown, region, 0.0f, 0.0f))
            return true;
    }
    return false;
}

bool CScreenInspector::IsOwnBackground(const SDrawn& picture, const SDrawn& text) const
{
    // A frame that holds the whole text is its background, whoever drew it; so is the scene's own
    // backdrop, of no widget.
    if (picture.widget == nullptr || Contains(picture.shown, text.shown, EDGE, EDGE))
        return true;
    // Else a picture of the same screen: its parts are laid out together.
    return TopOf(picture.widget) == TopOf(text.widget);
}

bool CScreenInspector::IsPopup(const SWidgetInfo* info)
{
    // A popup is a top-level widget of its own that comes and goes over the screens (the quest's,
    // an item's, an achievement's), named so.
    return info != nullptr && info->parent == nullptr && info->path.find("Popup") != std::string::npos;
}

const CScreenInspector::SWidgetInfo* CScreenInspector::TopOf(const SWidgetInfo* info)
{
    while (info != nullptr && info->parent != nullptr)
        info = info->parent;
    return info;
}

bool CScreenInspector::Hidden(const Rect& region, size_t after, size_t before) const
{
    for (size_t i = after + 1; i < before && i < _drawn.size(); ++i)
    {
        if (_drawn[i].hides && Contains(_drawn[i].shown, region, 0.0f, 0.0f))
            return true;
    }
    return false;
}

bool CScreenInspector::PopupOverAnother(const SDrawn& under, size_t lower, const SDrawn& text, size_t upper)
{
    // A popup's or a caption's text over what another screen shows (a line, a card, a portrait): a
    // veil between them only dims it, so both read at once unless the popup has a panel of its own
    // under its text. The scene's backdrop and whole-screen pictures are no one's.
    if (!StandsOverTheScreen(text) || under.widget == nullptr || TopOf(under.widget) == TopOf(text.widget) ||
        (under.shown.size.width >= _area.width - EDGE && under.shown.size.height >= _area.height - EDGE))
        return false;
    const Rect common = Intersection(under.shown, text.shown);
    if (Hidden(common, lower, upper))
        return false;
    const std::string what = under.text ? "line" : "picture";
    Report("popup over a " + what + " not its own", text,
           Quote(static_cast<Label*>(text.node)->getString()) + " over " +
               (under.text ? Quote(static_cast<Label*>(under.node)->getString()) + " of " : std::string()) +
               PathOf(under.node) + " at " + Describe(common));
    return true;
}

void CScreenInspector::CheckPopupsOverReading()
{
    // What the player is reading when a popup comes (the line spoken, the name of a place to go
    // to) stays in sight: a popup over it, even one that hides it, takes it from him. A popup that
    // leaves the screen unveiled says the screen is still his to read: it covers none of it.
    std::set<const SWidgetInfo*> veiled;
    for (const SDrawn& drawn : _drawn)
        if (IsPopup(TopOf(drawn.widget)) && drawn.shown.size.width >= _area.width - EDGE &&
            drawn.shown.size.height >= _area.height - EDGE)
            veiled.insert(TopOf(drawn.widget));
    for (size_t lower = 0; lower < _drawn.size(); ++lower)
    {
        const SDrawn& under = _drawn[lower];
        if (under.widget == nullptr)
            continue;
        std::string what;
        if (!under.text)
        {
            // A picture of its own (an item, a figure, a card's picture); a frame only holds them, and an
            // image view without its picture draws nothing.
            auto* image = dynamic_cast<ui::ImageView*>(under.node);
            if (IsPictureNode(under.node) && !IsFrame(under.node) && (image == nullptr || !image->getTextureFile().empty()))
                what = "a screen's picture";
            else
                continue;
        }
        else if (auto* prompt = dynamic_cast<CSpeechPromptWidget*>(under.widget->widget);
                 prompt != nullptr && prompt->GetText() != nullptr && prompt->GetText()->getLabel() == under.node)
            what = "a dialogue line";
        else if (auto* card = dynamic_cast<CLocationButton*>(under.widget->widget);
                 card != nullptr && card->GetNameLabel() == under.node)
            what = "a card's name";
        else
            what = "a screen's line";
        const bool reading = what == "a dialogue line" || what == "a card's name";
        for (size_t upper = lower + 1; upper < _drawn.size(); ++upper)
        {
            const SDrawn& over = _drawn[upper];
            const SWidgetInfo* popup = TopOf(over.widget);
            if (!IsPopup(popup) || !StandsOverTheScreen(over) || popup == TopOf(under.widget) ||
                (!reading && veiled.count(popup) != 0) || (!over.text && !(IsPictureNode(over.node) && over.opaque)) ||
                (over.shown.size.width >= _area.width - EDGE && over.shown.size.height >= _area.height - EDGE) ||
                !Overlaps(over.shown, under.shown))
                continue;
            // Under another screen opened over it (a modal one too: the trade screen over the dialogue
            // that opened it), the line was not in sight when the popup came; the popup's own panel
            // hiding it takes it from him all the same.
            const Rect common = Intersection(over.shown, under.shown);
            bool hiddenBefore = false;
            for (size_t i = lower + 1; i < upper && !hiddenBefore; ++i)
                hiddenBefore = _drawn[i].hides && TopOf(_drawn[i].widget) != popup &&
                               Contains(_drawn[i].shown, common, 0.0f, 0.0f);
            if (hiddenBefore)
                continue;
            const std::string shown =
                under.text ? Quote(static_cast<Label*>(under.node)->getString()) + " of " : std::string();
            Report("popup over " + what, over, PathOf(over.node) + " covers " + shown + PathOf(under.node) + " at " + Describe(common));
            break;
        }
    }
}

void CScreenInspector::CheckOverlaps()
{
    for (size_t upper = 0; upper < _drawn.size(); ++upper)
    {
        const SDrawn& text = _drawn[upper];
        if (!text.text)
            continue;
        for (size_t lower = 0; lower < upper; ++lower)
        {
            const SDrawn& under = _drawn[lower];
            const Rect common = Intersection(under.shown, text.shown);
            if (common.size.width < OVERLAP || common.size.height < OVERLAP)
                continue;
            if ((under.text || IsPictureNode(under.node)) && PopupOverAnother(under, lower, text, upper))
                continue;
            if (Covered(common, lower, upper))
                continue;
            if (under.text && under.floating && text.floating)
                continue; // floating numbers over one another are told apart
            if (under.text)
            {
                // One text drawn twice in one place is its shadow.
                auto* a = static_cast<Label*>(under.node);
                auto* b = static_cast<Label*>(text.node);
                if (a->getString() == b->getString() && Overlaps(under.ink, text.ink, 0.0f) &&
                    std::fabs(under.ink.getMidX() - text.ink.getMidX()) < 8.0f &&
                    std::fabs(under.ink.getMidY() - text.ink.getMidY()) < 8.0f)
                    continue;
                Report("texts overlap", text,
                       Quote(b->getString()) + " over " + Quote(a->getString()) + " of " + PathOf(under.node) + " at " +
                           Describe(common));
            }
            else if (IsPictureNode(under.node) && !IsOwnBackground(under, text))
            {
                Report("text over a picture not its own", text,
                       Quote(static_cast<Label*>(text.node)->getString()) + " over " + PathOf(under.node) + " at " +
                           Describe(common));
            }
        }
    }
}

bool CScreenInspector::StandsOverTheScreen(const SDrawn& drawn) const
{
    // A popup is modal: it comes over whatever the screen shows and goes again. The tutorial's
    // bubble is modal too, but it is put where it hides nothing.
    const SWidgetInfo* top = TopOf(drawn.widget);
    // A caption is a blackout's: it stands over the screen as a popup does.
    if (top == nullptr || (!top->widget->IsModal() && dynamic_cast<CBlackoutWidget*>(top->widget) == nullptr))
        return false;
    for (const Node* node = _bubble; node != nullptr; node = node->getParent())
        if (node == top->widget->GetRootNode())
            return false;
    return true;
}

void CScreenInspector::CheckHiddenTexts()
{
    for (size_t lower = 0; lower < _drawn.size(); ++lower)
    {
        const SDrawn& text = _drawn[lower];
        if (!text.text)
            continue;
        // A text wholly under a frame is not seen (a screen under a popup); partly, it is cut.
        const SDrawn* partly = nullptr;
        bool hidden = false;
        for (size_t upper = lower + 1; upper < _drawn.size() && !hidden; ++upper)
        {
            const SDrawn& over = _drawn[upper];
            if (!over.opaque || !Overlaps(over.shown, text.shown) || StandsOverTheScreen(over))
                continue;
            hidden = Contains(over.shown, text.shown, 0.0f, 0.0f);
            if (partly == nullptr)
                partly = &over;
        }
        if (partly != nullptr && !hidden)
            Report("text partly under a picture", text,
                   Quote(static_cast<Label*>(text.node)->getString()) + " under " + PathOf(partly->node) + " at " +
                       Describe(Intersection(partly->shown, text.shown)));
    }
}

void CScreenInspector::CheckSlots()
{
    // Two shown widgets of one layout in one place: two speech lines, two portraits.
    std::vector<std::pair<const SWidgetInfo*, Rect>> shown;
    for (const auto& entry : _widgetAreas)
    {
        if (entry.first->widget != nullptr && entry.first->widget->IsVisible())
            shown.push_back(entry);
    }
    auto holds = [](const SWidgetInfo* outer, const SWidgetInfo* inner) {
        for (const SWidgetInfo* owner = inner; owner != nullptr; owner = owner->parent)
            if (owner == outer)
                return true;
        return false;
    };
    auto isPopup = [](const SWidgetInfo* info) { return IsPopup(info); };
    for (size_t i = 0; i < shown.size(); ++i)
    {
        for (size_t j = i + 1; j < shown.size(); ++j)
        {
            const SWidgetInfo* a = shown[i].first;
            const SWidgetInfo* b = shown[j].first;
            if (b->path < a->path)
                std::swap(a, b);
            const bool sameLayout = a->widget->GetFileName() == b->widget->GetFileName() && !a->widget->GetFileName().empty();
            const bool popups = isPopup(a) && isPopup(b);
            if ((!sameLayout && !popups) || holds(a, b) || holds(b, a))
                continue;
            const Rect common = Intersection(shown[i].second, shown[j].second);
            const float smaller = std::min(shown[i].second.size.width * shown[i].second.size.height,
                                           shown[j].second.size.width * shown[j].second.size.height);
            if (smaller > 0.0f && common.size.width * common.size.height >= 0.5f * smaller)
                Report(popups ? "two popups at once" : "two in one place", a->path.substr(0, a->path.find('/')), a->path,
                       "and " + b->path + " at " + Describe(common));
        }
    }
}

void CScreenInspector::CheckBubble()
{
    if (_bubble == nullptr || !_bubble->isVisible())
        return;
    const Size size = _bubble->getContentSize();
    const Rect area = WorldRect(_bubble, Rect(0.0f, 0.0f, size.width, size.height));
    // The bubble's own nodes and its arrows are not what it points at.
    auto isOfBubble = [this](const SDrawn& drawn) {
        for (const Node* node = drawn.node; node != nullptr; node = node->getParent())
        {
            if (node == _bubble || std::find(_bubbleParts.begin(), _bubbleParts.end(), node) != _bubbleParts.end())
                return true;
        }
        return false;
    };
    const std::string screen = _bubblePath.substr(0, _bubblePath.find('/'));
    for (const Vec2& target : _arrowTargets)
    {
        // What the arrow points at: the smallest thing drawn at its target, not of the bubble.
        const SDrawn* pointed = nullptr;
        for (const SDrawn& drawn : _drawn)
        {
            if (!isOfBubble(drawn) && drawn.shown.containsPoint(target) &&
                (pointed == nullptr || drawn.shown.size.width * drawn.shown.size.height <=
                                           pointed->shown.size.width * pointed->shown.size.height))
                pointed = &drawn;
        }
        // An arrow over the bare backdrop (or over nothing at all) sends the player looking for what is not there.
        if (pointed == nullptr ||
            pointed->shown.size.width * pointed->shown.size.height >= 0.5f * _area.width * _area.height)
        {
            Report("arrow at nothing", screen, _bubblePath,
                   "its arrow points at (" + Number(target.x) + ", " + Number(target.y) + "), where " +
                       (pointed != nullptr ? "only " + PathOf(pointed->node) + " lies" : "nothing is drawn"));
            continue;
        }
        // Covered: the target itself, or a good part of what lies there.
        const Rect common = pointed != nullptr ? Intersection(area, pointed->shown) : Rect();
        const bool coversPointed = pointed != nullptr && common.size.width * common.size.height >=
                                                             0.25f * pointed->shown.size.width * pointed->shown.size.height;
        if (area.containsPoint(target) || coversPointed)
            Report("bubble over its target", screen, _bubblePath,
                   "the bubble at " + Describe(area) + " covers " +
                       (pointed != nullptr ? PathOf(pointed->node) + " at " + Describe(pointed->shown)
                                           : "its arrow's target (" + Number(target.x) + ", " + Number(target.y) + ")"));
    }
    // A story bubble (one that points at nothing and waits for no control) tells the story beside what the screen shows: over
    // a line, a portrait or a card of another screen it hides the one or reads over the other.
    const auto bubbleAt = std::find_if(_drawn.begin(), _drawn.end(), [this](const SDrawn& d) { return d.node == _bubble; });
    // A bubble that draws nothing (faded out, or hidden under a screen opened over it) reads over nothing.
    const bool bubbleHidden =
        std::none_of(_drawn.begin(), _drawn.end(),
                     [&](const SDrawn& d) {
                         return isOfBubble(d) && (d.text ? !static_cast<Label*>(d.node)->getString().empty() : d.opaque);
                     }) ||
        (bubbleAt != _drawn.end() && Hidden(area, static_cast<size_t>(bubbleAt - _drawn.begin()), _drawn.size()));
    for (auto under = _drawn.begin(); !bubbleHidden && _arrowTargets.empty() && _awaited.empty() && under != bubbleAt &&
                                      under != _drawn.end();
         ++under)
    {
        // An item slot is read, or waits for a drop, even while it stands empty: its frame is all there is of it.
        const bool slot = under->widget != nullptr && dynamic_cast<CItemSlot*>(under->widget->widget) != nullptr;
        if (isOfBubble(*under) || under->widget == nullptr ||
            (!under->text && (!IsPictureNode(under->node) || (IsFrame(under->node) && !slot))) ||
            under->shown.size.width * under->shown.size.height >= 0.5f * _area.width * _area.height)
            continue;
        const Rect common = Intersection(area, under->shown);
        if (common.size.width * common.size.height < 0.2f * under->shown.size.width * under->shown.size.height)
            continue;
        const std::string path = PathOf(under->node);
        if (!under->text && std::any_of(std::begin(LESSON_PLACES), std::end(LESSON_PLACES), [&](const char* place) {
                return path.compare(0, std::strlen(place), place) == 0;
            }))
            continue;
        // Under a screen opened over it (a dialogue under the trade it opened), it is not seen at all.
        if (bubbleAt != _drawn.end() && Hidden(under->shown, static_cast<size_t>(under - _drawn.begin()),
                                               static_cast<size_t>(bubbleAt - _drawn.begin())))
            continue;
        Report(std::string("caption over a ") + (under->text ? "line" : slot ? "slot" : "picture") + " not its own", screen,
               _bubblePath,
               "the bubble at " + Describe(area) + " covers " +
                   (under->text ? Quote(static_cast<Label*>(under->node)->getString()) + " of " : std::string()) +
                   PathOf(under->node) + " at " + Describe(under->shown));
    }
    for (CWidget* widget : _awaited)
    {
        const auto bound = widget->GetRootNode() != nullptr ? _widgets.find(widget->GetRootNode()) : _widgets.end();
        if (bound == _widgets.end())
            continue;
        const auto drawn = _widgetAreas.find(&bound->second);
        if (drawn != _widgetAreas.end() && widget->IsVisible() && Overlaps(area, drawn->second))
            Report("bubble over the control", screen, _bubblePath,
                   "the bubble at " + Describe(area) + " covers " + bound->second.path + ", which the step waits for");
    }
}

void CScreenInspector::CheckEmptyFrames()
{
    // A frame (a panel's colour, a framed picture) of a banner's size or more in which nothing is
    // drawn: the place of a text or a picture that is not there. Whole-screen veils hold nothing.
    for (size_t index = 0; index < _drawn.size(); ++index)
    {
        const SDrawn& frame = _drawn[index];
        if (frame.text || !IsFrame(frame.node) || !IsPictureNode(frame.node) || !frame.opaque || frame.shown.size.width < 200.0f ||
            frame.shown.size.height < 60.0f ||
            frame.shown.size.width * frame.shown.size.height >= 0.5f * _area.width * _area.height)
            continue;
        bool holds = false;
        for (size_t i = index + 1; i < _drawn.size() && !holds; ++i)
        {
            const SDrawn& inside = _drawn[i];
            const Vec2 middle(inside.shown.getMidX(), inside.shown.getMidY());
            // What holds the frame (a panel's fill over its border) is no content of it.
            holds = (inside.text || IsPictureNode(inside.node)) && frame.shown.containsPoint(middle) &&
                    !Contains(inside.shown, frame.shown, EDGE, EDGE);
        }
        if (!holds)
            Report("empty frame", frame, "nothing is drawn in it at " + Describe(frame.shown));
    }
}

void CScreenInspector::HoldBack(std::set<std::string> kinds)
{
    _heldBack = std::move(kinds);
}

void CScreenInspector::SetStat(const Node* node, const std::string& stat)
{
    if (stat.empty())
        _stats.erase(node);
    else
        _stats[node] = stat;
}

std::vector<std::string> CScreenInspector::LogTexts() const
{
    std::vector<std::string> texts;
    const SDrawn* top = nullptr;
    for (const SDrawn& entry : _drawn)
    {
        if (!entry.text || PathOf(entry.node).find("Log") == std::string::npos)
            continue;
        texts.push_back(static_cast<Label*>(entry.node)->getString());
        if (top == nullptr && entry.list != nullptr)
            top = &entry;
    }
    // The entry just above those in sight: a turn's floating numbers still rise when the next
    // turn's entry, a long one, has pushed it up out of the log's view.
    const Node* container = top != nullptr ? top->list->getInnerContainer() : nullptr;
    const Node* item = top != nullptr ? top->node : nullptr;
    while (item != nullptr && item->getParent() != container)
        item = item->getParent();
    if (item == nullptr)
        return texts;
    const auto& items = container->getChildren();
    const auto at = std::find(items.begin(), items.end(), item);
    if (at == items.begin() || at == items.end())
        return texts;
    std::vector<const Node*> pending{*std::prev(at)};
    while (!pending.empty())
    {
        const Node* node = pending.back();
        pending.pop_back();
        if (const auto* label = dynamic_cast<const Label*>(node))
            texts.push_back(label->getString());
        for (const Node* child : node->getChildren())
            pending.push_back(child);
    }
    return texts;
}

void CScreenInspector::CheckStatFigures()
{
    // One colour for each stat's figures wherever they are drawn (its panel, its floating
    // numbers), here and on the screens looked at before.
    std::map<std::string, std::string> names;
    for (const SDrawn& drawn : _drawn)
    {
        if (drawn.text && !drawn.stat.empty() && !IsFigure(static_cast<Label*>(drawn.node)->getString()))
            names.emplace(drawn.stat, static_cast<Label*>(drawn.node)->getString());
    }
    const std::vector<std::string> logTexts = LogTexts();
    for (const SDrawn& drawn : _drawn)
    {
        if (!drawn.text || drawn.stat.empty())
            continue;
        auto* label = static_cast<Label*>(drawn.node);
        bool change = false;
        if (!IsFigure(label->getString(), &change))
            continue;
        // A figure in plain white or grey claims no stat's colour.
        const Color4B& colour = label->getTextColor();
        const bool neutral = std::max({colour.r, colour.g, colour.b}) - std::min({colour.r, colour.g, colour.b}) <= 24;
        const auto first = neutral ? _statColours.end()
                                   : _statColours.emplace(drawn.stat, std::make_pair(colour, PathOf(drawn.node))).first;
        if (first != _statColours.end() && first->second.second != PathOf(drawn.node) &&
            Differ(first->second.first, colour))
            Report("stat in two colours", drawn,
                   drawn.stat + " " + Quote(label->getString()) + " in " + Describe(colour) + ", in " +
                       Describe(first->second.first) + " at " + first->second.second);
        if (!change)
            continue;
        // A change of a stat that the log names with other figures only, or not at all yet.
        const int figure = -std::stoi(label->getString());
        const auto name = names.find(drawn.stat);
        bool anyNamed = false;
        bool matched = false;
        std::string where;
        for (const std::string& entry : logTexts)
        {
            const std::vector<int> named = FiguresNamed(entry, name != names.end() ? name->second : drawn.stat);
            if (named.empty())
                continue;
            anyNamed = true;
            where = Quote(entry);
            // The number is a turn's whole change of the stat: one entry's losses of it may add
            // up to it (a blow and a cost of the same turn).
            matched = matched || IsASumOf(named, std::abs(figure));
        }
        if (drawn.floating && !anyNamed && !logTexts.empty())
            Report("panel changed before the log", drawn,
                   drawn.stat + " changes by " + label->getString() + " where the log names no change of it yet");
        else if (figure > 0 && anyNamed && !matched)
            Report("figure named otherwise", drawn,
                   drawn.stat + " changes by " + label->getString() + " where the log says " + where);
    }
}

void CScreenInspector::CheckFloatingNumbers()
{
    // Each stat's change rises in its own place: two over one another read as neither.
    for (size_t upper = 0; upper < _drawn.size(); ++upper)
    {
        const SDrawn& number = _drawn[upper];
        if (!number.text || !number.floating)
            continue;
        for (size_t lower = 0; lower < upper; ++lower)
        {
            const SDrawn& under = _drawn[lower];
            if (under.text && under.floating && under.node != number.node && Overlaps(under.shown, number.shown))
                Report("floating numbers overlap", number,
                       Quote(static_cast<Label*>(number.node)->getString()) + " over " +
                           Quote(static_cast<Label*>(under.node)->getString()) + " of " + PathOf(under.node) + " at " +
                           Describe(Intersection(under.shown, number.shown)));
        }
    }
}

void CScreenInspector::CheckEmptyLabels()
{
    // Walks the tree again for the texts that draw nothing.
    std::vector<std::pair<Node*, const SWidgetInfo*>> pending;
    for (const auto& entry : _widgets)
    {
        if (entry.second.widget != nullptr && entry.second.widget->IsVisible() && entry.first->isVisible())
            pending.emplace_back(const_cast<Node*>(entry.first), &entry.second);
    }
    for (const auto& start : pending)
    {
        // The widget's own nodes, not its child widgets'.
        std::vector<Node*> nodes{start.first};
        while (!nodes.empty())
        {
            Node* node = nodes.back();
            nodes.pop_back();
            auto* text = dynamic_cast<ui::Text*>(node);
            if (text != nullptr && text->getString().empty() && HoldsAFigureOrName(node->getName()) &&
                node->getDisplayedOpacity() > 0 && static_cast<ui::Widget*>(text)->isAncestorsVisible())
            {
                const std::string path = PathOf(node);
                Report("empty label", path.substr(0, path.find('/')), path, "shows nothing where a figure or name belongs");
            }
            for (Node* child : node->getChildren())
            {
                if (child->isVisible() && _widgets.count(child) == 0)
                    nodes.push_back(child);
            }
        }
    }
}

void CScreenInspector::CheckReadableSize(const SDrawn& text)
{
    // A text cut by its panel's edge (a row scrolling into or out of its list, shrunk by the drum
    // there) is not read whole at any size: it is judged by its cut.
    if (text.shown.size.height < text.ink.size.height - EDGE)
        return;
    // The letters as drawn: the font's size scaled with the text's nodes, at the window's lines.
    auto* label = static_cast<Label*>(text.node);
    const float scale = WorldRect(text.node, Rect(0.0f, 0.0f, 1.0f, 1.0f)).size.height;
    const float size = label->getTTFConfig().fontSize * scale;
    if (size < READABLE_SIZE * _area.height / 1080.0f - 0.5f)
        Report("text too small to read", text,
               Quote(label->getString()) + " set at " + Number(size) + " px, under " + Number(READABLE_SIZE) +
                   ", shown at " + Describe(text.shown) + " of " + Describe(text.ink));
}

void CScreenInspector::CheckListNames()
{
    // The rows of each list (the children of its inner container) that show a picture, and whether
    // each shows a text a player reads (drawn opaque enough, at a readable size).
    struct SRow
    {
        const SDrawn* picture = nullptr;
        bool named = false;
    };
    std::map<const ui::ScrollView*, std::map<const Node*, SRow>> lists;
    for (const SDrawn& drawn : _drawn)
    {
        if (drawn.list == nullptr)
            continue;
        const Node* container = drawn.list->getInnerContainer();
        const Node* row = drawn.node;
        while (row != nullptr && row->getParent() != container)
            row = row->getParent();
        if (row == nullptr)
            continue;
        const Size size = drawn.list->getContentSize();
        const Rect list = WorldRect(drawn.list, Rect(0.0f, 0.0f, size.width, size.height));
        SRow& entry = lists[drawn.list][row];
        if (drawn.text)
        {
            auto* label = static_cast<Label*>(drawn.node);
            const float letters =
                label->getTTFConfig().fontSize * WorldRect(drawn.node, Rect(0.0f, 0.0f, 1.0f, 1.0f)).size.height;
            entry.named = entry.named || (drawn.node->getDisplayedOpacity() >= OPAQUE &&
                                          letters >= READABLE_SIZE * _area.height / 1080.0f - 0.5f);
        }
        else if (entry.picture == nullptr && IsPictureNode(drawn.node) && !IsFrame(drawn.node) &&
                 Contains(list, drawn.box, EDGE, EDGE))
        {
            entry.picture = &drawn;
        }
    }
    // The row nearest a list's middle shows its name: a drum that names only the row it brings to
    // the middle names that one. Where another row shows its name too, the list names every row,
    // and each row shows its own.
    for (const auto& list : lists)
    {
        const Size size = list.first->getContentSize();
        const float middle = WorldRect(list.first, Rect(0.0f, 0.0f, size.width, size.height)).getMidY();
        const Node* nearest = nullptr;
        float distance = 0.0f;
        for (const auto& row : list.second)
        {
            if (row.second.picture == nullptr)
                continue;
            const float from = std::fabs(row.second.picture->shown.getMidY() - middle);
            if (nearest == nullptr || from < distance)
            {
                nearest = row.first;
                distance = from;
            }
        }
        const bool namesEveryRow = std::any_of(list.second.begin(), list.second.end(), [nearest](const auto& row) {
            return row.second.named && row.first != nearest;
        });
        for (const auto& row : list.second)
        {
            // A row with no text at all (a list of pictures only) has no name to show.
            if (row.second.named || row.second.picture == nullptr || (!namesEveryRow && row.first != nearest) ||
                !HoldsText(row.first))
                continue;
            Report("list row without its name", *row.second.picture,
                   "its picture at " + Describe(row.second.picture->shown) + " shows, and no name a player reads, " +
                       (namesEveryRow ? "where other rows of " + PathOf(list.first) + " show theirs"
                                      : "at the middle of " + PathOf(list.first)));
        }
    }
}

void CScreenInspector::CheckPicturesInFrames()
{
    // A frame that holds one picture (a card's, an item's) is made for it: drawn in a small part of
    // it, the picture looks lost, or left at its file's size.
    // A picture's frame: the smallest frame of its screen drawn under it that holds it, short of
    // a whole-screen panel.
    std::vector<size_t> frames;
    std::map<size_t, std::vector<size_t>> held;
    for (size_t index = 0; index < _drawn.size(); ++index)
    {
        const SDrawn& picture = _drawn[index];
        if (picture.text || !IsPictureNode(picture.node))
            continue;
        if (IsFrame(picture.node))
        {
            if (picture.shown.size.width * picture.shown.size.height < 0.5f * _area.width * _area.height)
                frames.push_back(index);
            continue;
        }
        const SDrawn* smallest = nullptr;
        size_t at = 0;
        for (size_t frame : frames)
        {
            const SDrawn& candidate = _drawn[frame];
            if (TopOf(candidate.widget) == TopOf(picture.widget) && Contains(candidate.shown, picture.shown, EDGE, EDGE) &&
                (smallest == nullptr || candidate.shown.size.width * candidate.shown.size.height <
                                            smallest->shown.size.width * smallest->shown.size.height))
            {
                smallest = &candidate;
                at = frame;
            }
        }
        if (smallest != nullptr)
            held[at].push_back(index);
    }
    for (const auto& entry : held)
    {
        const SDrawn& frame = _drawn[entry.first];
        if (entry.second.size() != 1 || frame.shown.size.width < 100.0f || frame.shown.size.height < 100.0f)
            continue;
        // A list's row that holds its texts beside the picture (a deed's name and what it asks) is
        // the row's ground, not the picture's frame.
        if (frame.list != nullptr && std::any_of(_drawn.begin(), _drawn.end(), [&](const SDrawn& text) {
                return text.text && TopOf(text.widget) == TopOf(frame.widget) &&
                       !static_cast<Label*>(text.node)->getString().empty() &&
                       Contains(frame.shown, text.shown, EDGE, EDGE);
            }))
            continue;
        const SDrawn& picture = _drawn[entry.second.front()];
        const float share = picture.shown.size.width * picture.shown.size.height /
                            (frame.shown.size.width * frame.shown.size.height);
        if (share < FILLS_FRAME)
            Report("picture small in its frame", picture,
                   "drawn at " + Describe(picture.shown) + ", " + Number(share * 100.0f) + " % of " +
                       PathOf(frame.node) + " at " + Describe(frame.shown));
    }
}

void CScreenInspector::CheckPopupsLeftOver()
{
    // A popup comes up over the screen the player is on; a screen opened after it, under it, is
    // one the player cannot see or use until he has sent the popup away.
    std::set<const CWidget*> screens;
    std::vector<const SWidgetInfo*> popups;
    for (const auto& entry : _widgets)
    {
        const SWidgetInfo& info = entry.second;
        if (info.parent != nullptr || info.widget == nullptr || !info.widget->IsVisible() ||
            _widgetAreas.count(&info) == 0)
            continue;
        if (IsPopup(&info) && info.widget->IsModal())
            popups.push_back(&info);
        else
            screens.insert(info.widget);
    }
    // Where each widget's drawing starts: a screen drawn over the popup opened over it.
    std::map<const SWidgetInfo*, size_t> firstDrawn;
    for (size_t index = 0; index < _drawn.size(); ++index)
        firstDrawn.emplace(TopOf(_drawn[index].widget), index);
    std::map<const CWidget*, std::set<const CWidget*>> up;
    for (const SWidgetInfo* popup : popups)
    {
        const auto before = _popupsUp.find(popup->widget);
        up[popup->widget] = before != _popupsUp.end() ? before->second : screens;
        if (before == _popupsUp.end())
            continue;
        const Rect& area = _widgetAreas.at(popup);
        for (const auto& entry : _widgets)
        {
            const SWidgetInfo& info = entry.second;
            if (info.parent != nullptr || screens.count(info.widget) == 0 || before->second.count(info.widget) != 0 ||
                firstDrawn.at(&info) > firstDrawn.at(popup))
                continue;
            if (Overlaps(area, _widgetAreas.at(&info)))
                Report("popup left over another screen", popup->path, popup->path,
                       "still stands over " + info.path + ", which opened under it at " +
                           Describe(Intersection(area, _widgetAreas.at(&info))));
        }
    }
    _popupsUp = std::move(up);
}
