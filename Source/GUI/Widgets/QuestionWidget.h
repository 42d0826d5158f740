#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"

class CButtonWidget;

// The modal yes/no warning shown before the game's progress is reset.
class CQuestionWidget : public CWidget
{
public:
    CQuestionWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void RegisterChildren() override;

    void OnAnswerYes();
    void OnAnswerNo();

    CWidgetEvent& GetYesEvent() { return _yesEvent; }
    CWidgetEvent& GetNoEvent() { return _noEvent; }
    CButtonWidget* GetYesButton() const { return _yesButton; }
    CButtonWidget* GetNoButton() const { return _noButton; }
    cocos2d::ui::Text* GetText() const { return _text; }

    static const char* const LAYOUT_FILE;
    static const char* const WARNING_KEY;

    // Fired with the answer, before the question hides.
    CWidgetEvent _yesEvent;
    CWidgetEvent _noEvent;

protected:
    cocos2d::ui::Text* _text;
    CButtonWidget* _yesButton;
    CButtonWidget* _noButton;
};
