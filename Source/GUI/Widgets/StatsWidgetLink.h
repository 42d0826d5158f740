#pragma once

// Gives the actors their calls into the stats displays (CActor::InitStatsWidgetLink): the game
// layer sits below the interface and cannot call CStatsWidget itself. Called once at start-up,
// before the first fight.
void InstallStatsWidgetLink();
