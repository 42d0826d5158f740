#include "GUI/FloatingTextEventDispatcher.h"

#include "GUI/MainScene.h"
#include "GUI/Widgets/StatsChangeWidget.h"

void PushFloatingNumber(CStatsChangeWidget* column, int value, const std::string& stat)
{
    column->PushStat(value, stat);
}

CStatsChangeWidget* PlayerNumberColumn(CMainScene* scene)
{
    return scene->GetPlayerStatsChangeWidget();
}

CStatsChangeWidget* EnemyNumberColumn(CMainScene* scene)
{
    return scene->GetEnemyStatsChangeWidget();
}
