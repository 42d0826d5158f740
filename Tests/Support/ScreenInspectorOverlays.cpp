// The screen inspector's checks of what comes over the screens: popups, bubbles and their arrows, lessons.

#include "Support/ScreenInspector.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include "Events/DialogueEvents.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Events/GUIEvents.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/SpeechPromptWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Support/ScreenInspectorShared.h"
#include "cocos2d.h"

using namespace cocos2d;
using namespace ScreenInspection;

namespace {

// Pictures a story bubble may stand over: the trade table's portraits, the one place of that screen
// without a slot, a coin row or a control, where its lessons are told.
const char* const LESSON_PLACES[] = {"MerchantWidget/PlayerCharacterSlot/", "MerchantWidget/MerchantCharacterSlot/"};

} // namespace

std::vector<SScreenFinding> CScreenInspector::WatchLesson(unsigned asked, const std::string& text, bool standing)
{
    std::vector<SScreenFinding> findings;
    if (asked != _lessonAsked)
    {
        _lessonAsked = asked;
        // Asked again with the same words (placed anew) it is the same lesson.
        if (text != _lessonText)
        {
            if (!_lessonText.empty() && !_lessonSeen && _heldBack.count(EScreenFault::LESSON_NEVER_SHOWN) == 0)
                findings.push_back(SScreenFinding{EScreenFault::LESSON_NEVER_SHOWN, "TextBubbleWidget",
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
        if (lesson == text || _heldBack.count(EScreenFault::LESSON_NEVER_SHOWN) != 0)
            continue;
        findings.push_back(SScreenFinding{EScreenFault::LESSON_NEVER_SHOWN, "TextBubbleWidget", "TextBubbleWidget " + Quote(lesson),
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
    Report(under.text ? EScreenFault::POPUP_OVER_A_LINE_NOT_ITS_OWN : EScreenFault::POPUP_OVER_A_PICTURE_NOT_ITS_OWN, text,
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
        EScreenFault kind;
        if (!under.text)
        {
            // A picture of its own (an item, a figure, a card's picture); a frame only holds them, and an
            // image view without its picture draws nothing.
            auto* image = dynamic_cast<ui::ImageView*>(under.node);
            if (IsPictureNode(under.node) && !IsFrame(under.node) && (image == nullptr || !image->getTextureFile().empty()))
                kind = EScreenFault::POPUP_OVER_A_SCREENS_PICTURE;
            else
                continue;
        }
        else if (auto* prompt = dynamic_cast<CSpeechPromptWidget*>(under.widget->widget);
                 prompt != nullptr && prompt->GetText() != nullptr && prompt->GetText()->getLabel() == under.node)
            kind = EScreenFault::POPUP_OVER_A_DIALOGUE_LINE;
        else if (auto* card = dynamic_cast<CLocationButton*>(under.widget->widget);
                 card != nullptr && card->GetNameLabel() == under.node)
            kind = EScreenFault::POPUP_OVER_A_CARDS_NAME;
        else
            kind = EScreenFault::POPUP_OVER_A_SCREENS_LINE;
        const bool reading = kind == EScreenFault::POPUP_OVER_A_DIALOGUE_LINE || kind == EScreenFault::POPUP_OVER_A_CARDS_NAME;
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
            Report(kind, over, PathOf(over.node) + " covers " + shown + PathOf(under.node) + " at " + Describe(common));
            break;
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
                Report(popups ? EScreenFault::TWO_POPUPS_AT_ONCE : EScreenFault::TWO_IN_ONE_PLACE, a->path.substr(0, a->path.find('/')), a->path,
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
            Report(EScreenFault::ARROW_AT_NOTHING, screen, _bubblePath,
                   "its arrow points at (" + Number(target.x) + ", " + Number(target.y) + "), where " +
                       (pointed != nullptr ? "only " + PathOf(pointed->node) + " lies" : "nothing is drawn"));
            continue;
        }
        // Covered: the target itself, or a good part of what lies there.
        const Rect common = pointed != nullptr ? Intersection(area, pointed->shown) : Rect();
        const bool coversPointed = pointed != nullptr && common.size.width * common.size.height >=
                                                             0.25f * pointed->shown.size.width * pointed->shown.size.height;
        if (area.containsPoint(target) || coversPointed)
            Report(EScreenFault::BUBBLE_OVER_ITS_TARGET, screen, _bubblePath,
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
        Report(under->text ? EScreenFault::CAPTION_OVER_A_LINE_NOT_ITS_OWN
               : slot      ? EScreenFault::CAPTION_OVER_A_SLOT_NOT_ITS_OWN
                           : EScreenFault::CAPTION_OVER_A_PICTURE_NOT_ITS_OWN,
               screen,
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
            Report(EScreenFault::BUBBLE_OVER_THE_CONTROL, screen, _bubblePath,
                   "the bubble at " + Describe(area) + " covers " + bound->second.path + ", which the step waits for");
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
                Report(EScreenFault::POPUP_LEFT_OVER_ANOTHER_SCREEN, popup->path, popup->path,
                       "still stands over " + info.path + ", which opened under it at " +
                           Describe(Intersection(area, _widgetAreas.at(&info))));
        }
    }
    _popupsUp = std::move(up);
}
