/*
 * Declares a screen that switches one shared list between achievements and quests and takes mouse
 * wheel input through IScrollingScreen. The filter itself lives in the list, so once
 * RegisterChildren has run, the refresh methods can be called again whenever the highlights,
 * labels and counter must be brought back in line with it.
 */
#pragma once

#include "GUI/ScrollingScreen.h"
#include "GUI/Widgets/AchievementListWidget.h"
#include "GUI/Widgets/Widget.h"

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CAchievementsManager;
class CButtonWidget;
class CFilterHighlightWidget;
class CPlayer;
class CQuestsManager;

// The achievements and quests screen: one list that shows either, two filter
// buttons with their highlights, and the earned or completed counter.
class CAchievementsWidget : public CWidget, public IScrollingScreen
{
public:
    CAchievementsWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void RegisterChildren() override;

    bool IsActive() override;
    void OnMouseScrolled(EScrollDirection direction) override;

    void InitAchievementsManager(CAchievementsManager* manager);
    void InitQuestsManager(CQuestsManager* manager);
    void SetPlayer(CPlayer* player);
    CAchievementListWidget* GetListWidget() const { return _list; }

    void RefreshText();
    void RefreshHighlight();
    // The given filter picks the text key and the pair of counts; RefreshText passes the one the
    // list is on.
    void UpdateCounter(CAchievementListWidget::EFilterType filter);
    void OnAchievementsFilter();
    void OnQuestsFilter();

    cocos2d::ui::Text* GetCounterLabel() const { return _counterLabel; }
    cocos2d::ui::Text* GetFilterLabel() const { return _filterLabel; }

    static const char* const LAYOUT_FILE;

private:
    void OnFilter(CAchievementListWidget::EFilterType filter);

    // Null until RegisterChildren; the setters for the managers and the player pass their argument
    // on through it.
    CAchievementListWidget* _list;
    cocos2d::ui::Text* _counterLabel;
    cocos2d::ui::Text* _filterMainLabel;
    cocos2d::ui::Text* _filterLabel;
    CButtonWidget* _achievementsButton;
    CButtonWidget* _questsButton;
    CFilterHighlightWidget* _achievementsHighlight;
    CFilterHighlightWidget* _questsHighlight;
    CAchievementsManager* _achievementsManager;
    CQuestsManager* _questsManager;
    CPlayer* _player;
};
