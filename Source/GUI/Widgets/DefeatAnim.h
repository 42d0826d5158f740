/*
 * The defeat variant of the encounter result animation, with a jingle when shown.
 */
#pragma once

#include "GUI/Widgets/EncounterResultAnim.h"

// The player is beaten.
class CDefeatAnim : public CEncounterResultAnim
{
public:
    CDefeatAnim();

    void OnShow() override;

    static const char* const LAYOUT_FILE;
    static const char* const JINGLE;
};
