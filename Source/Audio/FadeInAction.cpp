/*
 * Supplies the end level 1.0, which makes the shared fade rise.
 */
#include "Audio/FadeInAction.h"

CFadeInAction::CFadeInAction() : CLevelFadeAction(1.0f) {}

CFadeInAction* CFadeInAction::create(float duration, float* target)
{
    return CreateFade<CFadeInAction>(duration, target);
}
