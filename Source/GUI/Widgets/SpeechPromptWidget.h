#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
class Node;
namespace ui {
class Text;
}
} // namespace cocos2d

// One speech balloon of the dialogue screen. A line appears with a balloon pointing at its
// speaker's side; each later line fades it one stage further ("Hide0", then "Hide1") until the
// third later line hides it, so the latest line stands out and older ones recede.
class CSpeechPromptWidget : public CWidget
{
public:
    static constexpr int SIDE_NONE = 0;
    static constexpr int SIDE_LEFT = 1;
    static constexpr int SIDE_RIGHT = 2;

    CSpeechPromptWidget();
    ~CSpeechPromptWidget() override;

    void Init(cocos2d::Node* node) override;
    // Advances the fade by one stage; the last stage hides the prompt for good.
    void Hide() override;
    // Shows the prompt without a balloon.
    void Show() override;
    void ForceHide() override;

    // The text key and the speaker's name key, both localised here.
    void SetText(const std::string& speakerKey, const std::string& textKey);
    void ShowLeft();
    void ShowRight();
    bool IsOnScreen() const { return _onScreen; }
    // Turns the tails of both balloons towards a point of the screen (the speaker's place), kept
    // within the balloon's width.
    // The tail points at screenX, or beside a name centred there that is twice besideHalfWidth wide.
    void PointTailsAt(float screenX, float besideHalfWidth = 0.0f);

    int GetSide() const { return _side; }
    int GetFadeStage() const { return _fadeStage; }
    cocos2d::ui::Text* GetText() const { return _text; }
    cocos2d::ui::Text* GetSpeakerLabel() const { return _speakerLabel; }
    cocos2d::Node* GetLeftBalloon() const { return _leftBalloon; }
    cocos2d::Node* GetRightBalloon() const { return _rightBalloon; }

    static const char* const LAYOUT_FILE;

private:
    // The base show, then the balloons and the bookkeeping of a fresh line.
    void ShowSide(int side);
    void SetBalloons(bool left, bool right);
    // Ends a running show or hide at once, as its last frame would.
    void FinishTransition();

    cocos2d::ui::Text* _text;
    cocos2d::ui::Text* _speakerLabel;
    // The line's size as laid out.
    float _textSize = 36.0f;
    cocos2d::Node* _leftBalloon;
    cocos2d::Node* _rightBalloon;
    int _side;
    int _fadeStage;
    bool _onScreen;
};
