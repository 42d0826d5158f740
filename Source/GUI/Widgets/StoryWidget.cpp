#include "GUI/Widgets/StoryWidget.h"

#include "Actions/CallFunc.h"
#include "Actions/MoveTo.h"
#include "Actions/Sequence.h"
#include "Base/Color4B.h"
#include "Scene/Label.h"
#include "Scene/Node.h"

const char* const CStoryWidget::LAYOUT_FILE = "Widgets/StorySegmentScreen.csb";
const char* const CStoryWidget::FONT_FILE = "VTC Letterer Pro Regular.ttf";

namespace {
const char* const PLACEHOLDER_TEXT =
    "This is placeholder text. This is placeholder text. This is placeholder text.";
const float FONT_SIZE = 72.0f;
const float TEXT_WIDTH = 1500.0f;
// A text that fits the panel still takes this long; every line beyond adds a visible line's share.
const float BASE_SCROLL_SECONDS = 30.0f;
} // namespace

CStoryWidget::CStoryWidget()
    : CWidget(LAYOUT_FILE, false)
    , _panel(nullptr)
    , _label(nullptr)
{
}

CStoryWidget::~CStoryWidget()
{
    // The scroll's end callback points at this widget; the label is retained so it can be stopped
    // whichever of the two goes first.
    if (_label)
    {
        _label->stopAllActions();
        _label->release();
    }
}

void CStoryWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _panel = GetChildByName("Panel");
    if (_panel)
    {
        const cocos2d::Size& size = _panel->getContentSize();
        _startPosition = cocos2d::Vec2(0.5f * size.width, 0.0f * size.height);
    }
    _label = cocos2d::Label::createWithTTF(PLACEHOLDER_TEXT, FONT_FILE, FONT_SIZE, cocos2d::Size::ZERO,
                                           cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
    if (_label)
    {
        _label->retain();
        _label->setTextColor(cocos2d::Color4B::BLACK);
        _label->enableOutline(cocos2d::Color4B(0, 131, 255, 0), 3);
        _label->setAlignment(cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::TOP);
        _label->setDimensions(TEXT_WIDTH, 1.0f);
        // Hangs from its top edge, so the text starts just below the panel.
        _label->setAnchorPoint(cocos2d::Vec2(0.5f, 1.0f));
        _label->setPosition(_startPosition);
        AdaptHeight();
        if (_panel)
            _panel->addChild(_label);
    }
    // Nothing listens to the touched event: a click does not close the story text.
    RegisterOnTouchEvent("Panel");
}

void CStoryWidget::Show(const std::string& text)
{
    SetText(text);
    ScrollText();
    CWidget::Show();
}

void CStoryWidget::AdaptHeight()
{
    if (!_label)
        return;
    const float height = static_cast<float>(_label->getStringNumLines()) * _label->getLineHeight();
    _label->setDimensions(_label->getContentSize().width, height);
}

void CStoryWidget::SetText(const std::string& text)
{
    if (!_label)
        return;
    _label->setString(text);
    AdaptHeight();
    _label->setPosition(_startPosition);
    const float panelHeight = _panel ? _panel->getContentSize().height : 0.0f;
    // At the end the text's bottom edge lies just above the panel's top edge.
    _endPosition = cocos2d::Vec2(_startPosition.x,
                                 _startPosition.y + panelHeight + _label->getContentSize().height);
}

float CStoryWidget::GetScrollDuration() const
{
    if (!_label || !_panel)
        return BASE_SCROLL_SECONDS;
    const float visible = _panel->getContentSize().height / _label->getLineHeight();
    const float beyond = static_cast<float>(_label->getStringNumLines()) - visible;
    if (beyond > 0.0f)
        return BASE_SCROLL_SECONDS + beyond * (BASE_SCROLL_SECONDS / visible);
    return BASE_SCROLL_SECONDS;
}

void CStoryWidget::ScrollText()
{
    if (!_label)
        return;
    // A new text restarts the scroll; the old scroll's end must not close the new text early.
    _label->stopAllActions();
    _label->runAction(cocos2d::Sequence::createWithTwoActions(
        cocos2d::MoveTo::create(GetScrollDuration(), _endPosition),
        cocos2d::CallFunc::create([this] { OnScrollFinished(); })));
}

void CStoryWidget::OnScrollFinished()
{
    Hide();
}
