#pragma once

#include "Events/EventDispatcher.h"
#include "Events/EventList.h"
#include "Events/FloatingTextEvents.h"

#include <string>

class CMainScene;
class CStatsChangeWidget;

// Out of line, so that the dispatchers' header needs neither the scene nor the column.
bool PushFloatingNumber(CStatsChangeWidget* column, int value, const std::string& stat);
void HoldFloatingNumbers(CStatsChangeWidget* column);
CStatsChangeWidget* PlayerNumberColumn(CMainScene* scene);
CStatsChangeWidget* EnemyNumberColumn(CMainScene* scene);

// Hands one side's floating numbers to that side's stats-change column while a fight runs: those
// queued together (one exchange's changes) rise together, and the next ones wait until they near
// their end. The two sides differ only in their queue, their event and their column.
template <class TGroup, class TEventList, CStatsChangeWidget* (*Column)(CMainScene*)>
class CFloatingTextEventDispatcher : public CEventDispatcher<TGroup>
{
public:
    bool DispatchEvent(const TGroup* event) override { return DispatchToHandler(*this, event, TEventList{}); }

    void InitMainScene(CMainScene* mainScene) { _mainScene = mainScene; }
    // The number queues are never paused; only their lock paces the numbers. The frame time is
    // not used.
    void Update(float)
    {
        RunEventPass(*this, false);
        if (CStatsChangeWidget* column = _mainScene ? Column(_mainScene) : nullptr)
            HoldFloatingNumbers(column);
    }

    // A number with no free place waits at the head for one: dropped, the change the log tells (a
    // killing blow's) would never float.
    template <class TEvent>
    bool ProcessEvent(const TEvent* event)
    {
        CStatsChangeWidget* column = _mainScene ? Column(_mainScene) : nullptr;
        return column == nullptr || PushFloatingNumber(column, event->Value, event->Stat);
    }

private:
    CMainScene* _mainScene = nullptr;
};
