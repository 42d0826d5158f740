#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"

class CButtonWidget;

// The small button beside a draggable slot that asks for the item info popup.
class CItemTooltipWidget : public CWidget
{
public:
    CItemTooltipWidget();

    void RegisterChildren() override;

    void OnButtonTouched(CWidget* widget);
    CButtonWidget* GetButton() const { return _button; }

    // Fired when the button's click completes.
    CWidgetEvent _buttonEvent;

    static const char* const LAYOUT_FILE;
    static const char* const BUTTON_FILE;

protected:
    CButtonWidget* _button;
};
