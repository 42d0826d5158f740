/*
 * Hands the name "Quests" to the base that manages the CQuest objects.
 */
#include "Game/QuestsManager.h"

CQuestsManager::CQuestsManager()
    : CSaveDataObjectsManager<CQuest>("Quests")
{
}
