/*
 * Shows the skills of one container as tiles in a list view and keeps two records in step: the
 * list view holds the nodes, and _tiles owns the entries that tie a node to its skill. Refresh
 * rebuilds both from the container for _filter, while AddSkill and RemoveSkill change both
 * together. RefreshFocus and RefreshColorAndScale then follow the scroll position. A touch finds
 * its tile through the node and goes out through SetCurrentSkill. SetPlayer must come before
 * Refresh for anything to be listed.
 */
#include "GUI/Widgets/SkillListWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/SkillSlot.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Player/SkillContainer.h"
#include "Localization/LocalizationSystem.h"
#include "UI/ImageView.h"
#include "UI/Layout.h"
#include "UI/ListView.h"
#include "UI/Text.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

namespace {

// Gravity 5 centres the tiles across the list.
constexpr int kListGravity = 5;
constexpr float kScrollTime = 2.0f;
constexpr float kDesignHeight = 1080.0f;

// The drum look: distance from the middle of the screen to scale and grey.
constexpr double kScreenFactor = 1.2413;
constexpr double kMiddle = 540.0;
// The scale reaches kMinScale at a distance of about 857, as 1 - 0.0007 * 857 is 0.4.
constexpr double kScalePerUnit = 0.0007;
constexpr double kMinScale = 0.4;
// At a distance of 540, 255 - 0.3296 * 540 is just over 77, so the grey meets kMinGrey there, well
// before the scale meets its own limit.
constexpr double kGreyPerUnit = 0.3296;
constexpr int kMinGrey = 77;
constexpr int kMaxGrey = 255;

cocos2d::Node* TileIcon(cocos2d::Node* tile)
{
    return tile != nullptr ? tile->getChildByName("Icon") : nullptr;
}

// "Icon"/"Label": shown only on the focused tile.
cocos2d::Node* TileLabel(cocos2d::Node* tile)
{
    cocos2d::Node* icon = TileIcon(tile);
    return icon != nullptr ? icon->getChildByName("Label") : nullptr;
}

cocos2d::ui::Text* TileText(cocos2d::Node* tile, const char* name)
{
    cocos2d::Node* label = TileLabel(tile);
    return label != nullptr ? dynamic_cast<cocos2d::ui::Text*>(label->getChildByName(name)) : nullptr;
}

// The last tile that matches, or the end.
template <class TMatch>
std::list<SSkillTile*>::iterator FindLastTile(std::list<SSkillTile*>& tiles, TMatch match)
{
    // The base() of a reverse iterator points one past the element it stands for: with a match on
    // the second of three tiles it points at the third, and std::prev steps back to the second.
    const auto found = std::find_if(tiles.rbegin(), tiles.rend(), match);
    return found == tiles.rend() ? tiles.end() : std::prev(found.base());
}

// Tiles are matched by name alone. The lambda keeps a reference, so info must outlive it;
// RemoveSkill and GetSkillTile use it within their own call.
auto SameName(const SSkillInfo& info)
{
    return [&info](const SSkillTile* tile) { return tile->info.name == info.name; };
}

void SetLabelVisible(cocos2d::Node* tile, bool visible)
{
    if (cocos2d::Node* label = TileLabel(tile))
    {
        label->setVisible(visible);
    }
}

} // namespace

const char* const CSkillListWidget::LAYOUT_FILE = "Widgets/SkillListWidget.csb";
const cocos2d::Vec2 CSkillListWidget::APPEND_POSITION(FLT_MAX, FLT_MAX);

// The filter starts at combat, so a first SetFilter(SKILL_TYPE_COMBAT) returns early; the first
// fill of that kind needs a Refresh.
CSkillListWidget::CSkillListWidget()
    : CWidget(LAYOUT_FILE, false)
    , _player(nullptr)
    , _listView(nullptr)
    , _template(nullptr)
    , _combatSkills(nullptr)
    , _passiveSkills(nullptr)
    , _freeSkills(nullptr)
    , _filter(SKILL_TYPE_COMBAT)
    , _sliderUp(nullptr)
    , _sliderDown(nullptr)
    , _focusedTile(nullptr)
    , _previousFocusedTile(nullptr)
    , _scrollStep(600.0f)
{
}

CSkillListWidget::~CSkillListWidget()
{
    for (SSkillTile* tile : _tiles)
    {
        delete tile;
    }
}

void CSkillListWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _sliderUp = RegisterChild<CButtonWidget>("SliderButtonUp", std::string());
    _sliderUp->_touchedEvent += new CWidgetDefaultCallback<CSkillListWidget, &CSkillListWidget::OnSliderButtonUp>(this);
    _sliderDown = RegisterChild<CButtonWidget>("SliderButtonDown", std::string());
    _sliderDown->_touchedEvent +=
        new CWidgetDefaultCallback<CSkillListWidget, &CSkillListWidget::OnSliderButtonDown>(this);
}

void CSkillListWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _listView = dynamic_cast<cocos2d::ui::ListView*>(GetChildByName("ListView"));
    if (_listView != nullptr)
    {
        _listView->setScrollBarEnabled(false);
        _listView->setGravity(static_cast<cocos2d::ui::ListView::Gravity>(kListGravity));
    }
    _template = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("DefaultSkill"));
    if (_template != nullptr)
    {
        _template->setVisible(false);
        const float height = _template->getContentSize().height;
        if (_listView != nullptr)
        {
            // Room above and below, so that the first and last tiles can reach the middle.
            _listView->setTopPadding(height);
            _listView->setBottomPadding(height / 2.0f);
        }
        cocos2d::Node* icon = TileIcon(_template);
        auto* panel = icon != nullptr ? dynamic_cast<cocos2d::ui::Widget*>(icon->getChildByName("TouchPanel")) : nullptr;
        // Clones copy the listener, so every tile reports here.
        if (panel != nullptr)
        {
            panel->addTouchEventListener(
                [this](cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type) { OnTouchSkill(sender, type); });
        }
    }
    _currentSkill = SSkillInfo();
}

// The list keeps pointers into the player, so the player must outlive their use or be replaced by
// null here. The tiles stay as they are until the next Refresh.
void CSkillListWidget::SetPlayer(CPlayer* player)
{
    _player = player;
    _combatSkills = player != nullptr ? &player->GetAvailableCombatSkills() : nullptr;
    _passiveSkills = player != nullptr ? &player->GetAvailablePassiveSkills() : nullptr;
    _freeSkills = player != nullptr ? &player->GetAvailableFreeSkills() : nullptr;
}

ISkillContainer* CSkillListWidget::GetContainer(ESKillType kind) const
{
    switch (kind)
    {
    case SKILL_TYPE_PASSIVE:
        return _passiveSkills;
    case SKILL_TYPE_FREE:
        return _freeSkills;
    case SKILL_TYPE_COMBAT:
        return _combatSkills;
    }
    return nullptr;
}

void CSkillListWidget::SetFilter(ESKillType filter)
{
    if (filter == _filter)
    {
        return;
    }
    _filter = filter;
    _previousFocusedTile = nullptr;
    Refresh();
    // Refresh has cleared both focus pointers. Setting this one first lets RefreshFocus store it
    // as the previous tile too, so its label goes at the first refresh that finds another tile in
    // the middle.
    _focusedTile = GetMiddleItem();
    RefreshFocus(false);
    RefreshColorAndScale();
}

void CSkillListWidget::Refresh()
{
    Clear();
    ISkillContainer* container = GetContainer(_filter);
    if (container == nullptr)
    {
        return;
    }
    for (unsigned int index = 0; index < container->Size(); ++index)
    {
        SSkillInfo info;
        if (container->GetInfo(index, info.name, info.icon))
        {
            // GetInfo is given only the name and icon to fill, so the flag is set here; an index
            // it refuses gets no tile.
            info.empty = false;
            AddSkill(info, APPEND_POSITION);
        }
    }
    RefreshAmounts(container);
}

void CSkillListWidget::Clear()
{
    if (_listView != nullptr)
    {
        _listView->removeAllItems();
    }
    // The nodes these pointed to have just left the list, and the next RefreshFocus would
    // otherwise reach for a released one.
    _focusedTile = nullptr;
    _previousFocusedTile = nullptr;
    for (SSkillTile* tile : _tiles)
    {
        delete tile;
    }
    _tiles.clear();
}

void CSkillListWidget::AddSkill(const SSkillInfo& info, const cocos2d::Vec2& position)
{
    // One tile per name: a second entry of the same name is dropped, even when both come from one
    // container.
    if (GetSkillTile(info) != nullptr || _template == nullptr || _listView == nullptr)
    {
        return;
    }
    auto* tile = new SSkillTile;
    tile->info = info;
    tile->node = _template->clone();
    if (auto* icon = dynamic_cast<cocos2d::ui::ImageView*>(TileIcon(tile->node)))
    {
        icon->loadTexture(CSkillSlot::ICON_FOLDER + info.icon);
    }
    SetLabelVisible(tile->node, false);
    if (cocos2d::ui::Text* name = TileText(tile->node, "Name"))
    {
        name->setString(CLocalizationSystem::GetInstance()->Get(info.name.c_str()));
    }
    // The template is hidden, and its clones start hidden with it.
    tile->node->setVisible(true);
    _tiles.push_back(tile);

    cocos2d::ui::Widget* closest = nullptr;
    const bool append = position.x == APPEND_POSITION.x && position.y == APPEND_POSITION.y;
    if (!append && !_listView->getItems().empty())
    {
        closest = _listView->getClosestItemToPositionInCurrentView(position, _template->getAnchorPoint());
    }
    if (closest != nullptr)
    {
        // The new tile takes the index of the closest one, which moves one place down.
        _listView->insertCustomItem(tile->node, _listView->getIndex(closest));
    }
    else
    {
        _listView->pushBackCustomItem(tile->node);
    }
}

void CSkillListWidget::RemoveSkill(const SSkillInfo& info)
{
    const auto found = FindLastTile(_tiles, SameName(info));
    if (found == _tiles.end())
    {
        return;
    }
    SSkillTile* tile = *found;
    _tiles.erase(found);
    // Neither focus reference may outlive the node the list view is about to release.
    if (tile->node == _previousFocusedTile)
    {
        _previousFocusedTile = nullptr;
    }
    if (tile->node == _focusedTile)
    {
        _focusedTile = nullptr;
    }
    if (_listView != nullptr)
    {
        // The index is looked up through the entry's node, so the entry itself is deleted last.
        _listView->removeItem(_listView->getIndex(tile->node));
        if (!_listView->getItems().empty())
        {
            // Only the pointer moves; the label of the new middle tile appears with the next
            // RefreshFocus.
            _focusedTile = GetMiddleItem();
        }
    }
    delete tile;
}

void CSkillListWidget::RefreshAmounts(ISkillContainer* container)
{
    if (container == nullptr)
    {
        return;
    }
    for (SSkillTile* tile : _tiles)
    {
        if (cocos2d::ui::Text* amount = TileText(tile->node, "Amount"))
        {
            amount->setString("x" + std::to_string(container->GetAmount(tile->info.name)));
        }
    }
}

cocos2d::ui::Widget* CSkillListWidget::GetMiddleItem() const
{
    if (_listView == nullptr || _template == nullptr || _listView->getItems().empty())
    {
        return nullptr;
    }
    // ANCHOR_MIDDLE_LEFT is (0, 0.5), a fraction of the view and not a point in it: the left edge
    // at half height.
    return _listView->getClosestItemToPositionInCurrentView(cocos2d::Vec2::ANCHOR_MIDDLE_LEFT,
                                                            _template->getAnchorPoint());
}

void CSkillListWidget::RefreshFocus(bool scroll)
{
    // Focus passes through two pointers. If A has held it for two calls and B reaches the middle,
    // unfocused is A and its label goes at once. If A held it for one call only, unfocused is the
    // tile before A, and A's label goes in the next call.
    cocos2d::ui::Widget* unfocused = _previousFocusedTile;
    _previousFocusedTile = _focusedTile;
    const bool empty = _listView == nullptr || _listView->getItems().empty();
    _focusedTile = empty ? nullptr : GetMiddleItem();
    // This runs every frame: the label of a tile that keeps the focus is not hidden and shown
    // again, which would count as a change of the picture each frame.
    if (unfocused != nullptr && unfocused != _focusedTile)
    {
        SetLabelVisible(unfocused, false);
    }
    if (empty)
    {
        _previousFocusedTile = nullptr;
        return;
    }
    if (_focusedTile == nullptr)
    {
        return;
    }
    SetLabelVisible(_focusedTile, true);
    if (scroll)
    {
        _listView->scrollToItem(_listView->getIndex(_focusedTile), cocos2d::Vec2::ANCHOR_MIDDLE_LEFT,
                                _template->getAnchorPoint());
    }
}

void CSkillListWidget::RefreshColorAndScale()
{
    if (_listView == nullptr || _template == nullptr)
    {
        return;
    }
    const float innerY = _listView->getInnerContainerPosition().y;
    const float innerH = _listView->getInnerContainerSize().height;
    const float entryH = _template->getContentSize().height;
    for (SSkillTile* tile : _tiles)
    {
        const float posY = tile->node->getPositionY();
        // The node's position plus the inner container's offset gives the place in the view, less
        // a small correction. With entryH 200, innerH 2000, posY 1000 and innerY -600 the
        // correction is 4 * 0.0027 = 0.0108, y is about 400, the stretched value 496.5 and the
        // distance 43.5, which gives a scale of 0.97 and a grey of 240.
        const float y = posY - (posY / entryH - 1.0f) * (kDesignHeight / innerH / entryH) + innerY;
        const double distance = std::fabs(y * kScreenFactor - kMiddle);
        const double scale = std::min(1.0, std::max(kMinScale, 1.0 - kScalePerUnit * distance));
        if (cocos2d::Node* icon = TileIcon(tile->node))
        {
            // The icon is scaled and not the tile, so the tile keeps its size and the list its
            // layout.
            icon->setScale(static_cast<float>(scale));
        }
        // The cast cuts off the fraction, and the clamp to 77..255 makes the value fit an unsigned
        // char.
        const int grey = std::min(kMaxGrey, std::max(kMinGrey, static_cast<int>(255.0 - kGreyPerUnit * distance)));
        const auto value = static_cast<unsigned char>(grey);
        tile->node->setColor(cocos2d::Color3B(value, value, value));
    }
}

void CSkillListWidget::SetCurrentSkill(const SSkillInfo& info)
{
    // Stored before the events, so listeners can read it with GetCurrentSkill.
    _currentSkill = info;
    _skillSelectedEvent.Trigger(this);
    _skillPickedEvent.Trigger(this);
}

SSkillTile* CSkillListWidget::GetSkillTile(const SSkillInfo& info)
{
    const auto found = FindLastTile(_tiles, SameName(info));
    return found != _tiles.end() ? *found : nullptr;
}

SSkillTile* CSkillListWidget::GetSkillTile(cocos2d::ui::Layout* node)
{
    const auto found = FindLastTile(_tiles, [node](const SSkillTile* tile) {
        // A null node matches nothing; OnTouchSkill passes one when the panel's grandparent is
        // missing or is no Layout.
        return node != nullptr && tile->node == static_cast<cocos2d::ui::Widget*>(node);
    });
    return found != _tiles.end() ? *found : nullptr;
}

void CSkillListWidget::OnTouchSkill(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type)
{
    // The press alone selects; the moves and the release that follow would otherwise select again.
    if (type != cocos2d::ui::Widget::TouchEventType::BEGAN)
    {
        return;
    }
    // "TouchPanel" sits in "Icon", which sits in the tile.
    auto* panel = dynamic_cast<cocos2d::Node*>(sender);
    cocos2d::Node* icon = panel != nullptr ? panel->getParent() : nullptr;
    cocos2d::Node* tileNode = icon != nullptr ? icon->getParent() : nullptr;
    SSkillTile* tile = GetSkillTile(dynamic_cast<cocos2d::ui::Layout*>(tileNode));
    if (tile != nullptr)
    {
        // A copy, so that the skill stays valid if a listener removes the tile.
        SetCurrentSkill(SSkillInfo(tile->info));
    }
}

void CSkillListWidget::Scroll(bool up)
{
    if (_listView == nullptr)
    {
        return;
    }
    const float percent = CalculateScrollPercent(_listView, _scrollStep, up);
    // A scroll still running is ended first, so that it does not work against the new one.
    _listView->stopOverallScroll();
    _listView->scrollToPercentVertical(percent, kScrollTime, true);
}

void CSkillListWidget::ScrollUp()
{
    Scroll(true);
}

void CSkillListWidget::ScrollDown()
{
    Scroll(false);
}

void CSkillListWidget::OnSliderButtonUp()
{
    // Goes all the way to the top, whereas ScrollUp moves by _scrollStep.
    if (_listView != nullptr)
    {
        _listView->scrollToTop(kScrollTime, true);
    }
}

void CSkillListWidget::OnSliderButtonDown()
{
    if (_listView != nullptr)
    {
        _listView->scrollToBottom(kScrollTime, true);
    }
}
