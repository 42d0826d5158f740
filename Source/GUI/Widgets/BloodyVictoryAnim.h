#pragma once

#include "GUI/Widgets/EncounterResultAnim.h"

// The enemy is beaten at the cost of the player's life.
class CBloodyVictoryAnim : public CEncounterResultAnim
{
public:
    CBloodyVictoryAnim();

    void OnShow() override;

    static const char* const LAYOUT_FILE;
    static const char* const JINGLE;
};
