/*
 * Supplies the end level 0.0, which makes the shared fade fall.
 */
#include "Audio/FadeOutAction.h"

CFadeOutAction::CFadeOutAction() : CLevelFadeAction(0.0f) {}

CFadeOutAction* CFadeOutAction::create(float duration, float* target)
{
    return CreateFade<CFadeOutAction>(duration, target);
}
