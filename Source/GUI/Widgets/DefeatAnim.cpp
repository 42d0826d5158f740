/*
 * Supplies the defeat layout and its two particle names to the shared result animation, and adds
 * the loss jingle on show.
 */
#include "GUI/Widgets/DefeatAnim.h"

#include "Audio/AudioSystem.h"

const char* const CDefeatAnim::LAYOUT_FILE = "Widgets/DefeatText.csb";
const char* const CDefeatAnim::JINGLE = "JingleLoss.ogg";

CDefeatAnim::CDefeatAnim()
    : CEncounterResultAnim(LAYOUT_FILE, "CDEFEAT", "PlayerDefeatedParticle1", "PlayerDefeatedParticle2")
{
}

void CDefeatAnim::OnShow()
{
    CEncounterResultAnim::OnShow();
    CAudioSystem::PlayEffect(JINGLE);
}
