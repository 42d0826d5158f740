#pragma once

#include <string>

#include "Scripting/LuaBinding.h"

// The script binding of the chaptered story (script class "Plot"). One line per method, property or
// called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_PLOT_BINDING(METHOD, PROPERTY, HOOK)

class CPlot : public CLuaObject
{
    GALDMERE_LUA_BINDING(CPlot, CLuaObject, "Plot", GALDMERE_PLOT_BINDING)

public:
    // INTERIM story reactions to a fight, until the story is built: none reacts and none takes
    // over (the two bool hooks return false, so the fight finishes itself).
    void OnEncounterStart(const std::string& enemyName, bool formidable);
    void OnPlayerTurnStart();
    void OnEnemySkillUsed();
    void OnCombatSkillUsed(const std::string& skillName);
    void OnCombatSkillFizzled(const std::string& skillName);
    void OnCombatSkillSlotLocked(int slot);
    void OnCombatWon(const std::string& enemyName);
    void OnCombatLost(const std::string& enemyName);
    bool OnEnemyDefeated(const std::string& enemyName);
    bool OnPlayerDefeated(const std::string& enemyName);
};
