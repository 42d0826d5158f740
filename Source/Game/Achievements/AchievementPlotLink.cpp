/*
 * Routes chapter queries and unlock notices for a plot through two static function slots, which
 * stay null until Install fills both.
 */
#include "Game/Achievements/AchievementPlotLink.h"

CAchievementPlotLink::GetChapterFunction CAchievementPlotLink::_getChapter = nullptr;
CAchievementPlotLink::OnAchievementUnlockedFunction CAchievementPlotLink::_onAchievementUnlocked = nullptr;

void CAchievementPlotLink::Install(GetChapterFunction getChapter, OnAchievementUnlockedFunction onAchievementUnlocked)
{
    _getChapter = getChapter;
    _onAchievementUnlocked = onAchievementUnlocked;
}

int CAchievementPlotLink::GetChapter(CPlot* plot)
{
    // A null plot or an uninstalled function gives -1.
    return plot && _getChapter ? _getChapter(*plot) : -1;
}

void CAchievementPlotLink::OnAchievementUnlocked(CPlot* plot)
{
    // In the same cases the notice is dropped, not kept for a later Install.
    if (plot && _onAchievementUnlocked)
        _onAchievementUnlocked(*plot);
}
