#include "Support/ScreenInspector.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "GUI/MainScene.h"
#include "GUI/Widgets/StatNumberWidget.h"
#include "GUI/Widgets/StatsChangeWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Support/GameSnapshot.h"
#include "Support/ScreenInspectorShared.h"
#include "cocos2d.h"

using namespace cocos2d;
using namespace ScreenInspection;

std::string SScreenFinding::Line() const
{
    return std::string(NameOf(kind)) + ": " + node + ": " + detail;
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

void CScreenInspector::Report(EScreenFault kind, const SDrawn& drawn, const std::string& detail)
{
    const std::string path = PathOf(drawn.node);
    Report(kind, path.substr(0, path.find('/')), path, detail);
}

void CScreenInspector::Report(EScreenFault kind, const std::string& screen, const std::string& node,
                              const std::string& detail)
{
    if (_heldBack.count(kind) != 0)
        return;
    _findings.push_back(SScreenFinding{kind, screen, node, detail});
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

void CScreenInspector::HoldBack(std::set<EScreenFault> kinds)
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
