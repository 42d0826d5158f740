#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetOrientation.h"

#include <string>

class CStatNumberWidget;

// The column of floating stat changes of one side. Numbers come one at a time from the side's
// floating-number queue; each holds that queue from its push until its show nears its end, so
// the numbers of a side follow each other at a steady pace. The column is the one that places
// them: each takes the place after the last one's, so that a number never starts in the place the
// one before it is still rising through.
class CStatsChangeWidget : public CWidget
{
public:
    static constexpr int NUMBER_COUNT = 3;

    explicit CStatsChangeWidget(EWidgetOrientation orientation);

    void RegisterChildren() override;

    // True when the value was consumed (shown, or zero); false when the number whose turn it is
    // is not free yet.
    bool PushStat(int value, const std::string& stat);
    EWidgetOrientation GetOrientation() const { return _orientation; }
    void LockQueue();
    void UnlockQueue();
    CStatNumberWidget* GetFreeWidget();
    CStatNumberWidget* GetNumber(int index) const;

private:
    EWidgetOrientation _orientation;
    CStatNumberWidget* _numbers[NUMBER_COUNT];
    // The number shown last; the next value goes to the one after it.
    int _last;
};
