#pragma once

#include "GUI/Widgets/EncounterResultAnim.h"

// The player falls to an ambush.
class CAmbushDefeatAnim : public CEncounterResultAnim
{
public:
    CAmbushDefeatAnim();

    void OnShow() override;

    static const char* const LAYOUT_FILE;
    static const char* const JINGLE;
};
