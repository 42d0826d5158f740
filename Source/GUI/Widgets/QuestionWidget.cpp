/*
 * Asks a yes/no question with a localised warning: a click on either button fires the matching
 * event and then hides the popup, so listeners run while it is still up.
 */
#include "GUI/Widgets/QuestionWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"

#include "UI/Text.h"

const char* const CQuestionWidget::LAYOUT_FILE = "Widgets/QuestionWidget.csb";
const char* const CQuestionWidget::WARNING_KEY = "LABEL_OPTIONS_RESET_GAME_WARNING";

CQuestionWidget::CQuestionWidget()
    : CWidget(LAYOUT_FILE, true)
    , _text(nullptr)
    , _yesButton(nullptr)
    , _noButton(nullptr)
{
}

void CQuestionWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    // A layout without a text node of this name leaves _text null, and Show then keeps whatever
    // the layout displays.
    _text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
}

void CQuestionWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _yesButton = RegisterChild<CButtonWidget>("YesButton");
    _yesButton->_touchedEvent += new CWidgetDefaultCallback<CQuestionWidget, &CQuestionWidget::OnAnswerYes>(this);
    _noButton = RegisterChild<CButtonWidget>("NoButton");
    _noButton->_touchedEvent += new CWidgetDefaultCallback<CQuestionWidget, &CQuestionWidget::OnAnswerNo>(this);
}

// The string is fetched again at each show, not once in Init.
void CQuestionWidget::Show()
{
    if (_text)
    {
        _text->setString(CLocalizationSystem::GetInstance()->Get(WARNING_KEY));
    }
    CWidget::Show();
}

void CQuestionWidget::OnAnswerYes()
{
    _yesEvent.Trigger(this);
    Hide();
}

void CQuestionWidget::OnAnswerNo()
{
    _noEvent.Trigger(this);
    Hide();
}
