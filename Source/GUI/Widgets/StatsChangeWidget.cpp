#include "GUI/Widgets/StatsChangeWidget.h"

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/Widgets/StatNumberWidget.h"

#include <cstdio>
#include <string>

namespace {

std::string LayoutFor(EWidgetOrientation orientation)
{
    switch (orientation)
    {
    case WIDGET_ORIENTATION_LEFT:
        return "Combat/Stats/StatsChangeWidgetLeft.csb";
    case WIDGET_ORIENTATION_RIGHT:
        return "Combat/Stats/StatsChangeWidgetRight.csb";
    default:
        std::printf("ERROR: Invalid Stats Change Widget Orientation");
        return std::string();
    }
}

// The floating-number queue of a side; null for a side that has none.
CEventSystemBase* QueueOf(EWidgetOrientation orientation)
{
    switch (orientation)
    {
    case WIDGET_ORIENTATION_LEFT:
        return CEventSystem<CLeftTextEventSystem>::GetInstance();
    case WIDGET_ORIENTATION_RIGHT:
        return CEventSystem<CRightTextEventSystem>::GetInstance();
    default:
        return nullptr;
    }
}

} // namespace

CStatsChangeWidget::CStatsChangeWidget(EWidgetOrientation orientation)
    : CWidget(LayoutFor(orientation), false)
    , _orientation(orientation)
    , _numbers{nullptr, nullptr, nullptr}
    , _last(NUMBER_COUNT - 1)
{
}

void CStatsChangeWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    for (int i = 0; i < NUMBER_COUNT; ++i)
    {
        _numbers[i] = RegisterChild<CStatNumberWidget>("Stat" + std::to_string(i), _orientation);
        _numbers[i]->_nearingEndEvent +=
            new CWidgetDefaultCallback<CStatsChangeWidget, &CStatsChangeWidget::UnlockQueue>(this);
    }
}

CStatNumberWidget* CStatsChangeWidget::GetNumber(int index) const
{
    return index >= 0 && index < NUMBER_COUNT ? _numbers[index] : nullptr;
}

CStatNumberWidget* CStatsChangeWidget::GetFreeWidget()
{
    // The places are taken in turn, top to bottom and round again: a number rises towards the
    // place above its own, so the first free place could be the one the number before is still
    // rising through (a '+1' over a '-5'). When the next place's number is still finishing, the
    // value waits in its queue.
    CStatNumberWidget* next = _numbers[(_last + 1) % NUMBER_COUNT];
    return next != nullptr && !next->IsInUse() ? next : nullptr;
}

void CStatsChangeWidget::LockQueue()
{
    if (CEventSystemBase* queue = QueueOf(_orientation))
        queue->Lock();
}

void CStatsChangeWidget::UnlockQueue()
{
    if (CEventSystemBase* queue = QueueOf(_orientation))
        queue->Unlock();
}

bool CStatsChangeWidget::PushStat(int value, const std::string& stat)
{
    if (value == 0)
        return true;
    CStatNumberWidget* number = GetFreeWidget();
    if (number == nullptr)
        return false;
    LockQueue();
    _last = (_last + 1) % NUMBER_COUNT;
    number->Set(value, stat);
    number->Show();
    return true;
}
