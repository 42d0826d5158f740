/*
 * Declares the encounter result animation for a win, with its own jingle.
 */
#pragma once

#include "GUI/Widgets/EncounterResultAnim.h"

// The enemy is beaten.
class CVictoryAnim : public CEncounterResultAnim
{
public:
    CVictoryAnim();

    void OnShow() override;

    static const char* const LAYOUT_FILE;
    static const char* const JINGLE;
};
