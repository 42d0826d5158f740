/*
 * Shows the ambush defeat animation and plays the loss jingle at each OnShow; the base class
 * receives the layout and particle names.
 */
#include "GUI/Widgets/AmbushDefeatAnim.h"

#include "Audio/AudioSystem.h"

const char* const CAmbushDefeatAnim::LAYOUT_FILE = "Widgets/DefeatByAmbushPopupNode.csb";
const char* const CAmbushDefeatAnim::JINGLE = "JingleLoss.ogg";

CAmbushDefeatAnim::CAmbushDefeatAnim()
    : CEncounterResultAnim(LAYOUT_FILE, "CDEFEAT_AMBUSH", "PlayerDefeatedParticle1", "PlayerDefeatedParticle2")
{
}

void CAmbushDefeatAnim::OnShow()
{
    CEncounterResultAnim::OnShow();
    CAudioSystem::PlayEffect(JINGLE);
}
