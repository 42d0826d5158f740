#include "GUI/Widgets/TextPopupWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

#include "Scene/Label.h"
#include "UI/Text.h"

const char* const CTextPopupWidget::LAYOUT_FILE = "Widgets/TextPopupNode.csb";

CTextPopupWidget::CTextPopupWidget()
    : CWidget(LAYOUT_FILE, true)
    , _baseFontSize(0.0f)
    , _baseLineCount(0)
    , _touchCallback(nullptr)
    , _extraIndex(0)
    , _label(nullptr)
    , _acceptButton(nullptr)
    , _cancelButton(nullptr)
    , _result(RESULT_CANCEL)
{
}

CTextPopupWidget::~CTextPopupWidget()
{
    DropTouchCallback();
}

void CTextPopupWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    // A label can shrink its font to fit the box; the layout's text node cannot.
    if (auto* text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text")))
    {
        _label = TextTools::CreateWithTextWidget(text, true);
    }
    if (_label)
    {
        _baseFontSize = TextTools::GetBaseSize(_label);
        _baseLineCount = TextTools::GetBaseLineCount(_label);
    }
    RegisterOnTouchEvent("Background");
}

void CTextPopupWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _acceptButton = RegisterChild<CButtonWidget>("AcceptButton");
    _acceptButton->_touchedEvent += new CWidgetDefaultCallback<CTextPopupWidget, &CTextPopupWidget::OnAccept>(this);
    _cancelButton = RegisterChild<CButtonWidget>("CancelButton");
    _cancelButton->_touchedEvent += new CWidgetDefaultCallback<CTextPopupWidget, &CTextPopupWidget::OnCancel>(this);
}

void CTextPopupWidget::SetText(const std::string& key)
{
    if (!_label)
    {
        return;
    }
    _label->setString(CLocalizationSystem::GetInstance()->Get(key.c_str()));
    SetDynamicTextSize(_label, _baseFontSize, _baseLineCount, 0.0f);
}

void CTextPopupWidget::Show(const std::string& key, bool touchMode)
{
    SetText(key);
    CWidget::Show();
    if (!touchMode)
    {
        return;
    }
    for (CButtonWidget* button : {_acceptButton, _cancelButton})
    {
        if (button && button->GetRootNode())
        {
            button->GetRootNode()->setVisible(false);
        }
    }
    // One tap callback at a time: a second one would page twice per tap.
    if (!_touchCallback)
    {
        _touchCallback = new CWidgetDefaultCallback<CTextPopupWidget, &CTextPopupWidget::OnTouch>(this);
        _touchedEvent += _touchCallback;
    }
}

void CTextPopupWidget::ShowWithExtra(const std::string& key, const std::vector<std::string>& extraKeys)
{
    Show(key, true);
    _extraIndex = 0;
    _extraKeys = extraKeys;
}

void CTextPopupWidget::OnTouch()
{
    if (_extraIndex < static_cast<int>(_extraKeys.size()))
    {
        SetText(_extraKeys[_extraIndex]);
        ++_extraIndex;
        return;
    }
    DropTouchCallback();
    Hide();
}

void CTextPopupWidget::OnAccept()
{
    _result = RESULT_ACCEPT;
    Hide();
}

void CTextPopupWidget::OnCancel()
{
    _result = RESULT_CANCEL;
    Hide();
}

void CTextPopupWidget::Hide()
{
    CWidget::Hide();
    _extraIndex = 0;
    _extraKeys.clear();
    // Once the popup is really going, a tap callback left behind would let a tap close
    // the next popup even in answer mode. A hide during the show changes nothing, and
    // the popup must stay closable by tap then.
    if (GetState() == STATE_HIDING || GetState() == STATE_HIDDEN)
    {
        DropTouchCallback();
    }
}

void CTextPopupWidget::DropTouchCallback()
{
    if (!_touchCallback)
    {
        return;
    }
    _touchedEvent -= _touchCallback;
    delete _touchCallback;
    _touchCallback = nullptr;
}
