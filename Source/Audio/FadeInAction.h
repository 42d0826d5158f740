#pragma once

#include "Audio/LevelFadeAction.h"

// Raises a level to 1.0 over its duration; the audio system fades music in with it.
class CFadeInAction : public CLevelFadeAction
{
public:
    static CFadeInAction* create(float duration, float* target);

private:
    friend class CLevelFadeAction;
    CFadeInAction();
};
