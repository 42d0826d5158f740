#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "SaveData/SaveDataManager.h"
#include "Support/BootedGameFixture.h"

namespace {

class StartTest : public BootedGameFixture
{
protected:
    void SetUp() override
    {
        BootedGameFixture::SetUp();
        RemoveSaves();
    }

    void TearDown() override
    {
        RemoveSaves();
        BootedGameFixture::TearDown();
    }

    void RemoveSaves()
    {
        std::filesystem::remove(_game.SavePath("Progress"));
        std::filesystem::remove(_game.SavePath("LastChapter"));
    }

    // A save of that name whose player holds the given coins, past the tutorial (whose reload
    // sets a music override of its own).
    void WriteSave(const char* name, int currency)
    {
        _manager.GetPlot()->SetChapter(1);
        _manager.GetPlayer()->SetCurrency(currency);
        CSaveDataManager::GetInstance()->Save(name);
    }
};

// Which save start-up takes: "Progress" before "LastChapter"; the music override only for a first
// run. The coins tell the two saves apart.
TEST_F(StartTest, LoadsProgressElseTheChapterElseStartsAFirstRun)
{
    struct SCase
    {
        bool progress;
        bool lastChapter;
        bool loaded;
        // The coins of the save that was read; a first run reads none (-1: not checked).
        int currency;
        const char* musicOverride;
    };
    const SCase cases[] = {
        {false, false, false, -1, "LocationWastes.ogg"},
        {true, true, true, 100, ""},
        {false, true, true, 200, ""},
        {true, false, true, 100, ""},
    };
    for (const SCase& c : cases)
    {
        RemoveSaves();
        CAudioSystem::ClearMusicOverride();
        if (c.progress)
            WriteSave("Progress", 100);
        if (c.lastChapter)
            WriteSave("LastChapter", 200);
        _manager.GetPlayer()->SetCurrency(5);

        _manager.Start();

        const std::string label = std::string("progress ") + (c.progress ? "yes" : "no") + ", chapter " +
                                  (c.lastChapter ? "yes" : "no");
        if (c.currency >= 0)
        {
            EXPECT_EQ(_manager.GetPlayer()->GetCurrency(), c.currency) << label;
        }
        EXPECT_EQ(_manager.GetPlayer()->GetMusicOverride(), c.musicOverride) << label;
        CMainMenuWidget* menu = _game.scene->GetMainMenuWidget();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->IsProgressLoaded(), c.loaded) << label;
        EXPECT_TRUE(menu->IsVisible()) << label;

        _manager.Restart();
        _game.Step(60);
        ClearQueues();
    }
}

} // namespace
