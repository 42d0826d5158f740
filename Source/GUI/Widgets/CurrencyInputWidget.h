#pragma once

#include "GUI/Widgets/SliderWidgetUser.h"
#include "GUI/Widgets/Widget.h"

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CButtonWidget;
class CCoinSlotWidget;
class CSliderWidget;

// The popup in which the player picks an amount of money with a slider, shown split into copper,
// silver and gold. It edits an integer its caller owns: accept writes the amount there, cancel
// leaves it alone. Not modal: the screen under it stays in charge.
class CCurrencyInputWidget : public CWidget, public ISliderWidgetUser
{
public:
    static const char* const LAYOUT_FILE;

    CCurrencyInputWidget();

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;
    void OnSliderMoved(CWidget* slider) override;

    using CWidget::Show;
    // Edits *target, starting from value, up to maximum.
    void Show(int* target, int value, int maximum);
    // The text comes localised.
    void SetHeader(const std::string& text);
    void RefreshValue();
    void OnAccept();
    void OnCancel();

    int GetValue() const { return _value; }
    CSliderWidget* GetSlider() const { return _slider; }
    CButtonWidget* GetAcceptButton() const { return _acceptButton; }
    CButtonWidget* GetCancelButton() const { return _cancelButton; }
    CCoinSlotWidget* GetCopperSlot() const { return _copperSlot; }
    CCoinSlotWidget* GetSilverSlot() const { return _silverSlot; }
    CCoinSlotWidget* GetGoldSlot() const { return _goldSlot; }
    cocos2d::ui::Text* GetHeader() const { return _header; }

private:
    int* _target;
    // Written by the slider as it moves.
    int _value;
    CCoinSlotWidget* _copperSlot;
    CCoinSlotWidget* _silverSlot;
    CCoinSlotWidget* _goldSlot;
    CSliderWidget* _slider;
    CButtonWidget* _acceptButton;
    CButtonWidget* _cancelButton;
    cocos2d::ui::Text* _header;
};
