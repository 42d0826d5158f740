/*
 * Drives a screen on which one list shows either achievements or quests. The list holds the
 * current filter; this class keeps no copy and reads it back whenever it redraws. A tap on a
 * filter button goes through OnFilter, which changes the list's filter and then redraws the
 * highlights, labels and counter from it. RegisterChildren must run before the managers or the
 * player are handed over and before the screen is shown, because those calls use the list without
 * a check.
 */
#include "GUI/Widgets/AchievementsWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/FilterHighlightWidget.h"
#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

#include <string>

using namespace cocos2d;

const char* const CAchievementsWidget::LAYOUT_FILE = "Widgets/AchievementsWidget/AchievementsWidget.csb";

namespace
{
// A label is null when the layout's node is not a ui::Text, since Init finds it with dynamic_cast;
// such a label is skipped here instead of being dereferenced.
void SetLocalized(ui::Text* text, const char* key)
{
    if (text)
        text->setString(CLocalizationSystem::GetInstance()->Get(key));
}
} // namespace

CAchievementsWidget::CAchievementsWidget()
    : CWidget(LAYOUT_FILE, false)
    , _list(nullptr)
    , _counterLabel(nullptr)
    , _filterMainLabel(nullptr)
    , _filterLabel(nullptr)
    , _achievementsButton(nullptr)
    , _questsButton(nullptr)
    , _achievementsHighlight(nullptr)
    , _questsHighlight(nullptr)
    , _achievementsManager(nullptr)
    , _questsManager(nullptr)
    , _player(nullptr)
{
}

void CAchievementsWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _list = RegisterChild<CAchievementListWidget>("AchievementList");
    _achievementsButton = RegisterChild<CButtonWidget>("FilterAchievements", std::string());
    _achievementsButton->_touchedEvent += new CWidgetDefaultCallback<CAchievementsWidget, &CAchievementsWidget::OnAchievementsFilter>(this);
    _questsButton = RegisterChild<CButtonWidget>("FilterQuests", std::string());
    _questsButton->_touchedEvent += new CWidgetDefaultCallback<CAchievementsWidget, &CAchievementsWidget::OnQuestsFilter>(this);
    _achievementsHighlight = RegisterChild<CFilterHighlightWidget>("HighlightAchievements");
    _questsHighlight = RegisterChild<CFilterHighlightWidget>("HighlightQuests");
}

void CAchievementsWidget::Init(Node* node)
{
    CWidget::Init(node);
    _counterLabel = dynamic_cast<ui::Text*>(GetChildByName("CounterLabel"));
    _filterLabel = dynamic_cast<ui::Text*>(GetChildByName("FilterLabel"));
    _filterMainLabel = dynamic_cast<ui::Text*>(GetChildByName("FilterMainLabel"));
    SetLocalized(_filterMainLabel, "ACHIEVEMENT_PANEL_FILTER_LABEL");
}

void CAchievementsWidget::InitAchievementsManager(CAchievementsManager* manager)
{
    _achievementsManager = manager;
    _list->InitAchievementsManager(manager);
}

void CAchievementsWidget::InitQuestsManager(CQuestsManager* manager)
{
    _questsManager = manager;
    _list->InitQuestsManager(manager);
}

void CAchievementsWidget::SetPlayer(CPlayer* player)
{
    _player = player;
    _list->SetPlayer(player);
}

void CAchievementsWidget::Show()
{
    CWidget::Show();
    SetLocalized(_filterLabel, "ACHIEVEMENT_PANEL_FILTER_ACHIEVEMENTS");
    // The filter survives hiding: the screen reopens on the one it was left on.
    _list->Refresh();
    // The list may have been left on quests, so the highlights and texts are taken from its filter
    // again at each opening.
    RefreshHighlight();
    RefreshText();
}

bool CAchievementsWidget::IsActive()
{
    return IsVisible();
}

void CAchievementsWidget::OnMouseScrolled(EScrollDirection direction)
{
    // Any other direction leaves the list where it is.
    if (direction == SCROLL_UP)
        _list->ScrollUp();
    else if (direction == SCROLL_DOWN)
        _list->ScrollDown();
}

void CAchievementsWidget::OnFilter(CAchievementListWidget::EFilterType filter)
{
    // The filter has to change first: both refreshes read it back from the list and would
    // otherwise draw the previous choice.
    _list->SetFilter(filter);
    RefreshHighlight();
    RefreshText();
}

void CAchievementsWidget::OnAchievementsFilter()
{
    OnFilter(CAchievementListWidget::FILTER_ACHIEVEMENTS);
}

void CAchievementsWidget::OnQuestsFilter()
{
    OnFilter(CAchievementListWidget::FILTER_QUESTS);
}

void CAchievementsWidget::RefreshHighlight()
{
    const CAchievementListWidget::EFilterType filter = _list->GetFilter();
    struct SHighlight
    {
        CFilterHighlightWidget* highlight;
        CAchievementListWidget::EFilterType filter;
    };
    const SHighlight highlights[] = {
        {_achievementsHighlight, CAchievementListWidget::FILTER_ACHIEVEMENTS},
        {_questsHighlight, CAchievementListWidget::FILTER_QUESTS},
    };
    // Both highlights are set on every pass, so a switch from achievements to quests turns the
    // first off and the second on without knowing what was shown before. A filter that is not in
    // the table turns both off.
    for (const SHighlight& entry : highlights)
    {
        if (entry.filter == filter)
            entry.highlight->Enable();
        else
            entry.highlight->Disable();
    }
}

void CAchievementsWidget::RefreshText()
{
    SetLocalized(_filterMainLabel, "ACHIEVEMENT_PANEL_FILTER_LABEL");
    const CAchievementListWidget::EFilterType filter = _list->GetFilter();
    if (filter == CAchievementListWidget::FILTER_ACHIEVEMENTS)
        SetLocalized(_filterLabel, "ACHIEVEMENT_PANEL_FILTER_ACHIEVEMENTS");
    else if (filter == CAchievementListWidget::FILTER_QUESTS)
        SetLocalized(_filterLabel, "ACHIEVEMENT_PANEL_FILTER_QUESTS");
    // Both strings are set by now, so the line is laid out for the text that will be seen; another
    // filter or language can change its width.
    CentreOnOneLine(_filterMainLabel, _filterLabel);
    _list->RefreshText();
    UpdateCounter(filter);
}

void CAchievementsWidget::UpdateCounter(CAchievementListWidget::EFilterType filter)
{
    const char* key = "";
    uint32_t counter = 0;
    uint32_t total = 0;
    if (filter == CAchievementListWidget::FILTER_ACHIEVEMENTS)
    {
        key = "ACHIEVEMENT_PANEL_EARNED";
        counter = _list->GetAchievementCounter();
        total = _list->GetAchievementCounterMax();
    }
    else if (filter == CAchievementListWidget::FILTER_QUESTS)
    {
        key = "ACHIEVEMENT_PANEL_COMPLETED";
        counter = _list->GetQuestCounter();
        total = _list->GetQuestCounterMax();
    }
    // The numbers go into the localized text as strings, the reached count first: with 3 of 40
    // achievements earned, Get receives "3" and then "40".
    if (_counterLabel)
        _counterLabel->setString(CLocalizationSystem::GetInstance()->Get(key, std::to_string(counter), std::to_string(total)));
}
