/*
 * Builds a scrolling list of tiles from the achievements or the quests, depending on the current
 * filter. Refresh drops the old tiles, walks the matching manager's objects, counts them and
 * clones one hidden template node per listed object. Each tile keeps an untyped pointer to its
 * object, and the filter alone tells which type it is, so filter and tiles have to change
 * together. RefreshText and RefreshColor then update the existing tiles in place, without a
 * rebuild. Init has to find the list and the template before the first Refresh, or no tile can be
 * shown.
 */
#include "GUI/Widgets/AchievementListWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "Game/Achievements/Achievement.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/Quest.h"
#include "Game/QuestsManager.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/MiscTools.h"
#include "Utils/Utils.h"
#include "cocos2d.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace cocos2d;

const char* const CAchievementListWidget::LAYOUT_FILE = "Widgets/AchievementListWidget.csb";

namespace
{
constexpr float DesignHeight = 1080.0f;
// In seconds, for the single steps as well as the jumps to either end.
constexpr float ScrollTime = 2.0f;
constexpr int ListGravity = 5;
const char* const DefaultQuestIcon = "Gfx/DefaultQuest.png";
const char* const SecretDescription = "???";

std::string Localized(const std::string& key)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}

// A description key with the goal and the counter as its first two placeholder texts.
std::string LocalizedProgress(const std::string& key, int goal, int counter)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str(), std::to_string(goal), std::to_string(counter));
}

// Accepts null, so a node name that is absent from the layout can be passed straight from a
// lookup.
void SetNodeVisible(Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

// The filter starts as FILTER_ACHIEVEMENTS, so SetFilter with that value does nothing on a new
// widget; the first fill needs a call to Refresh.
CAchievementListWidget::CAchievementListWidget()
    : CWidget(LAYOUT_FILE, false)
    , _player(nullptr)
    , _achievementsManager(nullptr)
    , _questsManager(nullptr)
    , _achievementCounter(0)
    , _achievementTotal(0)
    , _questCounter(0)
    , _questTotal(0)
    , _scrollStep(600.0f)
    , _filter(FILTER_ACHIEVEMENTS)
    , _listView(nullptr)
    , _template(nullptr)
    , _sliderUp(nullptr)
    , _sliderDown(nullptr)
{
}

// The tile records belong to _tiles, which holds plain pointers, so they are deleted by hand here
// and in Clear.
CAchievementListWidget::~CAchievementListWidget()
{
    for (SObjectiveTile* tile : _tiles)
        delete tile;
}

// Skills and items get the folder of their kind in front, so an item icon "Sword.png" becomes
// "Items/Gfx/Sword.png". Other award types return the name unchanged, so it must already be a full
// resource path.
std::string CAchievementListWidget::GetAwardIconFile(int awardType, const std::string& awardIcon)
{
    switch (awardType)
    {
    case AWARD_TYPE_COMBAT_SKILL:
    case AWARD_TYPE_PASSIVE_SKILL:
        return "Skills/Icons/" + awardIcon;
    case AWARD_TYPE_ITEM:
    {
        // An item without a picture of its own shows the shared one, here as in the bag (where
        // the art was not made at all, the asked name stays, for the missing picture to be named).
        const std::string path = "Items/Gfx/" + awardIcon;
        const char* const shared = "Items/Gfx/DefaultItem.png";
        FileUtils* files = FileUtils::getInstance();
        return files->isFileExist(path) || !files->isFileExist(shared) ? path : shared;
    }
    default:
        return awardIcon;
    }
}

void CAchievementListWidget::Init(Node* node)
{
    CWidget::Init(node);
    // A child that is absent or of another type leaves the pointer null; the methods below test
    // for that before using it.
    _listView = dynamic_cast<ui::ListView*>(GetChildByName("ListView"));
    _template = dynamic_cast<ui::Widget*>(GetChildByName("DefaultAchievement"));
    if (_listView)
    {
        _listView->setScrollBarEnabled(false);
        _listView->setGravity(static_cast<ui::ListView::Gravity>(ListGravity));
    }
    if (_template)
    {
        // The template is only a pattern to clone. Its clones copy the hidden state too, which is
        // why AppendTile turns each one visible.
        _template->setVisible(false);
        // Half a tile above and below, so the first and last tiles can reach the middle.
        const float half = _template->getContentSize().height / 2.0f;
        if (_listView)
        {
            _listView->setTopPadding(half);
            _listView->setBottomPadding(half);
        }
    }
}

void CAchievementListWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _sliderUp = RegisterChild<CButtonWidget>("SliderButtonUp", std::string());
    _sliderUp->_touchedEvent += new CWidgetDefaultCallback<CAchievementListWidget, &CAchievementListWidget::OnSliderButtonUp>(this);
    _sliderDown = RegisterChild<CButtonWidget>("SliderButtonDown", std::string());
    _sliderDown->_touchedEvent += new CWidgetDefaultCallback<CAchievementListWidget, &CAchievementListWidget::OnSliderButtonDown>(this);
}

// Choosing the current filter again keeps the tiles and their scroll position. A real change
// stores the filter first, because Refresh reads it to pick the manager.
void CAchievementListWidget::SetFilter(EFilterType filter)
{
    if (filter == _filter)
        return;
    _filter = filter;
    Refresh();
}

// Rebuilds the list and the counters from nothing. Only the active filter's pair is counted; the
// other pair stays at zero, as do both if the manager is null. With ten achievements, two of them
// internal and three of the other eight unlocked, the result is 3 of 8.
void CAchievementListWidget::Refresh()
{
    Clear();
    _achievementCounter = _achievementTotal = 0;
    _questCounter = _questTotal = 0;
    if (_filter == FILTER_ACHIEVEMENTS && _achievementsManager)
    {
        // Taken by reference because the tile stores the object's address; a copy would leave it
        // dangling after this pass. The manager's objects must also stay where they are for as
        // long as the tiles exist.
        for (CAchievement& achievement : _achievementsManager->GetObjects())
        {
            if (achievement.GetInternal())
                continue;
            ++_achievementTotal;
            if (achievement.GetUnlocked())
                ++_achievementCounter;
            AddAchievement(&achievement);
        }
    }
    else if (_filter == FILTER_QUESTS && _questsManager)
    {
        // The open quests first, so that the few still to do are not lost among the many done;
        // each group in the order of the story.
        for (const bool completed : {false, true})
            for (CQuest& quest : _questsManager->GetObjects())
            {
                // Each pass takes one group and skips quests not yet received. Received quests A
                // (done), B (open) and C (done) are listed as B, A, C and counted as 2 of 3.
                if (!quest.GetReceived() || quest.GetCompleted() != completed)
                    continue;
                ++_questTotal;
                if (completed)
                    ++_questCounter;
                AddQuest(&quest);
            }
    }
}

// Empties the view and the records together, so no tile outlives its place in the list. The
// counters keep their values here; Refresh resets them itself.
void CAchievementListWidget::Clear()
{
    if (_listView)
        _listView->removeAllItems();
    for (SObjectiveTile* tile : _tiles)
        delete tile;
    _tiles.clear();
}

// Returns null without a template, and the callers then add nothing. The clone is autoreleased by
// cocos2d-x and is retained by the list view once pushed, so fill and append the tile in the same
// pass.
SObjectiveTile* CAchievementListWidget::CreateTile(void* object)
{
    if (!_template)
        return nullptr;
    SObjectiveTile* tile = new SObjectiveTile;
    tile->object = object;
    tile->node = _template->clone();
    return tile;
}

void CAchievementListWidget::AppendTile(SObjectiveTile* tile)
{
    tile->node->setVisible(true);
    // From here on _tiles owns the record.
    _tiles.push_back(tile);
    if (_listView)
        _listView->pushBackCustomItem(tile->node);
}

// Searches only below this tile's node, since every clone carries the same child names. A missing
// label is skipped.
void CAchievementListWidget::SetTileText(SObjectiveTile* tile, const char* nodeName, const std::string& text)
{
    if (auto* label = dynamic_cast<ui::Text*>(GetChildByNameBFS(nodeName, tile->node)))
        label->setString(text);
}

// A secret achievement shows neither its title nor its progress. Otherwise the goal goes in before
// the counter: for 3 out of 10 the texts are "10", then "3".
void CAchievementListWidget::SetAchievementTexts(SObjectiveTile* tile, CAchievement* achievement)
{
    if (achievement->GetSecret())
    {
        SetTileText(tile, "Name", Localized("ACHIEVEMENT_SECRET"));
        SetTileText(tile, "Description", SecretDescription);
    }
    else
    {
        SetTileText(tile, "Name", Localized(achievement->GetTitle()));
        SetTileText(tile, "Description", LocalizedProgress(achievement->GetDescription(),
                                                           achievement->GetProgressGoal(),
                                                           achievement->GetProgressCounter()));
    }
}

void CAchievementListWidget::SetQuestTexts(SObjectiveTile* tile, CQuest* quest)
{
    SetTileText(tile, "Name", Localized(quest->GetTitle()));
    SetTileText(tile, "Description", Localized(quest->GetDescription()));
    SetTileText(tile, "StatusText", Localized(quest->GetCompleted() ? "QUEST_STATUS_COMPLETED" : "QUEST_STATUS_IN_PROGRESS"));
}

// An object that already has a tile is ignored. The counters are not touched here, so a direct
// call leaves them as the last Refresh set them. The filter must be FILTER_ACHIEVEMENTS, because
// RefreshText casts the stored pointer by it.
void CAchievementListWidget::AddAchievement(CAchievement* achievement)
{
    if (GetObjectiveTile(achievement))
        return;
    SObjectiveTile* tile = CreateTile(achievement);
    if (!tile)
        return;
    Node* icon = GetChildByNameBFS("AwardIcon", tile->node);
    Node* status = GetChildByNameBFS("StatusText", tile->node);
    SetAchievementTexts(tile, achievement);
    if (achievement->GetSecret())
    {
        // A secret keeps the template's picture and stays on the inactive background.
        SetNodeVisible(GetChildByNameBFS("BackgroundActive", tile->node), false);
    }
    else
    {
        if (auto* image = dynamic_cast<ui::ImageView*>(icon))
            image->loadTexture(GetAwardIconFile(achievement->GetAwardType(), achievement->GetAwardIcon()));
        SetNodeVisible(GetChildByNameBFS("BackgroundInactive", tile->node), false);
    }
    // For achievements the status label serves as the caption of the award; without an award both
    // caption and icon are hidden, for secret ones too.
    if (achievement->GetAwardType() != AWARD_TYPE_UNDEFINED)
    {
        SetTileText(tile, "StatusText", Localized("ACHIEVEMENT_AWARD"));
    }
    else
    {
        SetNodeVisible(status, false);
        SetNodeVisible(icon, false);
    }
    AppendTile(tile);
}

// Follows the same rules as AddAchievement, but needs FILTER_QUESTS. All quests use the active
// background and one shared icon.
void CAchievementListWidget::AddQuest(CQuest* quest)
{
    if (GetObjectiveTile(quest))
        return;
    SObjectiveTile* tile = CreateTile(quest);
    if (!tile)
        return;
    SetNodeVisible(GetChildByNameBFS("BackgroundInactive", tile->node), false);
    SetQuestTexts(tile, quest);
    Node* icon = GetChildByNameBFS("AwardIcon", tile->node);
    if (auto* image = dynamic_cast<ui::ImageView*>(icon))
        image->loadTexture(DefaultQuestIcon);
    // A quest still in progress shows its icon grey.
    if (icon && !quest->GetCompleted())
        ApplyGrayscaleShader(icon);
    AppendTile(tile);
}

// Compares addresses, not contents, so pass the same pointer the tile was made from.
SObjectiveTile* CAchievementListWidget::GetObjectiveTile(void* object)
{
    SObjectiveTile* found = nullptr;
    for (SObjectiveTile* tile : _tiles)
    {
        if (tile->object == object)
            found = tile;
    }
    return found;
}

// Writes the texts again on the existing tiles. Order, icons and greying stay as the last Refresh
// left them, so a quest completed since then changes its status text but not its place.
void CAchievementListWidget::RefreshText()
{
    for (SObjectiveTile* tile : _tiles)
    {
        if (_filter == FILTER_QUESTS)
        {
            SetQuestTexts(tile, static_cast<CQuest*>(tile->object));
            continue;
        }
        auto* achievement = static_cast<CAchievement*>(tile->object);
        SetAchievementTexts(tile, achievement);
        // A tile without an award gets the text as well, but its label was hidden on creation and
        // setting a string does not show it.
        if (!achievement->GetSecret())
            SetTileText(tile, "StatusText", Localized("ACHIEVEMENT_AWARD"));
    }
}

// The shade depends on the current scroll offset, so it has to be computed again whenever the list
// moves.
void CAchievementListWidget::RefreshColor()
{
    if (!_listView || !_template)
        return;
    const float innerY = _listView->getInnerContainerPosition().y;
    const float innerH = _listView->getInnerContainerSize().height;
    const float entryH = _template->getContentSize().height;
    // Without sizes there is no distance to grey by.
    if (innerH <= 0.0f || entryH <= 0.0f)
        return;
    for (SObjectiveTile* tile : _tiles)
    {
        const float posY = tile->node->getPositionY();
        // With entryH 200, innerH 2160, posY 1000 and innerY -600, the middle term is 4 * 0.0025 =
        // 0.01 and y is 399.99. The distance is then about 43.5 and the level 240. Full brightness
        // lies near y = 435, and the floor of 77 is reached at a distance of about 540.
        const float y = posY - (posY / entryH - 1.0f) * (DesignHeight / innerH / entryH) + innerY;
        const float distance = std::fabs(y * 1.2413f - DesignHeight / 2.0f);
        // Clamping before the truncation gives the same value and keeps the conversion in range.
        const float grey = std::min(255.0f, std::max(77.0f, 255.0f - 0.3296f * distance));
        const GLubyte level = static_cast<GLubyte>(static_cast<int>(grey));
        tile->node->setColor(Color3B(level, level, level));
    }
}

// Moves by one _scrollStep. The target is a percentage of the whole scroll range, not an offset,
// and any scroll still running is stopped before the new one starts.
void CAchievementListWidget::ScrollBy(bool up)
{
    if (!_listView)
        return;
    const float percent = CalculateScrollPercent(_listView, _scrollStep, up);
    _listView->stopOverallScroll();
    _listView->scrollToPercentVertical(percent, ScrollTime, true);
}

void CAchievementListWidget::ScrollUp()
{
    ScrollBy(true);
}

void CAchievementListWidget::ScrollDown()
{
    ScrollBy(false);
}

// The slider buttons run to the end of the list, unlike ScrollUp and ScrollDown, which move by one
// step.
void CAchievementListWidget::OnSliderButtonUp()
{
    if (_listView)
        _listView->scrollToTop(ScrollTime, true);
}

void CAchievementListWidget::OnSliderButtonDown()
{
    if (_listView)
        _listView->scrollToBottom(ScrollTime, true);
}
