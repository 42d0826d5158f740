#include "GUI/Widgets/SpeechPromptWidget.h"

#include <algorithm>

#include "Localization/LocalizationSystem.h"
#include "Scene/Node.h"
#include "UI/Text.h"

const char* const CSpeechPromptWidget::LAYOUT_FILE = "Widgets/SpeechPromptWidget.csb";

namespace {

// The fade animations of a line pushed back by later ones; they change only the look.
const char* const kFadeAnimations[] = {"Hide0", "Hide1"};
constexpr int kLastFadeStage = 2;

void SetNodeVisible(cocos2d::Node* node, bool visible)
{
    if (node != nullptr)
        node->setVisible(visible);
}

} // namespace

CSpeechPromptWidget::CSpeechPromptWidget()
    : CWidget(LAYOUT_FILE, false)
    , _text(nullptr)
    , _speakerLabel(nullptr)
    , _leftBalloon(nullptr)
    , _rightBalloon(nullptr)
    , _side(SIDE_NONE)
    , _fadeStage(0)
    , _onScreen(false)
{
}

CSpeechPromptWidget::~CSpeechPromptWidget() = default;

void CSpeechPromptWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
    if (_text != nullptr)
        _textSize = _text->getFontSize();
    _speakerLabel = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Character"));
    _leftBalloon = GetChildByName("BaloonLeft");
    _rightBalloon = GetChildByName("BaloonRight");
}

void CSpeechPromptWidget::SetText(const std::string& speakerKey, const std::string& textKey)
{
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    if (_text != nullptr)
    {
        // A long line is set smaller, so that all of it stands in the balloon.
        _text->setString(texts->Get(textKey.c_str()));
        ShrinkToBox(_text, _textSize, 0.75f * _textSize);
    }
    if (_speakerLabel != nullptr)
        _speakerLabel->setString(texts->Get("DLG_SPEAKER", texts->Get(speakerKey.c_str())));
}

void CSpeechPromptWidget::SetBalloons(bool left, bool right)
{
    SetNodeVisible(_leftBalloon, left);
    SetNodeVisible(_rightBalloon, right);
}

void CSpeechPromptWidget::FinishTransition()
{
    // The screen waits for the end of every child's show or hide; one cut short by another
    // animation must still end, or the screen would never finish its own.
    if (_state == STATE_SHOWING)
        OnShowAnimEnd();
    else if (_state == STATE_HIDING)
        OnHideAnimEnd();
}

void CSpeechPromptWidget::ShowSide(int side)
{
    // A prompt still fading out is hidden first, so that the fresh line shows from the start.
    if (_state == STATE_HIDING)
        FinishTransition();
    // A prompt still visible keeps its widget state; the fresh line's look is set all the same.
    CWidget::Show();
    SetBalloons(side == SIDE_LEFT, side == SIDE_RIGHT);
    _side = side;
    _onScreen = true;
    _fadeStage = 0;
}

void CSpeechPromptWidget::Show()
{
    ShowSide(SIDE_NONE);
}

void CSpeechPromptWidget::ShowLeft()
{
    ShowSide(SIDE_LEFT);
}

void CSpeechPromptWidget::ShowRight()
{
    ShowSide(SIDE_RIGHT);
}

void CSpeechPromptWidget::Hide()
{
    if (_fadeStage >= kLastFadeStage)
    {
        ForceHide();
        return;
    }
    FinishTransition();
    PlayAnim(kFadeAnimations[_fadeStage], false);
    // Only the latest line points at its speaker.
    if (_fadeStage == 0)
        SetNodeVisible(_side == SIDE_LEFT ? _leftBalloon : _side == SIDE_RIGHT ? _rightBalloon : nullptr, false);
    ++_fadeStage;
}

void CSpeechPromptWidget::ForceHide()
{
    SetBalloons(false, false);
    _onScreen = false;
    _fadeStage = 0;
    if (_state == STATE_SHOWING)
        FinishTransition();
    // The ordinary hide, so that a prompt still shown fades out through "Hide".
    CWidget::Hide();
}

void CSpeechPromptWidget::PointTailsAt(float screenX, float besideHalfWidth)
{
    // The tail keeps clear of the balloon's rounded ends.
    const float margin = 60.0f;
    // Half the tail's width and its lean: what it needs beside a name to stay off its letters.
    const float clearance = besideHalfWidth > 0.0f ? besideHalfWidth + 54.0f : 0.0f;
    for (cocos2d::Node* balloon : {_leftBalloon, _rightBalloon})
    {
        cocos2d::Node* tail = balloon != nullptr ? balloon->getChildByName("Tail") : nullptr;
        if (tail == nullptr)
            continue;
        float x = balloon->convertToNodeSpace(cocos2d::Vec2(screenX, 0.0f)).x;
        const float width = balloon->getContentSize().width;
        // Beside the name, on the balloon's inner side, so that it still leans towards the speaker.
        x += x < width / 2.0f ? clearance : -clearance;
        tail->setPositionX(std::max(margin, std::min(width - margin, x)));
    }
}
