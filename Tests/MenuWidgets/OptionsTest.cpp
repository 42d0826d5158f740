/*
 * Tests the options screen from the settings file to the running game and back. Opening it loads
 * the settings from a config text and shows them in its controls; a click changes the setting in
 * effect at once and marks its group (general, graphics or audio) as changed, and confirm writes
 * the marked groups to the file. The tests therefore compare three places: the controls, the live
 * settings and the file's text. Most use a screen bound alone, while the reset test needs the
 * whole scene, since the question and the main menu take part in it.
 */
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/DropdownWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/SliderWidget.h"
#include "GUI/Widgets/TextButtonWidget.h"
#include "MenuWidgetsFixture.h"

#include "Audio/AudioSystem.h"
#include "Shaders/ShaderSystem.h"
#include "UI/ListView.h"
#include "UI/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Starts outside full screen, so that the window size list can be used without a click on the
// check box first.
const char* const kWindowedConfig = "FullScreen = false,\nWindowWidth = 1280,\nWindowHeight = 720";

class OptionsTest : public MenuWidgetsFixture
{
protected:
    // Reads the settings from the config text, then binds and shows the screen, as the main menu does.
    void Open(const char* config) { Open(_options, config); }
    // The order matters: the settings must be loaded before Show, which reads them into the
    // controls. A null config leaves the file out, and the screen then shows whatever the load
    // gives without one.
    void Open(COptionsWidget& options, const char* config)
    {
        StartWithConfig(config);
        Bind(options, COptionsWidget::LAYOUT_FILE);
        options.InitMainScene(_mainScene);
        options.Show();
        step(kAnimFrames);
    }

    void Press(CButtonWidget* button) { ClickOn(button->GetPanel()); }
    CDropdownWidget* List() { return _options.GetWindowSizeWidget(); }
    std::string Selected() { return List()->GetSelectedEntry()->getString(); }

    // Opens the window size list and clicks its entry.
    void PickWindowSize(unsigned int entry)
    {
        // The list must be closed and in use here, so a test that starts in full screen has to
        // leave it first. Entries count from 0: in the sizes offered for this screen, 0 is 1024 x
        // 768, 1 is 1280 x 800 and 3 is 1280 x 720.
        Press(List()->GetButton());
        ASSERT_TRUE(List()->IsListOpen());
        ClickOn(List()->GetList()->getItem(entry));
        step(kAnimFrames);
    }

    COptionsWidget _options;
};

TEST_F(OptionsTest, ShowingReadsTheSettingsIntoBothTabs)
{
    Open("FullScreen = true,\nWindowWidth = 1280,\nWindowHeight = 720,\nInvertMouseScroll = true,\n"
         "VolumeMaster = 80,\nVolumeSound = 60,\nVolumeMusic = 40,\nMuteSound = true");
    // Kept as raw text, so that the comparison after confirm catches even a rewrite with the same
    // values.
    const std::string before = ReadConfig();

    EXPECT_EQ(_options.GetMainLabel()->getString(), Text("LABEL_OPTIONS_MAIN_GENERAL"));
    EXPECT_TRUE(_options.GetGeneralTab()->isVisible());
    EXPECT_FALSE(_options.GetAudioTab()->isVisible());
    EXPECT_FALSE(_options.GetGraphicsTab()->isVisible());
    EXPECT_TRUE(_options.GetInvertCheckbox()->isSelected());
    EXPECT_TRUE(_options.GetFullScreenCheckbox()->isSelected());
    // Full screen: the window size list is greyed, but shows the configured size.
    EXPECT_TRUE(List()->IsDisabled());
    EXPECT_TRUE(List()->GetButton()->IsDisabled());
    EXPECT_EQ(List()->GetCurrentEntry(), 3u);
    EXPECT_EQ(Selected(), "1280 x 720");
    EXPECT_EQ(List()->GetEntries().size(), CApplicationConfig::GetAvailableResolutions().size());

    Press(_options.GetAudioButton());
    EXPECT_EQ(_options.GetMainLabel()->getString(), Text("LABEL_OPTIONS_MAIN_AUDIO"));
    EXPECT_FALSE(_options.GetGeneralTab()->isVisible());
    EXPECT_TRUE(_options.GetAudioTab()->isVisible());
    EXPECT_EQ(_options.GetMasterSlider()->GetSlider()->getPercent(), 80);
    EXPECT_EQ(_options.GetSoundSlider()->GetSlider()->getPercent(), 60);
    EXPECT_EQ(_options.GetMusicSlider()->GetSlider()->getPercent(), 40);
    // The fixture clears both mutes before the load, so this tick can only come from the file's
    // MuteSound, and the music box stays empty because the text has no key for it.
    EXPECT_TRUE(_options.GetMuteSoundCheckbox()->isSelected());
    EXPECT_FALSE(_options.GetMuteMusicCheckbox()->isSelected());
    // The list is a widget with a state of its own, so leaving the general tab has to hide it as
    // well as the tab's node.
    EXPECT_EQ(List()->GetState(), CWidget::STATE_HIDDEN);

    // Reading the settings is no change: confirm writes nothing.
    EXPECT_FALSE(_options.IsAudioChanged() || _options.IsGeneralChanged() || _options.IsGraphicsChanged());
    Press(_options.GetConfirmButton());
    EXPECT_EQ(ReadConfig(), before);
    step(kAnimFrames);
    EXPECT_EQ(_options.GetState(), CWidget::STATE_HIDDEN);

    // The next show reopens the screen last chosen.
    _options.Show();
    EXPECT_TRUE(_options.GetAudioTab()->isVisible());
}

TEST_F(OptionsTest, WindowSizeAndFullScreenApplyAtOnceAndAreSavedOnConfirm)
{
    Open("FullScreen = true,\nWindowWidth = 1280,\nWindowHeight = 720");
    const std::string before = ReadConfig();

    // The box starts ticked, so this click turns full screen off, which also puts the list back in
    // use for the pick below.
    ClickOn(_options.GetFullScreenCheckbox());
    EXPECT_FALSE(CApplicationConfig::IsFullscreen());
    EXPECT_FALSE(List()->IsDisabled());
    EXPECT_TRUE(_options.IsGraphicsChanged());

    PickWindowSize(1);
    EXPECT_EQ(CApplicationConfig::GetWindowSize(), cocos2d::Size(1280.0f, 800.0f));
    EXPECT_FALSE(List()->IsListOpen());
    EXPECT_EQ(Selected(), "1280 x 800");
    EXPECT_EQ(ReadConfig(), before);  // in effect, not yet saved

    Press(_options.GetConfirmButton());
    const std::string saved = ReadConfig();
    EXPECT_NE(saved.find("FullScreen = false"), std::string::npos) << saved;
    EXPECT_NE(saved.find("WindowWidth = 1280"), std::string::npos) << saved;
    // Only the height tells the new size from the old one, as both are 1280 wide.
    EXPECT_NE(saved.find("WindowHeight = 800"), std::string::npos) << saved;
    EXPECT_FALSE(_options.IsGraphicsChanged());
}

TEST_F(OptionsTest, ConfirmWritesOnlyTheGroupsThatChanged)
{
    struct SCase
    {
        const char* name;
        // Takes the row's own screen as an argument, because each row builds a new one and leaves
        // the fixture's _options unused.
        std::function<void(COptionsWidget&)> change;
        // Parts of the file's text to look for. A short one covers several keys: "Window" stands
        // for both WindowWidth and WindowHeight, so its absence rules out either.
        std::vector<const char*> written;
        std::vector<const char*> notWritten;
    };
    // A changed group is written whole: a click on invert also saves ShowSkillTooltips and
    // Language, which nobody touched, but no key of the graphics or audio group.
    const SCase cases[] = {
        {"invert", [this](COptionsWidget& o) { ClickOn(o.GetInvertCheckbox()); },
         {"InvertMouseScroll = true", "ShowSkillTooltips", "Language"}, {"Volume", "Mute", "FullScreen", "Window"}},
        {"full screen", [this](COptionsWidget& o) { ClickOn(o.GetFullScreenCheckbox()); },
         {"FullScreen = false", "WindowWidth", "WindowHeight"}, {"Volume", "Mute", "Invert", "Language"}},
        {"master volume",
         [this](COptionsWidget& o) {
             // The audio tab has to be opened first, as the slider is not on show while the
             // general tab is.
             Press(o.GetAudioButton());
             // A click at a quarter of the slider's width sets it to 25 percent, the value
             // expected in the file.
             ClickOn(o.GetMasterSlider()->GetSlider(), 0.25f);
         },
         {"VolumeMaster = 25", "VolumeSound", "VolumeMusic", "MuteSound", "MuteMusic"},
         {"FullScreen", "Window", "Invert", "Language"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No settings file: the tree holds only what confirm writes.
        std::filesystem::remove(_folder / "config.sav");
        COptionsWidget& options = Make<COptionsWidget>();
        Open(options, nullptr);

        c.change(options);
        // The change is in effect by now, but the file must not exist until confirm is pressed.
        EXPECT_FALSE(ConfigWritten());
        Press(options.GetConfirmButton());
        const std::string saved = ReadConfig();
        for (const char* key : c.written)
            EXPECT_NE(saved.find(key), std::string::npos) << key << " in\n" << saved;
        for (const char* key : c.notWritten)
            EXPECT_EQ(saved.find(key), std::string::npos) << key << " in\n" << saved;
        // Clears the stage for the next row, whose clicks go to the same places. The screen object
        // lives on until TearDown.
        options.GetRootNode()->removeFromParent();
    }
}

TEST_F(OptionsTest, VolumesAndMutesTakeEffectBeforeAnySave)
{
    Open(nullptr);
    Press(_options.GetAudioButton());

    ClickOn(_options.GetMusicSlider()->GetSlider(), 0.75f);
    EXPECT_EQ(CAudioSystem::_musicVolume, 75);
    ClickOn(_options.GetMuteMusicCheckbox());
    EXPECT_TRUE(CApplicationConfig::IsMusicMuted());
    // The mute is a multiplier apart from the volume: 0 silences, 1 lets the sound through, and so
    // the volume of 75 need not be changed to mute the music.
    EXPECT_EQ(CAudioSystem::_musicMute, 0.0f);
    ClickOn(_options.GetMuteSoundCheckbox());
    EXPECT_TRUE(CApplicationConfig::IsSoundMuted());
    EXPECT_EQ(CAudioSystem::_soundMute, 0.0f);
    EXPECT_TRUE(_options.IsAudioChanged());
    EXPECT_FALSE(ConfigWritten());

    ClickOn(_options.GetMuteMusicCheckbox());
    EXPECT_FALSE(CApplicationConfig::IsMusicMuted());
    EXPECT_EQ(CAudioSystem::_musicMute, 1.0f);
}

// Without a sound output the audio tab says so in a line of its own; its controls still change the
// settings, which are kept for a run that has one.
TEST_F(OptionsTest, TheAudioTabSaysWhenTheGameHasNoSoundOutput)
{
    Open(nullptr);
    Press(_options.GetAudioButton());
    ASSERT_NE(_options.GetNoOutputLabel(), nullptr);
    EXPECT_FALSE(_options.GetNoOutputLabel()->isVisible());

    // Raised while the audio tab is already open, so the test goes to the general tab and back to
    // have the label brought up to date.
    CAudioSystem::SetNoOutput(true);
    Press(_options.GetGeneralButton());
    Press(_options.GetAudioButton());
    EXPECT_TRUE(_options.GetNoOutputLabel()->isVisible());
    EXPECT_EQ(_options.GetNoOutputLabel()->getString(), Text("LABEL_OPTIONS_AUDIO_NO_OUTPUT"));
    ClickOn(_options.GetMusicSlider()->GetSlider(), 0.75f);
    EXPECT_EQ(CAudioSystem::_musicVolume, 75);
    EXPECT_TRUE(_options.IsAudioChanged());
    // Put back by hand because the flag is set on the audio system's class and not on an object of
    // this test; left on, it could reach the tests that follow.
    CAudioSystem::SetNoOutput(false);
}

// The window size list opens on a click on its field as on its arrow; in full screen both refuse the
// click aloud and look out of use (a list that looked ready did nothing on a click).
TEST_F(OptionsTest, TheWindowSizeFieldOpensTheListAndLooksOutOfUseInFullScreen)
{
    Open("FullScreen = true,\nWindowWidth = 1280,\nWindowHeight = 720");
    auto* face = dynamic_cast<cocos2d::ui::Widget*>(List()->GetChildByName("SelectedFace"));
    ASSERT_NE(face, nullptr);
    ClickOn(face);
    EXPECT_FALSE(List()->IsListOpen());
    EXPECT_FALSE(List()->IsListAnimating());
    // The refusal is heard as well as seen: this must be the last sound played after the click on
    // the disabled field.
    EXPECT_EQ(Played().back(), "door3.ogg");
    auto* arrow = dynamic_cast<cocos2d::ui::Widget*>(List()->GetButton()->GetIcon());
    ASSERT_NE(arrow, nullptr);
    // Checked on the renderer that draws the picture, since a disabled state on the button alone
    // would not prove that the arrow looks grey.
    EXPECT_EQ(arrow->getVirtualRenderer()->getGLProgram(), CShaderSystem::GetGrayscale())
        << "the arrow's picture itself is grey";
    EXPECT_LT(List()->GetSelectedEntry()->getOpacity(), 255);

    ClickOn(_options.GetFullScreenCheckbox());
    // Leaving full screen must undo both signs of disuse, the grey shader and the faded text,
    // without the screen being shown again.
    EXPECT_NE(arrow->getVirtualRenderer()->getGLProgram(), CShaderSystem::GetGrayscale());
    EXPECT_EQ(List()->GetSelectedEntry()->getOpacity(), 255);
    ClickOn(face);
    step(kAnimFrames);
    EXPECT_TRUE(List()->IsListOpen());
    ClickOn(List()->GetList()->getItem(0));
    EXPECT_EQ(CApplicationConfig::GetWindowSize(), cocos2d::Size(1024.0f, 768.0f));
}

TEST_F(OptionsTest, TheAudioTabResetsTheWindowSizeListAndTheGeneralTabBringsItBack)
{
    Open(kWindowedConfig);
    // The list is left open on purpose: changing tabs has to close it, with no animation left
    // running behind the hidden tab.
    Press(List()->GetButton());
    ASSERT_TRUE(List()->IsListOpen());

    Press(_options.GetAudioButton());
    EXPECT_EQ(List()->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(List()->IsListOpen());
    EXPECT_FALSE(List()->IsListAnimating());

    Press(_options.GetGeneralButton());
    EXPECT_EQ(List()->GetState(), CWidget::STATE_SHOWN);
    EXPECT_TRUE(List()->GetRootNode()->isVisible());
    EXPECT_EQ(Selected(), "1280 x 720");
    // Picking a size proves that the list still works after the reset, as the helper stops if the
    // list does not open.
    PickWindowSize(0);
    EXPECT_EQ(CApplicationConfig::GetWindowSize(), cocos2d::Size(1024.0f, 768.0f));
}

TEST_F(OptionsTest, ResetConfirmedDeletesTheProgressAndTurnsTheMenuIntoANewGameMenu)
{
    // The saves hold a dummy text, since only their presence on disk is checked. They are written
    // before start-up's reading of the save folder, as they would be in a real run.
    for (const char* save : {"Progress.sav", "LastChapter.sav"})
        std::ofstream(_folder / save) << "x";
    StartWithConfig(nullptr);
    InitScene();
    CMainMenuWidget* menu = _mainScene->GetMainMenuWidget();
    COptionsWidget* options = _mainScene->GetOptionsWidget();
    CQuestionWidget* question = _mainScene->GetQuestionWidget();
    // Set by hand, so that the menu reads resume and the reset has a mark to clear.
    menu->SetProgressLoaded(true);
    menu->Show();
    step(kAnimFrames);
    options->Show();
    step(kAnimFrames);
    ASSERT_EQ(menu->GetPlayButton()->GetText()->getString(), Text("LABEL_MAIN_MENU_RESUME"));

    // No: only the question closes.
    ClickOn(options->GetResetButton()->GetPanel());
    EXPECT_EQ(question->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(Locks(GameQueue()), 2);  // the menu's hold and the question's
    ClickOn(question->GetNoButton()->GetPanel());
    step(kAnimFrames);
    EXPECT_EQ(question->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_TRUE(std::filesystem::exists(_folder / "Progress.sav"));
    EXPECT_TRUE(menu->IsProgressLoaded());

    // Asks again after the refusal, which also shows that the question can be opened a second
    // time.
    ClickOn(options->GetResetButton()->GetPanel());
    ClickOn(question->GetYesButton()->GetPanel());
    EXPECT_FALSE(std::filesystem::exists(_folder / "Progress.sav"));
    EXPECT_FALSE(std::filesystem::exists(_folder / "LastChapter.sav"));
    EXPECT_TRUE(menu->IsRestart());
    EXPECT_FALSE(menu->IsProgressLoaded());
    // The menu lies under the options all this time, so its label has to change in place and not
    // at its next Show.
    EXPECT_EQ(menu->GetPlayButton()->GetText()->getString(), Text("LABEL_MAIN_MENU_PLAY"));
    // The question's hold went with it and the menu's remains. A count of 0 would let the game's
    // events run under the open menu.
    EXPECT_EQ(Locks(GameQueue()), 1);
    EXPECT_EQ(options->GetState(), CWidget::STATE_SHOWN);
    // The reset acts at once and is no settings change, so it leaves nothing for confirm to write.
    EXPECT_FALSE(options->IsGeneralChanged() || options->IsGraphicsChanged() || options->IsAudioChanged());
}

} // namespace
