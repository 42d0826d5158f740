#include "GUI/Widgets/WidgetEvent.h"

#include <algorithm>

CWidgetEvent::~CWidgetEvent()
{
    Clear();
}

void CWidgetEvent::RegisterCallback(IWidgetCallback* callback)
{
    _callbacks.push_back(callback);
}

CWidgetEvent& CWidgetEvent::operator+=(IWidgetCallback* callback)
{
    RegisterCallback(callback);
    return *this;
}

void CWidgetEvent::UnregisterCallback(IWidgetCallback* callback)
{
    auto found = std::find(_callbacks.begin(), _callbacks.end(), callback);
    if (found != _callbacks.end())
        _callbacks.erase(found);
}

CWidgetEvent& CWidgetEvent::operator-=(IWidgetCallback* callback)
{
    UnregisterCallback(callback);
    return *this;
}

void CWidgetEvent::Trigger(CWidget* widget)
{
    // By position, re-reading the size each step: callbacks may change the list.
    for (size_t i = 0; i < _callbacks.size(); ++i)
        _callbacks[i]->Execute(widget);
}

void CWidgetEvent::operator()(CWidget* widget)
{
    Trigger(widget);
}

void CWidgetEvent::SetCallbacks(const std::vector<IWidgetCallback*>& callbacks)
{
    _callbacks = callbacks;
}

void CWidgetEvent::Clear()
{
    // Detach first so that a destructor reaching back into the event sees it empty.
    std::vector<IWidgetCallback*> callbacks;
    callbacks.swap(_callbacks);
    // A pointer registered twice is still one object.
    std::sort(callbacks.begin(), callbacks.end());
    callbacks.erase(std::unique(callbacks.begin(), callbacks.end()), callbacks.end());
    for (IWidgetCallback* callback : callbacks)
        delete callback;
}
