/*
 * Sets a quest's flag first and then runs the hook, which saves the quest's chunk.
 */
#include "Game/Quest.h"

GALDMERE_LUA_SAVED_BINDING_DEFINITIONS(CQuest, GALDMERE_QUEST_BINDING)

void CQuest::Receive()
{
    SetReceived(true);
    OnReceive();
}

void CQuest::Complete()
{
    SetCompleted(true);
    OnComplete();
}

void CQuest::OnReceive()
{
    SaveDataChunk();
}

void CQuest::OnComplete()
{
    SaveDataChunk();
}
