#pragma once

#include "GUI/Widgets/WidgetCallback.h"

#include <vector>

class CWidget;

// An ordered list of callbacks that owns them. Buttons move lists between
// events with GetCallbacks/SetCallbacks, which copy pointers only.
class CWidgetEvent
{
public:
    CWidgetEvent() = default;
    ~CWidgetEvent();
    // Owning raw pointers: a copy would delete every callback twice.
    CWidgetEvent(const CWidgetEvent&) = delete;
    CWidgetEvent& operator=(const CWidgetEvent&) = delete;

    // The event owns the callback from now on; the same pointer may be added twice.
    void RegisterCallback(IWidgetCallback* callback);
    CWidgetEvent& operator+=(IWidgetCallback* callback);
    // Removes the first entry equal to the pointer and hands ownership back (not deleted).
    void UnregisterCallback(IWidgetCallback* callback);
    CWidgetEvent& operator-=(IWidgetCallback* callback);

    // Calls every callback in order; the list is read again at every step, so
    // callbacks may add or remove entries while it runs.
    void Trigger(CWidget* widget);
    void operator()(CWidget* widget);

    bool IsEmpty() const { return _callbacks.empty(); }
    const std::vector<IWidgetCallback*>& GetCallbacks() const { return _callbacks; }
    // Replaces the list with a copy; nothing is deleted.
    void SetCallbacks(const std::vector<IWidgetCallback*>& callbacks);
    // Deletes every callback and empties the list.
    void Clear();

private:
    std::vector<IWidgetCallback*> _callbacks;
};
