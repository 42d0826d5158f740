#pragma once

#include "Events/EventDispatcher.h"
#include "Events/EventList.h"
#include "Events/FloatingTextEvents.h"

#include <string>

class CMainScene;
class CStatsChangeWidget;

// Out of line, so that the dispatchers' header needs neither the scene nor the column.
void PushFloatingNumber(CStatsChangeWidget* column, int value, const std::string& stat);
CStatsChangeWidget* PlayerNumberColumn(CMainScene* scene);
CStatsChangeWidget* EnemyNumberColumn(CMainScene* scene);

// Hands one side's floating numbers, one after another, to that side's stats-change column while a
// fight runs. The two sides differ only in their queue, their event and their column.
template <class TGroup, class TEventList, CStatsChangeWidget* (*Column)(CMainScene*)>
class CFloatingTextEventDispatcher : public CEventDispatcher<TGroup>
{
public:
    bool DispatchEvent(const TGroup* event) override { return DispatchToHandler(*this, event, TEventList{}); }

    void InitMainScene(CMainScene* mainScene) { _mainScene = mainScene; }
    // The number queues are never paused; only their lock paces the numbers. The frame time is
    // not used.
    void Update(float) { RunEventPass(*this, false); }

    // The number leaves the queue whatever the column did with it: a number with no free widget is
    // dropped rather than holding up the fight.
    template <class TEvent>
    bool ProcessEvent(const TEvent* event)
    {
        if (CStatsChangeWidget* column = _mainScene ? Column(_mainScene) : nullptr)
            PushFloatingNumber(column, event->Value, event->Stat);
        return true;
    }

private:
    CMainScene* _mainScene = nullptr;
};
