#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetOrientation.h"

#include <string>

class CStatNumberWidget;

// The column of floating stat changes of one side. Numbers come from the side's floating-number
// queue: those pushed in one pass of it rise together, and each holds the queue from the end of
// that pass until its show nears its end, so the next ones follow at a steady pace. The column is the one that places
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
    // Holds the queue once for each number pushed since the last call: called when the pass that
    // pushed them ends, so that all of them came in.
    void HoldQueue();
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
    // The places of the numbers pushed in this pass, which do not hold the queue yet (a bit each).
    int _unheld = 0;
};
