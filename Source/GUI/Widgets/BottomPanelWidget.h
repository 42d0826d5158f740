#pragma once

#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/Widget.h"

class CButtonWidget;
class CButtonHighlightWidget;
class CSimpleAnimatedWidget;

// The two bars along the bottom of the screen: home, music and sound on the
// left; equipment, skills, achievements and valuables with a gliding highlight
// on the right; the arrow and X buttons between. It owns the buttons and plays
// the bars' animations; the scene handles the presses. A bar animation started
// with the lock option holds the game queue until its last frame.
class CBottomPanelWidget : public CWidget
{
public:

    // The four buttons of the right bar, each under a container that the story unlocks.
    enum ERightButton
    {
        RIGHT_EQUIPMENT,
        RIGHT_SKILLS,
        RIGHT_ACHIEVEMENTS,
        RIGHT_VALUABLES,
        RIGHT_BUTTON_COUNT
    };

    CBottomPanelWidget();

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    CButtonHighlightWidget* GetHighlight() const { return _highlight; }
    CButtonWidget* GetArrowButton() const { return _arrowButton; }
    CButtonWidget* GetXButton() const { return _xButton; }
    // A bubble of that size over the X button, pointing down at it and reaching right from there,
    // clear of the equipment slots above the button; beside it, it would lie over the other buttons.
    SBubbleSpot XButtonBubbleSpot(const cocos2d::Size& bubble) const;
    CButtonWidget* GetHomeButton() const { return _homeButton; }
    CButtonWidget* GetMusicButton() const { return _musicButton; }
    CButtonWidget* GetSoundButton() const { return _soundButton; }
    CButtonWidget* GetEquipmentButton() const { return _equipmentButton; }
    CButtonWidget* GetSkillsButton() const { return _skillsButton; }
    CButtonWidget* GetAchievementsButton() const { return _achievementsButton; }
    CButtonWidget* GetValuablesButton() const { return _valuablesButton; }
    CSimpleAnimatedWidget* GetMistLeft() const { return _mistLeft; }
    CSimpleAnimatedWidget* GetMistRight() const { return _mistRight; }
    cocos2d::Node* GetContainer(ERightButton button) const { return _containers[button]; }

    bool IsPanelsHidden() const { return _panelsHidden; }
    bool IsRightPanelFaded() const { return _rightBarFaded; }
    bool IsPanelsAnimating() const { return _panelsAnimating; }
    bool IsRightPanelFading() const { return _rightBarFading; }
    bool IsHoldingGameQueue() const { return _holdsGameQueue; }
    // False while a bar animation runs or the right bar fades.
    bool IsPanelsTouchable() const;
    void SetRightPanelFadedStatus(bool faded) { _rightBarFaded = faded; }

    // Each plays its animation; with lockQueue the game queue waits for its last frame.
    void ShowOneBar(bool lockQueue);
    void ShowBothBars(bool lockQueue);
    void HideOneBar(bool lockQueue);
    void HideBothBars(bool lockQueue);
    // Cuts any bar animation short and hides both bars without taking a lock.
    void ForceHidePanels();

    void FadeRightBar();
    void UnfadeRightBar();

    void HighlightEquipment(bool animated) { Highlight(RIGHT_EQUIPMENT, animated); }
    void HighlightSkills(bool animated) { Highlight(RIGHT_SKILLS, animated); }
    void HighlightAchievements(bool animated) { Highlight(RIGHT_ACHIEVEMENTS, animated); }
    void HighlightValuables(bool animated) { Highlight(RIGHT_VALUABLES, animated); }
    void Highlight(ERightButton button, bool animated);

    // Locking takes a right-bar button off the bar by hiding its container.
    void LockEquipment() { SetUnlocked(RIGHT_EQUIPMENT, false); }
    void LockSkills() { SetUnlocked(RIGHT_SKILLS, false); }
    void LockAchievements() { SetUnlocked(RIGHT_ACHIEVEMENTS, false); }
    void LockValuables() { SetUnlocked(RIGHT_VALUABLES, false); }
    void UnlockEquipment() { SetUnlocked(RIGHT_EQUIPMENT, true); }
    void UnlockSkills() { SetUnlocked(RIGHT_SKILLS, true); }
    void UnlockAchievements() { SetUnlocked(RIGHT_ACHIEVEMENTS, true); }
    void UnlockValuables() { SetUnlocked(RIGHT_VALUABLES, true); }
    void SetUnlocked(ERightButton button, bool unlocked);
    bool IsUnlocked(ERightButton button) const;

    void ResetAllButtons();

    void ForceHideArrow();
    void ForceHideX();
    void ForceShowArrow();
    void ForceShowX();

    // Last-frame handlers of the six bar animations.
    void OnHideOneBarEnded();
    void OnShowOneBarEnded();
    void OnHideBothBarsEnded();
    void OnShowBothBarsEnded();
    void OnFadeRightBarEnded();
    void OnUnfadeRightBarEnded();

    static const char* const LAYOUT_FILE;

protected:
    bool PlayBarAnimation(const char* name, bool lockQueue);
    void OnBarAnimationEnded(bool hidden);
    // Bars that were hidden when the right bar's fade changed take the look of the change once they stand.
    void CatchUpTheFade();
    CButtonWidget* GetRightButton(ERightButton button) const;
    void SetRightButtonsTouchEnabled(bool enabled);

    cocos2d::Node* _containers[RIGHT_BUTTON_COUNT];
    CButtonHighlightWidget* _highlight;
    CButtonWidget* _arrowButton;
    CButtonWidget* _xButton;
    CButtonWidget* _homeButton;
    CButtonWidget* _musicButton;
    CButtonWidget* _soundButton;
    CButtonWidget* _equipmentButton;
    CButtonWidget* _skillsButton;
    CButtonWidget* _achievementsButton;
    CButtonWidget* _valuablesButton;
    CSimpleAnimatedWidget* _mistLeft;
    CSimpleAnimatedWidget* _mistRight;
    bool _panelsHidden;
    bool _panelsAnimating;
    bool _rightBarFading;
    bool _rightBarFaded;
    bool _holdsGameQueue;
};
