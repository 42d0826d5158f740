/*
 * Binds the settings screen's controls to the application config and keeps track of what has to be
 * saved. RegisterChildren hooks up the child widgets, Init looks up the plain nodes and check
 * boxes, and OnInitFinished fills in ranges and window sizes. Show and the tab buttons all end in
 * RefreshCurrentScreen, which copies the config into the controls of the chosen tab. Going the
 * other way, the handlers put a change into force and raise the flag of its group, and
 * OnConfirmButton saves the flagged groups and hides the screen.
 */
#include "GUI/Widgets/OptionsWidget.h"

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/DropdownWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/SliderWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "Settings/ApplicationConfig.h"
#include "UI/Text.h"

using cocos2d::ui::CheckBox;

const char* const COptionsWidget::LAYOUT_FILE = "Widgets/OptionsWidget/OptionsWidget.csb";
const char* const COptionsWidget::RESET_BUTTON_FILE = "Widgets/OptionsWidget/ResetButton.csb";

namespace {

constexpr int MAX_VOLUME = 100;

// The title of each screen, by EOptionScreen.
const char* const MAIN_LABEL_KEYS[] = {
    "LABEL_OPTIONS_MAIN_GENERAL",
    "LABEL_OPTIONS_MAIN_AUDIO",
    "LABEL_OPTIONS_MAIN_GRAPHICS",
};

// Gives null both when the node is missing and when it is of another type. The helpers below
// accept null, so a layout without one of these nodes merely loses that text or box.
template <class T>
T* Find(CWidget& widget, const char* name)
{
    return dynamic_cast<T*>(widget.GetChildByName(name));
}

void SetLabel(cocos2d::ui::Text* label, const char* key)
{
    if (label != nullptr)
        label->setString(CLocalizationSystem::GetInstance()->Get(key));
}

void SetSelected(CheckBox* checkbox, bool selected)
{
    if (checkbox != nullptr)
        checkbox->setSelected(selected);
}

void SetNodeVisible(cocos2d::Node* node, bool visible)
{
    if (node != nullptr)
        node->setVisible(visible);
}

// Turns the event into the new state of the box, so that the handlers can pass it straight on to
// the config.
bool IsOn(CheckBox::EventType type)
{
    return type == CheckBox::EventType::SELECTED;
}

} // namespace

COptionsWidget::COptionsWidget()
    : CWidget(LAYOUT_FILE, false)
    , _mainScene(nullptr)
    , _mainLabel(nullptr)
    , _generalTab(nullptr)
    , _audioTab(nullptr)
    , _graphicsTab(nullptr)
    , _invertLabel(nullptr)
    , _resetLabel(nullptr)
    , _invertCheckbox(nullptr)
    , _resetButton(nullptr)
    , _masterLabel(nullptr)
    , _soundLabel(nullptr)
    , _musicLabel(nullptr)
    , _muteMusicLabel(nullptr)
    , _muteSoundLabel(nullptr)
    , _muteMusicCheckbox(nullptr)
    , _muteSoundCheckbox(nullptr)
    , _noOutputLabel(nullptr)
    , _masterSlider(nullptr)
    , _soundSlider(nullptr)
    , _musicSlider(nullptr)
    , _windowSizeLabel(nullptr)
    , _fullScreenLabel(nullptr)
    , _fullScreenCheckbox(nullptr)
    , _windowSizeWidget(nullptr)
    , _generalButton(nullptr)
    , _audioButton(nullptr)
    , _confirmButton(nullptr)
    , _generalChanged(false)
    , _graphicsChanged(false)
    , _audioChanged(false)
    , _currentScreen(OPTION_SCREEN_GENERAL)
{
}

void COptionsWidget::InitMainScene(CMainScene* mainScene)
{
    _mainScene = mainScene;
}

void COptionsWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _resetButton = RegisterChild<CButtonWidget>("ResetButton", std::string(RESET_BUTTON_FILE));
    _resetButton->_touchedEvent += new CWidgetDefaultCallback<COptionsWidget, &COptionsWidget::OnResetButton>(this);

    // The sliders write the audio system's volumes directly, so a move is heard from the next frame.
    struct SSlider
    {
        // A reference to the widget's own field, so the loop below fills _masterSlider and the
        // others directly.
        CSliderWidget*& member;
        const char* node;
        int* volume;
    };
    const SSlider sliders[] = {
        {_masterSlider, "MasterSlider", CApplicationConfig::_masterVolumePtr},
        {_soundSlider, "SoundSlider", CApplicationConfig::_soundVolumePtr},
        {_musicSlider, "MusicSlider", CApplicationConfig::_musicVolumePtr},
    };
    for (const SSlider& slider : sliders)
    {
        // The child has to be registered before it can be bound, as registering is what yields the
        // slider.
        slider.member = RegisterChild<CSliderWidget>(slider.node);
        slider.member->BindValue(slider.volume);
    }

    _generalButton = RegisterChild<CButtonWidget>("GeneralButton");
    _generalButton->_touchedEvent += new CWidgetDefaultCallback<COptionsWidget, &COptionsWidget::OnGeneralButton>(this);
    _audioButton = RegisterChild<CButtonWidget>("AudioButton");
    _audioButton->_touchedEvent += new CWidgetDefaultCallback<COptionsWidget, &COptionsWidget::OnAudioButton>(this);
    _confirmButton = RegisterChild<CButtonWidget>("ConfirmButton");
    _confirmButton->_touchedEvent += new CWidgetDefaultCallback<COptionsWidget, &COptionsWidget::OnConfirmButton>(this);

    // The dropdown is a child widget with a Show and Hide of its own, which is why
    // RefreshCurrentScreen switches it separately from the tabs.
    _windowSizeWidget = RegisterChild<CDropdownWidget>("WindowSizeWidget");
    _windowSizeWidget->_changedEvent +=
        new CWidgetDefaultCallback<COptionsWidget, &COptionsWidget::OnWindowSizeChanged>(this);
}

void COptionsWidget::OnInitFinished()
{
    for (CSliderWidget* slider : {_masterSlider, _musicSlider, _soundSlider})
        slider->SetMaxValue(MAX_VOLUME);
    // The list's order matters later: OnWindowSizeChanged uses the chosen entry as an index into
    // the same GetAvailableResolutions.
    _windowSizeWidget->InitValues(CApplicationConfig::GetAvailableResolutions(), CApplicationConfig::GetWindowSize());
    // A full-screen game has no window size to choose.
    if (CApplicationConfig::IsFullscreen())
        _windowSizeWidget->Disable();
}

void COptionsWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _mainLabel = Find<cocos2d::ui::Text>(*this, "MainLabel");
    _generalTab = GetChildByName("GeneralTab");
    _audioTab = GetChildByName("AudioTab");
    _graphicsTab = GetChildByName("GraphicsTab");
    _invertLabel = Find<cocos2d::ui::Text>(*this, "InvertLabel");
    _resetLabel = Find<cocos2d::ui::Text>(*this, "ResetLabel");
    _invertCheckbox = Find<CheckBox>(*this, "InvertCheckbox");
    _masterLabel = Find<cocos2d::ui::Text>(*this, "MasterLabel");
    _soundLabel = Find<cocos2d::ui::Text>(*this, "SoundLabel");
    _musicLabel = Find<cocos2d::ui::Text>(*this, "MusicLabel");
    _muteMusicLabel = Find<cocos2d::ui::Text>(*this, "MuteMusicLabel");
    _muteSoundLabel = Find<cocos2d::ui::Text>(*this, "MuteSoundLabel");
    _muteMusicCheckbox = Find<CheckBox>(*this, "MuteMusicCheckbox");
    _muteSoundCheckbox = Find<CheckBox>(*this, "MuteSoundCheckbox");
    _noOutputLabel = Find<cocos2d::ui::Text>(*this, "NoOutputLabel");
    _windowSizeLabel = Find<cocos2d::ui::Text>(*this, "WindowSizeLabel");
    _fullScreenLabel = Find<cocos2d::ui::Text>(*this, "FullscreenLabel");
    _fullScreenCheckbox = Find<CheckBox>(*this, "FullScreenCheckbox");

    using Handler = void (COptionsWidget::*)(cocos2d::Ref*, CheckBox::EventType);
    // Pairs each box with its handler, so that one loop can do the null check and the hooking for
    // all four. A new check box needs a row here as well as its lookup above.
    const std::pair<CheckBox*, Handler> checkboxes[] = {
        {_invertCheckbox, &COptionsWidget::OnInvertMouseCheckboxUsed},
        {_muteMusicCheckbox, &COptionsWidget::OnMuteMusicCheckboxUsed},
        {_muteSoundCheckbox, &COptionsWidget::OnMuteSoundCheckboxUsed},
        {_fullScreenCheckbox, &COptionsWidget::OnFullScreenCheckboxUsed},
    };
    for (const auto& checkbox : checkboxes)
    {
        if (checkbox.first == nullptr)
            continue;
        Handler handler = checkbox.second;
        // The handler is captured by value because the loop variable is gone by the time the box
        // is used. The widget itself is captured as a plain pointer, so it must still exist
        // whenever a box fires.
        checkbox.first->addEventListener(
            [this, handler](cocos2d::Ref* sender, CheckBox::EventType type) { (this->*handler)(sender, type); });
    }
}

// Refreshes on every opening, so settings changed elsewhere since the last time are picked up. The
// screen chosen last is kept, since hiding does not reset it.
void COptionsWidget::Show()
{
    CWidget::Show();
    RefreshCurrentScreen();
}

void COptionsWidget::SetCurrentScreen(EOptionScreen screen)
{
    _currentScreen = screen;
    RefreshCurrentScreen();
}

// Needs the child widgets to be registered, as it uses the dropdown and, for audio, the sliders
// without a null check.
void COptionsWidget::RefreshCurrentScreen()
{
    RefreshLocalizedLabels();
    // All tabs are hidden first, so that each case below only has to show its own and two can
    // never be visible together.
    for (cocos2d::Node* tab : {_generalTab, _audioTab, _graphicsTab})
        SetNodeVisible(tab, false);
    switch (_currentScreen)
    {
    case OPTION_SCREEN_GENERAL:
        RefreshGeneralTab();
        SetNodeVisible(_generalTab, true);
        // Window size is saved with the graphics group but is offered on the general screen; the
        // other two screens hide the dropdown.
        _windowSizeWidget->Show();
        break;
    case OPTION_SCREEN_AUDIO:
        RefreshAudioTab();
        SetNodeVisible(_audioTab, true);
        _windowSizeWidget->Hide();
        break;
    case OPTION_SCREEN_GRAPHICS:
        SetNodeVisible(_graphicsTab, true);
        _windowSizeWidget->Hide();
        break;
    }
}

void COptionsWidget::RefreshLocalizedLabels()
{
    // The table is rebuilt on each call because two of its keys vary: the title follows the
    // current screen (screen 1 takes the audio title) and the silence text follows the state of
    // the audio system. The screen value is used as an index unchecked, so the title array needs
    // an entry for every screen.
    const std::pair<cocos2d::ui::Text*, const char*> labels[] = {
        {_mainLabel, MAIN_LABEL_KEYS[_currentScreen]},
        {_masterLabel, "LABEL_OPTIONS_AUDIO_MASTER"},
        {_musicLabel, "LABEL_OPTIONS_AUDIO_MUSIC"},
        {_soundLabel, "LABEL_OPTIONS_AUDIO_SOUND"},
        {_muteMusicLabel, "LABEL_OPTIONS_AUDIO_MUTE_MUSIC"},
        {_muteSoundLabel, "LABEL_OPTIONS_AUDIO_MUTE_SOUND"},
        {_noOutputLabel, SilenceKey()},
        {_invertLabel, "LABEL_OPTIONS_GENERAL_INVERT"},
        {_resetLabel, "LABEL_OPTIONS_GENERAL_RESET"},
        {_windowSizeLabel, "LABEL_OPTIONS_GRAPHICS_WINDOW_SIZE"},
        {_fullScreenLabel, "LABEL_OPTIONS_GRAPHICS_FULLSCREEN"},
    };
    for (const auto& label : labels)
        SetLabel(label.first, label.second);
}

// Also sets the full-screen box, although a change to that box is saved with the graphics group.
void COptionsWidget::RefreshGeneralTab()
{
    SetSelected(_invertCheckbox, CApplicationConfig::IsMouseInverted());
    SetSelected(_fullScreenCheckbox, CApplicationConfig::IsFullscreen());
}

// Reads the volumes back through the same config pointers the sliders were bound to, so the knobs
// agree with the values in force.
void COptionsWidget::RefreshAudioTab()
{
    const std::pair<CSliderWidget*, int*> sliders[] = {
        {_masterSlider, CApplicationConfig::_masterVolumePtr},
        {_musicSlider, CApplicationConfig::_musicVolumePtr},
        {_soundSlider, CApplicationConfig::_soundVolumePtr},
    };
    for (const auto& slider : sliders)
    {
        // Without a volume to read, the slider stays where it was.
        if (slider.second != nullptr)
            slider.first->SetCurrentValue(*slider.second);
    }
    SetSelected(_muteMusicCheckbox, CApplicationConfig::IsMusicMuted());
    SetSelected(_muteSoundCheckbox, CApplicationConfig::IsSoundMuted());
    // The settings stay to be changed and kept for a later run that has sound.
    SetLabel(_noOutputLabel, SilenceKey());
    // With sound switched off the label shows the "off" text, and with sound on but no output the
    // "no output" text. With working sound it still holds the "no output" text but is hidden.
    SetNodeVisible(_noOutputLabel, !CAudioSystem::IsEnabled() || CAudioSystem::HasNoOutput());
}

const char* COptionsWidget::SilenceKey()
{
    // Started with -n the game opens no output at all: the sliders would seem to act on a sound that
    // is not there.
    return CAudioSystem::IsEnabled() ? "LABEL_OPTIONS_AUDIO_NO_OUTPUT" : "LABEL_OPTIONS_AUDIO_OFF";
}

// Like the other check box handlers, it applies the setting at once and only marks the group;
// nothing is saved before OnConfirmButton.
void COptionsWidget::OnInvertMouseCheckboxUsed(cocos2d::Ref*, CheckBox::EventType type)
{
    CApplicationConfig::SetMouseInverted(IsOn(type));
    _generalChanged = true;
}

void COptionsWidget::OnMuteMusicCheckboxUsed(cocos2d::Ref*, CheckBox::EventType type)
{
    CApplicationConfig::SetMusicMuted(IsOn(type));
    _audioChanged = true;
}

void COptionsWidget::OnMuteSoundCheckboxUsed(cocos2d::Ref*, CheckBox::EventType type)
{
    CApplicationConfig::SetSoundMuted(IsOn(type));
    _audioChanged = true;
}

void COptionsWidget::OnFullScreenCheckboxUsed(cocos2d::Ref*, CheckBox::EventType type)
{
    _graphicsChanged = true;
    const bool fullscreen = IsOn(type);
    CApplicationConfig::SetFullScreen(fullscreen);
    // Keeps the rule OnInitFinished starts with: the dropdown can be used only while the game runs
    // in a window.
    if (fullscreen)
        _windowSizeWidget->Disable();
    else
        _windowSizeWidget->Enable();
    // Comes after the new mode has been set, so that the update works from it.
    CApplicationConfig::UpdateScreen();
}

// The slider has already written its volume through the bound pointer, so only the flag is left to
// raise. Which slider moved does not matter, as all three volumes belong to the audio group.
void COptionsWidget::OnSliderMoved(CWidget*)
{
    _audioChanged = true;
}

void COptionsWidget::OnWindowSizeChanged()
{
    // Being unsigned, the entry needs just one range check: a -1 would turn into a huge number and
    // be turned away with the rest. With three sizes, entries 0 to 2 pass and 3 returns without
    // marking anything.
    const unsigned int entry = _windowSizeWidget->GetCurrentEntry();
    const std::vector<cocos2d::Size>& sizes = CApplicationConfig::GetAvailableResolutions();
    if (entry >= sizes.size())
        return;
    CApplicationConfig::SetWindowSize(static_cast<int>(sizes[entry].width), static_cast<int>(sizes[entry].height));
    CApplicationConfig::UpdateScreen();
    _graphicsChanged = true;
}

// Only opens the question; no progress is touched here. Without a main scene or its question
// widget the button does nothing.
void COptionsWidget::OnResetButton()
{
    CQuestionWidget* question = _mainScene != nullptr ? _mainScene->GetQuestionWidget() : nullptr;
    if (question != nullptr)
        question->Show();
}

void COptionsWidget::OnConfirmButton()
{
    // Only the groups that changed are written; each writer saves "config". Values the start had
    // to correct are written too, so the file holds what is in force.
    if (CApplicationConfig::TakeCorrections())
        _generalChanged = _graphicsChanged = _audioChanged = true;
    // The flags are held by address so that the loop can clear the members themselves. If just a
    // mute box was used, only the audio writer runs.
    const std::pair<bool*, void (*)()> groups[] = {
        {&_generalChanged, &CApplicationConfig::SaveGeneralConfig},
        {&_graphicsChanged, &CApplicationConfig::SaveGraphicsConfig},
        {&_audioChanged, &CApplicationConfig::SaveAudioConfig},
    };
    for (const auto& group : groups)
    {
        if (!*group.first)
            continue;
        group.second();
        *group.first = false;
    }
    // The screen closes even when there was nothing to save.
    Hide();
}

void COptionsWidget::OnGeneralButton()
{
    SetCurrentScreen(OPTION_SCREEN_GENERAL);
}

void COptionsWidget::OnAudioButton()
{
    SetCurrentScreen(OPTION_SCREEN_AUDIO);
}

void COptionsWidget::OnGraphicsButton()
{
    SetCurrentScreen(OPTION_SCREEN_GRAPHICS);
}
