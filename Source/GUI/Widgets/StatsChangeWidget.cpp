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
    for (CStatNumberWidget* number : _numbers)
    {
        if (number != nullptr && !number->IsInUse())
            return number;
    }
    return nullptr;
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
    number->Set(value, stat);
    number->Show();
    return true;
}
