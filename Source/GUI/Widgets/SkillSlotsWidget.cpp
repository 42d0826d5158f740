/*
 * Mirrors one kind of the player's skill slots and turns drags and drops into changes of the
 * player's data. Setup must come first, because RegisterChildren creates as many slots as it was
 * told. A touch on a slot goes through OnSkillDrag, which empties that slot and fires the row's
 * own event; Drop is the way back in. Both write to the player and then call Refresh, so the icons
 * follow the data.
 */
#include "GUI/Widgets/SkillSlotsWidget.h"

#include "GUI/Widgets/SkillSlot.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Plot/Plot.h"
#include "Scene/Node.h"

#include <algorithm>

CSkillSlotsWidget::CSkillSlotsWidget()
    : CWidget(std::string(), false)
    , _player(nullptr)
    , _plot(nullptr)
    , _kind(SKILL_TYPE_COMBAT)
    , _slotCount(0)
{
}

// The constructor gives the base class no layout file, so the row has none until this call.
void CSkillSlotsWidget::Setup(const std::string& fileName, unsigned int slotCount, ESKillType kind)
{
    SetFileName(fileName);
    _slotCount = slotCount;
    _kind = kind;
}

void CSkillSlotsWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    // Drops the pointers of an earlier registration, so that slot numbers keep matching positions
    // in the vector.
    _slots.clear();
    for (unsigned int index = 0; index < _slotCount; ++index)
    {
        CSkillSlot* slot = RegisterChild<CSkillSlot>("SlotIcon" + std::to_string(index));
        slot->_dragEvent += new CWidgetCallback<CSkillSlotsWidget, &CSkillSlotsWidget::OnSkillDrag>(this);
        _slots.push_back(slot);
    }
}

void CSkillSlotsWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    InitGlow();
    // The tutorial glow sits behind the slots so that the icons stay readable.
    if (_glowNode != nullptr)
    {
        _glowNode->setLocalZOrder(-1);
    }
}

void CSkillSlotsWidget::Show()
{
    CWidget::Show();
    Refresh();
}

void CSkillSlotsWidget::Refresh()
{
    if (_player == nullptr)
    {
        return;
    }
    std::vector<SSkillInfo> rows;
    _player->GetSkills(_kind, rows);
    // The shorter side sets the limit: 5 rows from the player and 3 slots update 3 slots.
    const std::size_t count = std::min(rows.size(), _slots.size());
    for (std::size_t index = 0; index < count; ++index)
    {
        if (rows[index].empty)
        {
            _slots[index]->Clear();
            continue;
        }
        _slots[index]->Set(rows[index]);
        _slots[index]->Show();
    }
}

// Turns the slot that fired into its number, which is also its number in the player's data; a
// widget that is not in this row is ignored.
void CSkillSlotsWidget::OnSkillDrag(CWidget* slot)
{
    const auto found = std::find(_slots.begin(), _slots.end(), slot);
    if (found != _slots.end())
    {
        OnSkillDrag(static_cast<unsigned int>(found - _slots.begin()));
    }
}

void CSkillSlotsWidget::OnSkillDrag(unsigned int index)
{
    if (index >= _slots.size() || _player == nullptr)
    {
        return;
    }
    // The container is left alone: the drag holds the skill until the touch ends.
    _dragSkillInfo = _slots[index]->GetSkillInfo();
    _player->SetSkill(_kind, index, std::string());
    // This clears the slot's own record, which is why the skill was copied first. Listeners of the
    // event below then read it through GetDragSkillInfo.
    Refresh();
    _dragEvent.Trigger(this);
}

bool CSkillSlotsWidget::Drop(const cocos2d::Vec2& point, const std::string& skillName, SSkillInfo& replaced)
{
    if (_player == nullptr)
    {
        return false;
    }
    for (std::size_t index = 0; index < _slots.size(); ++index)
    {
        if (!_slots[index]->Contains(point))
        {
            continue;
        }
        // Copied before Refresh overwrites the slot's record; the caller needs it to give the old
        // skill back.
        replaced = _slots[index]->GetSkillInfo();
        const std::string replacedName = replaced.name;
        _player->SetSkill(_kind, static_cast<unsigned int>(index), skillName);
        // The effects hear the old skill leave before the new one arrives.
        if (!replacedName.empty())
        {
            _player->RegisterEffectsOnSkillUnslotted(replacedName);
        }
        _player->RegisterEffectsOnSkillSlotted(skillName);
        Refresh();
        NotifySkillSlotted(skillName);
        return true;
    }
    return false;
}

void CSkillSlotsWidget::NotifySkillSlotted(const std::string& skillName)
{
    if (_plot != nullptr)
        _plot->OnSkillSlotted(skillName);
}
