/*
 * Gives the shared encounter result animation its victory layout and particle names, and plays a
 * jingle when it starts to show.
 */
#include "GUI/Widgets/VictoryAnim.h"

#include "Audio/AudioSystem.h"

const char* const CVictoryAnim::LAYOUT_FILE = "Widgets/VictoryText.csb";
const char* const CVictoryAnim::JINGLE = "JingleVictory.ogg";

CVictoryAnim::CVictoryAnim()
    : CEncounterResultAnim(LAYOUT_FILE, "CVICTORY", "EnemyDefeatedParticle1", "EnemyDefeatedParticle2")
{
}

void CVictoryAnim::OnShow()
{
    CEncounterResultAnim::OnShow();
    CAudioSystem::PlayEffect(JINGLE);
}
