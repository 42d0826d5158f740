/*
 * Plain forwards to the scene and its stats-change columns that test no pointer: the dispatcher
 * template checks the scene and the column before it calls them.
 */
#include "GUI/FloatingTextEventDispatcher.h"

#include "GUI/MainScene.h"
#include "GUI/Widgets/StatsChangeWidget.h"

bool PushFloatingNumber(CStatsChangeWidget* column, int value, const std::string& stat)
{
    return column->PushStat(value, stat);
}

void HoldFloatingNumbers(CStatsChangeWidget* column)
{
    column->HoldQueue();
}

// Serves as a template argument, so its signature must stay as the template declares it.
CStatsChangeWidget* PlayerNumberColumn(CMainScene* scene)
{
    return scene->GetPlayerStatsChangeWidget();
}

CStatsChangeWidget* EnemyNumberColumn(CMainScene* scene)
{
    return scene->GetEnemyStatsChangeWidget();
}
