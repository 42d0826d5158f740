#pragma once

#include "GUI/Widgets/ObjectiveTile.h"
#include "GUI/Widgets/Widget.h"

#include <cstdint>
#include <list>
#include <string>

namespace cocos2d {
namespace ui {
class ListView;
class Widget;
} // namespace ui
} // namespace cocos2d

class CAchievement;
class CAchievementsManager;
class CButtonWidget;
class CPlayer;
class CQuest;
class CQuestsManager;

// The scrolling list of the achievements screen: either the listed
// achievements or the received quests, one tile each, with the counters of
// the last rebuild.
class CAchievementListWidget : public CWidget
{
public:
    enum EFilterType
    {
        FILTER_ACHIEVEMENTS = 0,
        FILTER_QUESTS = 1,
    };

    CAchievementListWidget();
    ~CAchievementListWidget() override;

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    void InitAchievementsManager(CAchievementsManager* manager) { _achievementsManager = manager; }
    void InitQuestsManager(CQuestsManager* manager) { _questsManager = manager; }
    void SetPlayer(CPlayer* player) { _player = player; }

    void SetFilter(EFilterType filter);
    EFilterType GetFilter() const { return _filter; }

    void Refresh();
    void Clear();
    void AddAchievement(CAchievement* achievement);
    void AddQuest(CQuest* quest);
    // The tile of an object (the last match), or null.
    SObjectiveTile* GetObjectiveTile(void* object);
    const std::list<SObjectiveTile*>& GetTiles() const { return _tiles; }

    uint32_t GetAchievementCounter() const { return _achievementCounter; }
    uint32_t GetAchievementCounterMax() const { return _achievementTotal; }
    uint32_t GetQuestCounter() const { return _questCounter; }
    uint32_t GetQuestCounterMax() const { return _questTotal; }

    void RefreshText();
    // Greys every tile by its distance from the middle of the screen.
    void RefreshColor();

    void ScrollUp();
    void ScrollDown();
    void OnSliderButtonUp();
    void OnSliderButtonDown();

    cocos2d::ui::ListView* GetListView() const { return _listView; }

    // The picture of an award: the folder of its kind followed by the icon name.
    static std::string GetAwardIconFile(int awardType, const std::string& awardIcon);

    static const char* const LAYOUT_FILE;

private:
    // A new tile cloned from the template, not yet in the list.
    SObjectiveTile* CreateTile(void* object);
    void AppendTile(SObjectiveTile* tile);
    void SetAchievementTexts(SObjectiveTile* tile, CAchievement* achievement);
    void SetQuestTexts(SObjectiveTile* tile, CQuest* quest);
    void SetTileText(SObjectiveTile* tile, const char* nodeName, const std::string& text);
    void ScrollBy(bool up);

    std::list<SObjectiveTile*> _tiles;
    CPlayer* _player;
    CAchievementsManager* _achievementsManager;
    CQuestsManager* _questsManager;
    uint32_t _achievementCounter;
    uint32_t _achievementTotal;
    uint32_t _questCounter;
    uint32_t _questTotal;
    float _scrollStep;
    EFilterType _filter;
    cocos2d::ui::ListView* _listView;
    cocos2d::ui::Widget* _template;
    CButtonWidget* _sliderUp;
    CButtonWidget* _sliderDown;
};
