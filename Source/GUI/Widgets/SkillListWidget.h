#pragma once

#include "Base/Vec2.h"
#include "GUI/Widgets/SkillTile.h"
#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"
#include "Game/Player/Player.h"

#include <list>

class CButtonWidget;
class ISkillContainer;

namespace cocos2d {
namespace ui {
class Layout;
class ListView;
} // namespace ui
} // namespace cocos2d

// The scrolling list of the player's learned, unslotted skills of one kind.
// Only the tile nearest the middle shows its name and amount; every frame
// the tiles are scaled and greyed by their distance from the middle of the
// screen, which makes the list look like a drum. The skills live in the
// player's containers; the list only shows them.
class CSkillListWidget : public CWidget
{
public:
    CSkillListWidget();
    ~CSkillListWidget() override;

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    // Keeps the player and its three learned-skill containers.
    void SetPlayer(CPlayer* player);
    // Lists the skills of another kind.
    void SetFilter(ESKillType filter);
    ESKillType GetFilter() const { return _filter; }

    // Rebuilds the tiles of the current filter.
    void Refresh();
    void Clear();
    // Adds a tile for a skill that has none; the largest float in both
    // coordinates appends, any other position inserts near that point.
    void AddSkill(const SSkillInfo& info, const cocos2d::Vec2& position);
    void RemoveSkill(const SSkillInfo& info);
    void RefreshAmounts(ISkillContainer* container);

    // The focus follows the tile nearest the middle; with `scroll` the list
    // also scrolls to it.
    void RefreshFocus(bool scroll);
    void RefreshColorAndScale();

    const SSkillInfo& GetCurrentSkill() const { return _currentSkill; }
    // Stores the skill and fires _skillSelectedEvent, then _skillPickedEvent.
    void SetCurrentSkill(const SSkillInfo& info);

    // The last tile of that skill name, or null.
    SSkillTile* GetSkillTile(const SSkillInfo& info);
    // The last tile whose node it is, or null.
    SSkillTile* GetSkillTile(cocos2d::ui::Layout* node);

    // One wheel step.
    void ScrollUp();
    void ScrollDown();
    void OnSliderButtonUp();
    void OnSliderButtonDown();

    // The tiles' touch handler.
    void OnTouchSkill(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);

    const std::list<SSkillTile*>& GetTiles() const { return _tiles; }
    cocos2d::ui::ListView* GetListView() const { return _listView; }
    cocos2d::ui::Widget* GetTemplate() const { return _template; }
    cocos2d::ui::Widget* GetFocusedTile() const { return _focusedTile; }
    CButtonWidget* GetSliderUp() const { return _sliderUp; }
    CButtonWidget* GetSliderDown() const { return _sliderDown; }

    static const char* const LAYOUT_FILE;
    // The position AddSkill reads as "append".
    static const cocos2d::Vec2 APPEND_POSITION;

    // Fired when a tile is touched, the first before the second.
    CWidgetEvent _skillSelectedEvent;
    CWidgetEvent _skillPickedEvent;

    // The player's learned skills of a kind; null for another value or before SetPlayer.
    ISkillContainer* GetContainer(ESKillType kind) const;

protected:
    // The item nearest the left middle of the view, or null when empty.
    cocos2d::ui::Widget* GetMiddleItem() const;
    void Scroll(bool up);

    std::list<SSkillTile*> _tiles;
    CPlayer* _player;
    cocos2d::ui::ListView* _listView;
    cocos2d::ui::Widget* _template;
    ISkillContainer* _combatSkills;
    ISkillContainer* _passiveSkills;
    ISkillContainer* _freeSkills;
    ESKillType _filter;
    CButtonWidget* _sliderUp;
    CButtonWidget* _sliderDown;
    SSkillInfo _currentSkill;
    cocos2d::ui::Widget* _focusedTile;
    cocos2d::ui::Widget* _previousFocusedTile;
    float _scrollStep;
};
