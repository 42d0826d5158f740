/*
 * Declares the settings screen, which sits between its controls and the application config. It is
 * a widget and also a slider user, the role through which it hears of slider moves. Its state is
 * the current screen, which decides what the refresh methods show, and three change flags, which
 * the handlers raise and confirming clears. InitMainScene has to be called for the reset button to
 * have a question to open.
 */
#pragma once

#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/SliderWidgetUser.h"
#include "GUI/Widgets/Widget.h"

#include "UI/CheckBox.h"

// Only pointers to these classes are used here, so naming them is enough. The check box header is
// included in full because the handlers take its nested EventType.
class CButtonWidget;
class CDropdownWidget;
class CMainScene;
class CSliderWidget;

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// The settings screen over the main menu: wheel inversion and the progress reset (general),
// the three volumes and the two mutes (audio, which says so when the game has no sound output), full screen and the window size. Every change
// takes effect at once; confirm writes the groups that changed and closes the screen.
class COptionsWidget : public CWidget, public ISliderWidgetUser
{
public:

    // The values index the title keys in the source file, so they must stay consecutive from 0. A
    // new screen needs a title there and a case in RefreshCurrentScreen.
    enum EOptionScreen
    {
        OPTION_SCREEN_GENERAL = 0,
        OPTION_SCREEN_AUDIO = 1,
        OPTION_SCREEN_GRAPHICS = 2
    };

    COptionsWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void RegisterChildren() override;
    void OnInitFinished() override;

    // Added virtual operations.
    virtual void InitMainScene(CMainScene* mainScene);
    // Marks the audio group for saving; the argument is not looked at.
    void OnSliderMoved(CWidget* slider) override;

    // Switches and redraws at once, so no separate refresh is needed after it.
    void SetCurrentScreen(EOptionScreen screen);
    EOptionScreen GetCurrentScreen() const { return _currentScreen; }
    void RefreshCurrentScreen();
    void RefreshLocalizedLabels();
    void RefreshGeneralTab();
    void RefreshAudioTab();
    // Why the game plays in silence, when it does: started without sound, or no output found.
    static const char* SilenceKey();

    // The group a handler marks follows how the setting is saved, not the tab it is refreshed
    // with: full screen is refreshed with the general tab but marks graphics.
    void OnInvertMouseCheckboxUsed(cocos2d::Ref* sender, cocos2d::ui::CheckBox::EventType type);
    void OnMuteMusicCheckboxUsed(cocos2d::Ref* sender, cocos2d::ui::CheckBox::EventType type);
    void OnMuteSoundCheckboxUsed(cocos2d::Ref* sender, cocos2d::ui::CheckBox::EventType type);
    void OnFullScreenCheckboxUsed(cocos2d::Ref* sender, cocos2d::ui::CheckBox::EventType type);
    void OnWindowSizeChanged();
    void OnResetButton();
    void OnConfirmButton();
    void OnGeneralButton();
    void OnAudioButton();
    // No control leads here.
    void OnGraphicsButton();

    // True from the first change until OnConfirmButton has saved that group, even if the old value
    // has been chosen again in between.
    bool IsGeneralChanged() const { return _generalChanged; }
    bool IsGraphicsChanged() const { return _graphicsChanged; }
    bool IsAudioChanged() const { return _audioChanged; }
    cocos2d::ui::Text* GetMainLabel() const { return _mainLabel; }
    cocos2d::Node* GetGeneralTab() const { return _generalTab; }
    cocos2d::Node* GetAudioTab() const { return _audioTab; }
    cocos2d::Node* GetGraphicsTab() const { return _graphicsTab; }
    cocos2d::ui::CheckBox* GetInvertCheckbox() const { return _invertCheckbox; }
    cocos2d::ui::CheckBox* GetMuteMusicCheckbox() const { return _muteMusicCheckbox; }
    cocos2d::ui::CheckBox* GetMuteSoundCheckbox() const { return _muteSoundCheckbox; }
    cocos2d::ui::Text* GetNoOutputLabel() const { return _noOutputLabel; }
    cocos2d::ui::CheckBox* GetFullScreenCheckbox() const { return _fullScreenCheckbox; }
    CSliderWidget* GetMasterSlider() const { return _masterSlider; }
    CSliderWidget* GetSoundSlider() const { return _soundSlider; }
    CSliderWidget* GetMusicSlider() const { return _musicSlider; }
    CDropdownWidget* GetWindowSizeWidget() const { return _windowSizeWidget; }
    CButtonWidget* GetResetButton() const { return _resetButton; }
    CButtonWidget* GetGeneralButton() const { return _generalButton; }
    CButtonWidget* GetAudioButton() const { return _audioButton; }
    CButtonWidget* GetConfirmButton() const { return _confirmButton; }

    static const char* const LAYOUT_FILE;
    static const char* const RESET_BUTTON_FILE;

protected:
    // Null until InitMainScene; used only to reach the question widget.
    CMainScene* _mainScene;
    // The labels, tabs and check boxes are looked up by name in Init and may stay null if the
    // layout lacks them, so code using them has to check.
    cocos2d::ui::Text* _mainLabel;
    cocos2d::Node* _generalTab;
    cocos2d::Node* _audioTab;
    cocos2d::Node* _graphicsTab;
    cocos2d::ui::Text* _invertLabel;
    cocos2d::ui::Text* _resetLabel;
    cocos2d::ui::CheckBox* _invertCheckbox;
    CButtonWidget* _resetButton;
    cocos2d::ui::Text* _masterLabel;
    cocos2d::ui::Text* _soundLabel;
    cocos2d::ui::Text* _musicLabel;
    cocos2d::ui::Text* _muteMusicLabel;
    cocos2d::ui::Text* _muteSoundLabel;
    cocos2d::ui::CheckBox* _muteMusicCheckbox;
    cocos2d::ui::CheckBox* _muteSoundCheckbox;
    cocos2d::ui::Text* _noOutputLabel;
    // The sliders, like the dropdown and buttons, are set in RegisterChildren and used afterwards
    // without a null check.
    CSliderWidget* _masterSlider;
    CSliderWidget* _soundSlider;
    CSliderWidget* _musicSlider;
    cocos2d::ui::Text* _windowSizeLabel;
    cocos2d::ui::Text* _fullScreenLabel;
    cocos2d::ui::CheckBox* _fullScreenCheckbox;
    CDropdownWidget* _windowSizeWidget;
    CButtonWidget* _generalButton;
    CButtonWidget* _audioButton;
    CButtonWidget* _confirmButton;
    bool _generalChanged;
    bool _graphicsChanged;
    bool _audioChanged;
    // Starts as general and is kept while the screen is hidden.
    EOptionScreen _currentScreen;
};
