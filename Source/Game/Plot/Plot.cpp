#include "Game/Plot/Plot.h"

// INTERIM bodies: the story's reactions are written with the story.
void CPlot::OnEncounterStart(const std::string&, bool) {}
void CPlot::OnPlayerTurnStart() {}
void CPlot::OnEnemySkillUsed() {}
void CPlot::OnCombatSkillUsed(const std::string&) {}
void CPlot::OnCombatSkillFizzled(const std::string&) {}
void CPlot::OnCombatSkillSlotLocked(int) {}
void CPlot::OnCombatWon(const std::string&) {}
void CPlot::OnCombatLost(const std::string&) {}

bool CPlot::OnEnemyDefeated(const std::string&)
{
    return false;
}

bool CPlot::OnPlayerDefeated(const std::string&)
{
    return false;
}
