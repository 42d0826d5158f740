#pragma once

#include "Game/Dialogue.h"
#include "Scripting/GameObjectsManager.h"

// The dialogues, one object per script.
class CDialoguesManager : public CGameObjectsManager<CDialogue>
{
};
