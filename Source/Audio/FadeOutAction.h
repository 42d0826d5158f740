#pragma once

#include "Audio/LevelFadeAction.h"

// Lowers a level to 0.0 over its duration; the audio system fades music and ambience out with it.
class CFadeOutAction : public CLevelFadeAction
{
public:
    static CFadeOutAction* create(float duration, float* target);

private:
    friend class CLevelFadeAction;
    CFadeOutAction();
};
