#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>
#include <vector>

class CButtonWidget;

// A modal panel with one localised text. In answer mode its accept and cancel
// buttons close it and leave the answer in GetResult; in touch mode the
// buttons are hidden and a tap closes it, or first pages through further texts.
class CTextPopupWidget : public CWidget
{
public:
    static constexpr int RESULT_ACCEPT = 0;
    static constexpr int RESULT_CANCEL = 1;

    CTextPopupWidget();
    ~CTextPopupWidget() override;

    void Init(cocos2d::Node* node) override;
    void Hide() override;
    void RegisterChildren() override;

    // The plain show stays callable beside the one with a text.
    using CWidget::Show;
    void Show(const std::string& key, bool touchMode);
    // A touch-mode popup that shows the further texts one per tap before closing.
    void ShowWithExtra(const std::string& key, const std::vector<std::string>& extraKeys);
    // 0 after accept, 1 after cancel; 1 before any answer.
    int GetResult() const { return _result; }
    // Puts the localised key on the label, shrinking the font when it overflows the box.
    void SetText(const std::string& key);

    void OnAccept();
    void OnCancel();
    void OnTouch();

    cocos2d::Label* GetLabel() const { return _label; }
    CButtonWidget* GetAcceptButton() const { return _acceptButton; }
    CButtonWidget* GetCancelButton() const { return _cancelButton; }
    float GetBaseFontSize() const { return _baseFontSize; }
    int GetBaseLineCount() const { return _baseLineCount; }

    static const char* const LAYOUT_FILE;

protected:
    // Takes the tap callback out of the touched event and deletes it.
    void DropTouchCallback();

    float _baseFontSize;
    int _baseLineCount;
    IWidgetCallback* _touchCallback;
    int _extraIndex;
    std::vector<std::string> _extraKeys;
    cocos2d::Label* _label;
    CButtonWidget* _acceptButton;
    CButtonWidget* _cancelButton;
    int _result;
};
