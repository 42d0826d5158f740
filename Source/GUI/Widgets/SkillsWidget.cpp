/*
 * Runs the skills screen, moving skills between the list's containers, which count the copies, and
 * the player's slots. A drag starts in OnDragSkill from the list or in OnDragSkillSlot from a row;
 * either way the drag slot then holds the skill, and its being visible is the sign that a drag is
 * under way. OnTouchEnded drops the skill into the current row or returns it, and OnTouchCancelled
 * returns it. The mode, the current container and the list's filter belong together, so tabs are
 * changed through SetSkillMode. RegisterChildren must run before SetPlayer and SetPlot, which skip
 * children that do not exist yet.
 */
#include "GUI/Widgets/SkillsWidget.h"

#include <algorithm>

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/FilterHighlightWidget.h"
#include "GUI/Widgets/ItemDescriptionWidget.h"
#include "GUI/Widgets/SkillListWidget.h"
#include "GUI/Widgets/SkillSlot.h"
#include "GUI/Widgets/SkillSlotsWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Player/SkillContainer.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"
#include "Utils/Utils.h"

namespace {

// Tabs in registration order, with their slot counts and label keys.
struct STabDefinition
{
    // Also the index into _tabs, so the kinds must stay within 0 to 2.
    ESKillType kind;
    const char* name;
    unsigned int slotCount;
    const char* labelKey;
};

const STabDefinition kTabDefinitions[] = {
    {SKILL_TYPE_COMBAT, "Combat", CPlayer::CombatSkillSlotCount, "COMBAT"},
    {SKILL_TYPE_PASSIVE, "Passive", CPlayer::PassiveSkillSlotCount, "PASSIVE"},
    {SKILL_TYPE_FREE, "Free", CPlayer::PassiveSkillSlotCount, "FREE"},
};

const char* const kRowFolder = "Widgets/SkillsWidget/";
const char* const kSlotInSound = "slot_in.ogg";

std::string Localized(const std::string& key)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}

} // namespace

const char* const CSkillsWidget::LAYOUT_FILE = "Widgets/SkillsWidget/SkillsWidget.csb";

// Builds the child names and the layout path from the tab's name: "Combat" gives
// "CombatSkillsSlots", "CombatSkillsButton", "CombatSkillsHighlight" and
// "Widgets/SkillsWidget/CombatSkillSlotsWidget.csb". Setup follows the row's registration at once,
// because the row needs its file and slot count before its own Init.
void CSkillsWidget::SSkillTab::Register(CSkillsWidget* owner, const std::string& name, unsigned int slotCount,
                                        ESKillType kind)
{
    tabName = name;
    slots = owner->RegisterChild<CSkillSlotsWidget>(name + "SkillsSlots");
    slots->Setup(kRowFolder + name + "SkillSlotsWidget.csb", slotCount, kind);
    slots->_dragEvent += new CWidgetCallback<CSkillsWidget, &CSkillsWidget::OnDragSkillSlot>(owner);
    button = owner->RegisterChild<CButtonWidget>(name + "SkillsButton", std::string());
    button->_touchedEvent += new CWidgetCallback<CSkillsWidget, &CSkillsWidget::OnSkillsTabButton>(owner);
    highlight = owner->RegisterChild<CFilterHighlightWidget>(name + "SkillsHighlight");
}

// Uses tabName, so Register must have run for this tab.
void CSkillsWidget::SSkillTab::InitLabel(CSkillsWidget* owner, const char* key)
{
    label = dynamic_cast<cocos2d::ui::Text*>(owner->GetChildByName(tabName + "SkillsLabel"));
    if (label != nullptr)
    {
        label->setString(Localized(key));
    }
}

CSkillsWidget::CSkillsWidget()
    : CWidget(LAYOUT_FILE, false)
    , _player(nullptr)
    , _plot(nullptr)
    , _description(nullptr)
    , _skillList(nullptr)
    , _dragSkillSlot(nullptr)
    , _currentContainer(nullptr)
    , _skillMode(SKILL_TYPE_COMBAT)
{
}

void CSkillsWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _skillList = RegisterChild<CSkillListWidget>("SkillList");
    // The list fires selection before pick-up, so the description is ready first.
    _skillList->_skillSelectedEvent += new CWidgetDefaultCallback<CSkillsWidget, &CSkillsWidget::OnSetSkill>(this);
    _skillList->_skillPickedEvent += new CWidgetDefaultCallback<CSkillsWidget, &CSkillsWidget::OnDragSkill>(this);
    _description = RegisterChild<CItemDescriptionWidget>("ItemDescription");
    _dragSkillSlot = RegisterChild<CSkillSlot>("DragSkillSlot");
    for (const STabDefinition& definition : kTabDefinitions)
    {
        _tabs[definition.kind].Register(this, definition.name, definition.slotCount, definition.kind);
    }
}

void CSkillsWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _emptyListLabel = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("EmptyListLabel"));
    for (const STabDefinition& definition : kTabDefinitions)
    {
        _tabs[definition.kind].InitLabel(this, definition.labelKey);
    }
}

// Hands the player to the list first, then to the rows, and only then asks the list for its
// container.
void CSkillsWidget::SetPlayer(CPlayer* player)
{
    _player = player;
    if (_skillList != nullptr)
    {
        _skillList->SetPlayer(player);
    }
    for (SSkillTab& tab : _tabs)
    {
        if (tab.slots != nullptr)
        {
            tab.slots->SetPlayer(player);
        }
    }
    // Combat matches the mode that the constructor sets.
    _currentContainer = _skillList != nullptr ? _skillList->GetContainer(SKILL_TYPE_COMBAT) : nullptr;
}

void CSkillsWidget::SetPlot(CPlot* plot)
{
    _plot = plot;
    for (SSkillTab& tab : _tabs)
    {
        if (tab.slots != nullptr)
        {
            tab.slots->SetPlot(plot);
        }
    }
}

void CSkillsWidget::Show()
{
    CWidget::Show();
    // A drag slot left visible would make the next touch end count as a drop.
    _dragSkillSlot->Hide();
    _skillList->Refresh();
    RefreshEmptyListLabel();
}

// Depends on the list's tiles, so it is called after each step here that can add or remove one or
// change the filter.
void CSkillsWidget::RefreshEmptyListLabel()
{
    if (_emptyListLabel == nullptr)
        return;
    const bool empty = _skillList == nullptr || _skillList->GetTiles().empty();
    if (empty)
        SetTextWrapped(_emptyListLabel, CLocalizationSystem::GetInstance()->Get("SKILLS_LIST_EMPTY"));
    _emptyListLabel->setVisible(empty);
}

void CSkillsWidget::OnShow()
{
    CWidget::OnShow();
    // All highlights start from their reset state before the current tab's is brought in.
    for (SSkillTab& tab : _tabs)
    {
        tab.highlight->Reset();
    }
    HighlightSkillTab(_skillMode);
    NotifySkillScreenOpened();
}

void CSkillsWidget::OnHide()
{
    CWidget::OnHide();
    // New passive skills change the stats; show them now.
    if (_player != nullptr)
    {
        _player->UpdateStatsWidget();
    }
    NotifySkillScreenClosed();
}

// The early return also means that the constructor's mode is never applied through here; Show and
// OnShow bring up the first tab.
void CSkillsWidget::SetSkillMode(ESKillType mode)
{
    if (mode == _skillMode)
    {
        return;
    }
    HighlightSkillTab(mode);
    _skillMode = mode;
    // Without a container for this kind the previous one stays current.
    if (ISkillContainer* container = _skillList->GetContainer(mode))
    {
        _currentContainer = container;
    }
    _skillList->SetFilter(mode);
    RefreshEmptyListLabel();
}

// A number outside 0 to 2 matches no tab and so takes out all three highlights.
void CSkillsWidget::HighlightSkillTab(int tab)
{
    for (int index = 0; index < 3; ++index)
    {
        if (index == tab)
        {
            _tabs[index].highlight->Enable();
        }
        else
        {
            _tabs[index].highlight->Disable();
        }
    }
}

void CSkillsWidget::OnSkillsTabButton(CWidget* button)
{
    for (int index = 0; index < 3; ++index)
    {
        if (_tabs[index].button == button)
        {
            SetSkillMode(static_cast<ESKillType>(index));
            return;
        }
    }
}

// Without a player the answer is no.
bool CSkillsWidget::IsHideable()
{
    return _player != nullptr && _player->GetSlottedCombatSkillCount() == CPlayer::CombatSkillSlotCount;
}

bool CSkillsWidget::IsActive()
{
    return IsVisible();
}

void CSkillsWidget::OnMouseScrolled(EScrollDirection direction)
{
    if (direction == SCROLL_UP)
    {
        _skillList->ScrollUp();
    }
    else if (direction == SCROLL_DOWN)
    {
        _skillList->ScrollDown();
    }
}

void CSkillsWidget::OnSetSkill()
{
    _description->Clear();
    const SSkillInfo& current = _skillList->GetCurrentSkill();
    std::string name;
    std::string description;
    std::string icon;
    std::string value;
    unsigned int amount = 0;
    // If the container does not know the skill, the strings stay empty and the title still comes
    // from the skill's name.
    if (_currentContainer != nullptr)
    {
        const unsigned int index = _currentContainer->GetIndex(current.name);
        if (index != ISkillContainer::NoIndex)
        {
            _currentContainer->GetInfo(index, name, description, icon, amount, value);
        }
    }
    _description->SetTitle(Localized(current.name));
    // Descriptions place a paragraph break where the placeholder after the value stands.
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    // The value shifts the placeholders: with one, {0} is the value and {1} the break; without
    // one, {0} is the break itself.
    const std::string line = value.empty() ? texts->Get(description.c_str(), "\n\n")
                                           : texts->Get(description.c_str(), value, "\n\n");
    _description->PushInfo(line, CItemDescriptionWidget::ENTRY_DEFAULT);
}

// Runs when the list reports a pick-up. One copy leaves the container here, so each way of ending
// the drag has to account for it.
void CSkillsWidget::OnDragSkill()
{
    const SSkillInfo& current = _skillList->GetCurrentSkill();
    if (current.empty || _currentContainer == nullptr)
    {
        return;
    }
    _dragSkillSlot->Set(current);
    _dragSkillSlot->Show();
    // The tile stays, showing the new amount, until the drop decides.
    _currentContainer->Remove(current.name);
    _skillList->RefreshAmounts(_currentContainer);
}

// The row has already emptied the player's slot and the container has not been given the skill
// back, so until the touch ends the copy counts in neither.
void CSkillsWidget::OnDragSkillSlot(CWidget* row)
{
    for (ESKillType kind : {SKILL_TYPE_COMBAT, SKILL_TYPE_PASSIVE, SKILL_TYPE_FREE})
    {
        if (_tabs[kind].slots != row)
        {
            continue;
        }
        // The list and the container follow the row the skill came from.
        SetSkillMode(kind);
        _dragSkillSlot->Set(_tabs[kind].slots->GetDragSkillInfo());
        _dragSkillSlot->Show();
        return;
    }
}

// Moves the drag slot even while it is hidden, so that it is already under the pointer when a drag
// shows it.
void CSkillsWidget::OnTouchMoved(const cocos2d::Vec2& point)
{
    _dragSkillSlot->GetRootNode()->setPosition(_rootNode->convertToNodeSpace(point));
}

// Needs a current container; both callers check for it. The amount is tested before Add, because
// afterwards it could no longer be 0.
void CSkillsWidget::ReturnDraggedSkill(const SSkillInfo& dragged, const cocos2d::Vec2& point)
{
    // A tile that still shows "x0" only needs its amount back.
    if (_currentContainer->GetAmount(dragged.name) == 0)
    {
        _skillList->AddSkill(dragged, point);
    }
    _currentContainer->Add(dragged.name);
    _skillList->RefreshAmounts(_currentContainer);
}

void CSkillsWidget::OnTouchEnded(const cocos2d::Vec2& point)
{
    if (!_dragSkillSlot->IsVisible() || _currentContainer == nullptr)
    {
        return;
    }
    // A copy, because the slot's record is wiped by Clear at the end.
    const SSkillInfo dragged = _dragSkillSlot->GetSkillInfo();
    SSkillInfo replaced;
    // Only the current tab's row is asked, so a skill cannot land in a row of another kind.
    if (_tabs[_skillMode].slots->Drop(point, dragged.name, replaced))
    {
        CAudioSystem::PlayEffect(kSlotInSound);
        // No copies are left, so the tile that stayed during the drag goes now. Example: the last
        // copy of A is dropped on a slot holding B. A stands at 0 and loses its tile; B goes from
        // 0 to 1 and gets one.
        if (_currentContainer->GetAmount(dragged.name) == 0)
        {
            _skillList->RemoveSkill(dragged);
        }
        if (!replaced.empty)
        {
            _currentContainer->Add(replaced.name);
            // Exactly 1 after Add means that the list had no copy before; at 2 or more the tile is
            // already there and only its amount changes.
            if (_currentContainer->GetAmount(replaced.name) == 1)
            {
                _skillList->AddSkill(replaced, point);
            }
            _skillList->RefreshAmounts(_currentContainer);
        }
    }
    else
    {
        ReturnDraggedSkill(dragged, point);
    }
    _dragSkillSlot->Clear();
    _skillList->RefreshFocus(true);
    RefreshEmptyListLabel();
}

void CSkillsWidget::OnTouchCancelled(const cocos2d::Vec2& point)
{
    if (!_dragSkillSlot->IsVisible())
    {
        return;
    }
    // A cancelled drag must not cost the player the skill: it goes back as if dropped outside.
    if (_currentContainer != nullptr)
    {
        ReturnDraggedSkill(_dragSkillSlot->GetSkillInfo(), point);
    }
    // Comes after the return above, which still reads the skill from this slot by reference.
    _dragSkillSlot->Clear();
    _skillList->RefreshFocus(true);
    RefreshEmptyListLabel();
}

void CSkillsWidget::NotifySkillScreenOpened()
{
    if (_plot != nullptr)
        _plot->OnSkillScreenOpened();
}

void CSkillsWidget::NotifySkillScreenClosed()
{
    if (_plot != nullptr)
        _plot->OnSkillScreenClosed();
}

// Works in world coordinates throughout. Without the row or its panel both points are the screen's
// default position.
SBubbleSpot CSkillsWidget::PassiveSlotsBubbleSpot(const cocos2d::Size& bubble)
{
    const cocos2d::Vec2 centre = GetDefaultScreenPosition();
    cocos2d::Node* row = GetChildByName("PassiveSkillsSlots");
    cocos2d::Node* slots = row != nullptr ? GetChildByNameBFS("Panel", row) : nullptr;
    if (slots == nullptr)
        return {centre, centre};
    const cocos2d::Vec2 corner = slots->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Size size = slots->getContentSize();
    SBubbleSpot spot;
    // At the last slot's edge: the row's panel reaches past its slots, and an arrow at the panel's
    // edge points at the gap.
    float right = corner.x;
    // The frames are the panel's siblings, not its children. The furthest right edge wins: a panel
    // from 100 to 400 whose frames end at 180, 260 and 340 gives 340.
    for (cocos2d::Node* child : slots->getParent()->getChildren())
        if (child->getName().compare(0, 9, "SlotFrame") == 0)
            right = std::max(right, child->convertToWorldSpace(cocos2d::Vec2(child->getContentSize().width, 0.0f)).x);
    // No frame was found to the right of the corner, so the panel's own edge has to do.
    if (right <= corner.x)
        right = corner.x + size.width;
    // Half the panel's height puts the arrow's tip at the middle of the slots.
    spot.target = cocos2d::Vec2(right - CTextBubbleWidget::EDGE_MARGIN, corner.y + 0.5f * size.height);
    // Clear of the rows' captions, which reach further right than the slots, and level with the
    // slots' top, under the passive row's caption.
    float left = spot.target.x + CTextBubbleWidget::ARROW_ROOM + CTextBubbleWidget::EDGE_MARGIN;
    // A caption can only push the bubble further right, and a missing one is passed over.
    for (const char* name : {"PassiveSkillsRowLabel", "FreeSkillsRowLabel"})
        if (cocos2d::Node* caption = GetChildByName(name))
            left = std::max(left, caption->convertToWorldSpace(cocos2d::Vec2(caption->getContentSize().width, 0.0f)).x +
                                      CTextBubbleWidget::SIDE_MARGIN);
    // The position is the bubble's centre, hence the halves. With the panel's bottom at 200, its
    // height 80 and a bubble 120 high, the centre is at 220 and the top at 280, level with the
    // panel's.
    spot.position = cocos2d::Vec2(left + 0.5f * bubble.width, corner.y + size.height - 0.5f * bubble.height);
    return spot;
}
