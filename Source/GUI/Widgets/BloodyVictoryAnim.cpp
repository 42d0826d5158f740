/*
 * Shows the bloody victory animation through the shared encounter result base, which gets its
 * layout and particle names, and plays the victory jingle at each OnShow.
 */
#include "GUI/Widgets/BloodyVictoryAnim.h"

#include "Audio/AudioSystem.h"

const char* const CBloodyVictoryAnim::LAYOUT_FILE = "Widgets/BloodyVictoryPopupNode.csb";
const char* const CBloodyVictoryAnim::JINGLE = "JingleVictory.ogg";

CBloodyVictoryAnim::CBloodyVictoryAnim()
    : CEncounterResultAnim(LAYOUT_FILE, "CVICTORY_BLOODY", "EnemyDefeatedParticle1", "EnemyDefeatedParticle2")
{
}

void CBloodyVictoryAnim::OnShow()
{
    CEncounterResultAnim::OnShow();
    CAudioSystem::PlayEffect(JINGLE);
}
