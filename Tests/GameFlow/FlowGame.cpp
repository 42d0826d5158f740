/*
 * Runs the fixture's steps on the booted game. An event is dispatched from the head of the game
 * queue and then removed, the queue can be copied out for comparison, and the player is set at a
 * place found by name.
 */
#include "GameFlow/FlowGame.h"

namespace {

const ::testing::Environment* const FolderCleanup = ::testing::AddGlobalTestEnvironment(new CBootedGameCleanup());

} // namespace

void GameFlowTest::Handle(CGameEvent* event)
{
    GameQueue()->Front(event);
    _manager.DispatchEvent(event);
    // The handler may have locked the queue; the head leaves all the same, as after a pass.
    GameQueue()->Dequeue();
}

std::vector<SQueued> GameFlowTest::Queued()
{
    std::vector<SQueued> events;
    // The copies keep bare pointers, good only while the queue still holds the events.
    for (const CEventBase* event : EventsOf(GameQueue()))
        events.push_back({event->GetCurrentType(), event->deferred, event});
    return events;
}

std::vector<EEvent> GameFlowTest::QueuedTypes()
{
    std::vector<EEvent> types;
    for (const SQueued& queued : Queued())
        types.push_back(queued.type);
    return types;
}

void GameFlowTest::PlaceAt(const std::string& name)
{
    // Locations are asked first, then places, then merchants; the first match wins.
    CPlace* place = _manager.GetLocationsManager()->Get(name);
    if (place == nullptr)
        place = _manager.GetPlacesManager()->Get(name);
    if (place == nullptr)
        place = _manager.GetMerchantsManager()->Get(name);
    Player().SetCurrentLocation(place, true);
}
