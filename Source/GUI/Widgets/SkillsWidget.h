#pragma once

#include "Base/Vec2.h"
#include "GUI/ScrollingScreen.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/Widget.h"
#include "Game/Player/Player.h"

#include <string>

class CButtonWidget;
class CFilterHighlightWidget;
class CItemDescriptionWidget;
class CPlot;
class CSkillListWidget;
class CSkillSlot;
class CSkillSlotsWidget;
class ISkillContainer;

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// The screen where the player chooses which learned skills fill the skill
// slots: one tab per kind (passive, free, combat), each with a row of slots,
// over the list of learned skills of the current kind. A skill is picked up
// from the list or from a filled slot and follows the pointer until the
// touch ends, over a slot of the current row it goes in, anywhere else back
// to the list. Not modal: the game keeps running while it is open.
class CSkillsWidget : public CWidget, public IScrollingScreen
{
public:
    // A bubble of this size on the right of the passive slots, pointing left at them, its top
    // level with theirs: below them lies the row of free skills, which a bubble there would cover
    // and seem to point at (the middle of the screen when the layout lacks them).
    SBubbleSpot PassiveSlotsBubbleSpot(const cocos2d::Size& bubble);
    // The lines of that bubble: narrow enough to leave the skill's description in sight.
    static constexpr float SLOTS_BUBBLE_LINE_WIDTH = 680.0f;

    // One tab: its label, its row of slots, its button and its highlight,
    // all named after the tab.
    struct SSkillTab
    {
        cocos2d::ui::Text* label = nullptr;
        CSkillSlotsWidget* slots = nullptr;
        CButtonWidget* button = nullptr;
        CFilterHighlightWidget* highlight = nullptr;
        std::string tabName;

        void Register(CSkillsWidget* owner, const std::string& name, unsigned int slotCount, ESKillType kind);
        void InitLabel(CSkillsWidget* owner, const char* key);
    };

    CSkillsWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void OnShow() override;
    void OnHide() override;
    void RegisterChildren() override;

    void SetPlayer(CPlayer* player);
    void SetPlot(CPlot* plot);
    CPlayer* GetPlayer() const { return _player; }

    // Switches the tab; nothing when it is the current one.
    void SetSkillMode(ESKillType mode);
    ESKillType GetSkillMode() const { return _skillMode; }
    // Brings in the highlight of that tab and takes out the others.
    void HighlightSkillTab(int tab);

    SSkillTab& GetTab(ESKillType kind) { return _tabs[kind]; }
    CSkillSlotsWidget* GetCombatSkillSlots() { return _tabs[SKILL_TYPE_COMBAT].slots; }
    CSkillSlotsWidget* GetPassiveSkillSlots() { return _tabs[SKILL_TYPE_PASSIVE].slots; }
    CSkillSlotsWidget* GetFreeSkillSlots() { return _tabs[SKILL_TYPE_FREE].slots; }
    CSkillListWidget* GetSkillListWidget() const { return _skillList; }
    CItemDescriptionWidget* GetDescription() const { return _description; }
    CSkillSlot* GetDragSkillSlot() const { return _dragSkillSlot; }
    // The word that stands in the list when it holds no skill of the chosen kind.
    cocos2d::ui::Text* GetEmptyListLabel() const { return _emptyListLabel; }
    void RefreshEmptyListLabel();
    ISkillContainer* GetCurrentContainer() const { return _currentContainer; }

    // The screen may be left only with every combat slot filled.
    bool IsHideable();

    bool IsActive() override;
    void OnMouseScrolled(EScrollDirection direction) override;

    // Touch routing from the scene, in world coordinates; a touch that
    // begins arrives as a move.
    void OnTouchMoved(const cocos2d::Vec2& point);
    void OnTouchEnded(const cocos2d::Vec2& point);
    void OnTouchCancelled(const cocos2d::Vec2& point);

    // The list's two selection events.
    void OnSetSkill();
    void OnDragSkill();
    // A row's drag event.
    void OnDragSkillSlot(CWidget* row);
    // A tab button's touched event.
    void OnSkillsTabButton(CWidget* button);

    static const char* const LAYOUT_FILE;

protected:
    // Gives one copy of the dragged skill back to the list.
    void ReturnDraggedSkill(const SSkillInfo& dragged, const cocos2d::Vec2& point);

    // The story hears the screen open and close.
    void NotifySkillScreenOpened();
    void NotifySkillScreenClosed();

    CPlayer* _player;
    CPlot* _plot;
    CItemDescriptionWidget* _description;
    CSkillListWidget* _skillList;
    CSkillSlot* _dragSkillSlot;
    SSkillTab _tabs[3];
    ISkillContainer* _currentContainer;
    ESKillType _skillMode;
    cocos2d::ui::Text* _emptyListLabel = nullptr;
};
