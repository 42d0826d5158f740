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
    // rising through (a '+1' over a '-5'). When the next place's number is still rising, or the
    // one below it still rises into it (but for one pushed with it, which rises beside it), the
    // value waits in its queue. A number past the nearing of its end has had its time: a later
    // turn's change does not wait behind its fade (the killing blow's came under the result popup).
    const int place = (_last + 1) % NUMBER_COUNT;
    CStatNumberWidget* next = _numbers[place];
    CStatNumberWidget* below = place + 1 < NUMBER_COUNT ? _numbers[place + 1] : nullptr;
    const bool risingInto = below != nullptr && below->IsInUse() && !below->IsFinishing() &&
                            (_unheld & (1 << (place + 1))) == 0;
    return next != nullptr && (!next->IsInUse() || next->IsFinishing()) && !risingInto ? next : nullptr;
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
    _last = (_last + 1) % NUMBER_COUNT;
    // What still fades in the place, or rises into it from below, goes now.
    CStatNumberWidget* below = _last + 1 < NUMBER_COUNT ? _numbers[_last + 1] : nullptr;
    if (number->IsInUse())
        number->GiveWay();
    if (below != nullptr && below->IsFinishing() && (_unheld & (1 << (_last + 1))) == 0)
        below->GiveWay();
    _unheld |= 1 << _last;
    number->Set(value, stat);
    number->Show();
    return true;
}

void CStatsChangeWidget::HoldQueue()
{
    for (int index = 0; index < NUMBER_COUNT; ++index)
        if (_unheld & (1 << index))
            LockQueue();
    _unheld = 0;
}
