#pragma once

class CWidget;

// Implemented, next to CWidget, by a widget that owns sliders as children.
class ISliderWidgetUser
{
public:
    virtual void OnSliderMoved(CWidget* slider) = 0;

protected:
    // Never deleted through this interface.
    ~ISliderWidgetUser() = default;
};
