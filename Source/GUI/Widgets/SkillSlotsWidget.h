#pragma once

#include "Base/Vec2.h"
#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"
#include "Game/Player/Player.h"

#include <string>
#include <vector>

class CPlot;
class CSkillSlot;

// One row of skill slots of one kind (combat, passive or free). Every change
// goes straight to the player's slots; the row only mirrors them.
class CSkillSlotsWidget : public CWidget
{
public:
    CSkillSlotsWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void RegisterChildren() override;

    // Layout file, number of slots and their kind; called before Init.
    void Setup(const std::string& fileName, unsigned int slotCount, ESKillType kind);
    void SetPlayer(CPlayer* player) { _player = player; }
    void SetPlot(CPlot* plot) { _plot = plot; }
    CPlayer* GetPlayer() const { return _player; }
    ESKillType GetKind() const { return _kind; }
    const std::vector<CSkillSlot*>& GetSlots() const { return _slots; }

    // The skill last taken out of the row.
    const SSkillInfo& GetDragSkillInfo() const { return _dragSkillInfo; }

    // Mirrors the player's slots of the row's kind.
    void Refresh();
    // Puts the skill into the slot under a world point; `replaced` receives
    // what that slot held. False, with nothing changed, when no slot is there.
    bool Drop(const cocos2d::Vec2& point, const std::string& skillName, SSkillInfo& replaced);
    // Takes the skill out of a slot and fires _dragEvent.
    void OnSkillDrag(unsigned int index);
    void OnSkillDrag(CWidget* slot);

    // Fired after a skill has been taken out of one of the row's slots.
    CWidgetEvent _dragEvent;

protected:
    // The story hears which skill went into a slot.
    void NotifySkillSlotted(const std::string& skillName);

    CPlayer* _player;
    CPlot* _plot;
    std::vector<CSkillSlot*> _slots;
    SSkillInfo _dragSkillInfo;
    ESKillType _kind;
    unsigned int _slotCount;
};
