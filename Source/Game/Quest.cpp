#include "Game/Quest.h"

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
