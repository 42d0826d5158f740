// The bot's stall detector against games broken on purpose: each must end the run with a report
// that names the place and the cause, not run on until the frame limit.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Application/AppDelegate.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "Game/Encounter/Encounter.h"
#include "Game/GameManager.h"
#include "Game/Player/Player.h"
#include "Scripting/LuaVM.h"
#include "Support/PlayBot.h"

namespace
{

// A quick watch: the fixtures stall at once, so a short window keeps them short.
SBotOptions QuickOptions()
{
    SBotOptions options;
    options.stallFrames = 240;
    options.frameLimit = 20000;
    return options;
}

// The report is the point of a fixture: it goes into the test's log.
void Show(const char* fixture, const SBotResult& result)
{
    std::printf("--- %s\n%s", fixture, result.Summary().c_str());
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(StallDetector, CatchesADialogueThatNeverEnds)
{
    // A dialogue that pauses and waits for a story cue that never comes.
    const SBotResult result = CPlayBot::PlayInChild(QuickOptions(), [](CPlayBot& bot) {
        CLuaVM* vm = bot.GetHarness().GetDelegate()->GetLuaVM();
        vm->LoadText("function P01MeetVavizovu:Play() self:Pause() end");
        auto* dialogue = new CShowDialogEvent();
        dialogue->DialogueName = "P01MeetVavizovu";
        CGameHarness::GameQueue()->Enqueue(dialogue);
    });
    Show("a dialogue that never ends", result);
    ASSERT_EQ(result.outcome, SBotResult::STALLED) << result.Summary();
    EXPECT_TRUE(Contains(result.cause, "dialogue")) << result.cause;
    EXPECT_TRUE(Contains(result.cause, "stays locked")) << result.cause;
    EXPECT_TRUE(Contains(result.report, "STALL at chapter 0, step 0")) << result.report;
    EXPECT_TRUE(Contains(result.report, "\n    DialogueWidget (paused)")) << result.report;
    EXPECT_TRUE(Contains(result.report, "the bot's last action: go on with the dialogue")) << result.report;
    EXPECT_LT(result.frames, 2000) << result.Summary();
}

TEST(StallDetector, CatchesAFightThatIsNeverOfferedASkill)
{
    // The player's skill slots are emptied just before the first fight starts, so its deck is empty.
    const SBotResult result = CPlayBot::PlayInChild(QuickOptions(), [](CPlayBot& bot) {
        CGameManager* manager = bot.GetHarness().GetGameManager();
        bot.SetFrameHook([manager]() {
            const CEventBase* head = CGameHarness::GameQueue()->GetHead();
            if (head != nullptr && head->GetCurrentType() == EEvent::CStartEncounterEvent)
                manager->GetPlayer()->ClearSlottedCombatSkills();
        });
    });
    Show("a fight that is never offered a skill", result);
    ASSERT_EQ(result.outcome, SBotResult::STALLED) << result.Summary();
    EXPECT_TRUE(Contains(result.cause, "nothing to press")) << result.cause;
    EXPECT_TRUE(Contains(result.report, "fighting: FeebleWraith")) << result.report;
    EXPECT_TRUE(Contains(result.report, "the fight against FeebleWraith offers no skill to use")) << result.report;
    EXPECT_LT(result.frames, 3000) << result.Summary();
}

TEST(StallDetector, CatchesAQueueLockedByHand)
{
    // One lock more on the game queue while the tutorial's first popup stands, never given back.
    const SBotResult result = CPlayBot::PlayInChild(QuickOptions(), [](CPlayBot& bot) {
        CTextPopupWidget* popup = bot.GetHarness().GetMainScene()->GetTextPopupWidget();
        bot.SetFrameHook([popup, locked = false]() mutable {
            if (!locked && popup->IsVisible())
            {
                CGameHarness::GameQueue()->Lock();
                locked = true;
            }
        });
    });
    Show("a queue locked by hand", result);
    ASSERT_EQ(result.outcome, SBotResult::STALLED) << result.Summary();
    EXPECT_TRUE(Contains(result.cause, "nothing to press")) << result.cause;
    EXPECT_TRUE(Contains(result.cause, "game (1)")) << result.cause;
    EXPECT_TRUE(Contains(result.report, "game: 1 lock, 3 events, head CShowFirstEnemyEvent")) << result.report;
    EXPECT_LT(result.frames, 2000) << result.Summary();
}

TEST(StallDetector, CatchesAFightThatCannotEnd)
{
    // Both fighters of every fight are kept at a Fortitude no blow of the tutorial can take, so the
    // first fight that must be won by Fortitude never ends (the tutorial's take three or four turns).
    SBotOptions options = QuickOptions();
    options.fightTurns = 12;
    const SBotResult result = CPlayBot::PlayInChild(options, [](CPlayBot& bot) {
        CGameManager* manager = bot.GetHarness().GetGameManager();
        CLuaVM* vm = bot.GetHarness().GetDelegate()->GetLuaVM();
        bot.SetFrameHook([manager, vm]() {
            if (manager->GetEncounter()->IsActive())
                vm->LoadText("Player:SetFortitude(99) CurrentEnemy:SetFortitude(99)");
        });
    });
    Show("a fight that cannot end", result);
    ASSERT_EQ(result.outcome, SBotResult::STALLED) << result.Summary();
    EXPECT_TRUE(Contains(result.cause, "has gone 12 turns without an end (hero 99/")) << result.cause;
    EXPECT_TRUE(Contains(result.report, "\n  fighting: ")) << result.report;
}

TEST(StallDetector, CatchesAStepThatLastsTooLong)
{
    // A window shorter than the tutorial's first step: the road is lost there, with what was offered.
    SBotOptions options = QuickOptions();
    options.stepFrames = 60;
    const SBotResult result = CPlayBot::PlayInChild(options);
    Show("a step that lasts too long", result);
    ASSERT_EQ(result.outcome, SBotResult::STALLED) << result.Summary();
    EXPECT_TRUE(Contains(result.cause, "the story has stayed at 0.0 for 60 frames; destinations offered there: none"))
        << result.cause;
    EXPECT_LT(result.frames, 100) << result.Summary();
}

TEST(StallDetector, StopsAtTheFirstErrorLine)
{
    struct SCase
    {
        const char* name;
        void (*breakIt)(CPlayBot&);
        const char* line;
    };
    const SCase cases[] = {
        {"a Lua error",
         [](CPlayBot& bot) { bot.GetHarness().GetDelegate()->GetLuaVM()->LoadText("error('broken on purpose')"); },
         "LuaVM error"},
        {"a layout error on the error stream",
         [](CPlayBot&) { std::fprintf(stderr, "Layout error: broken on purpose\n"); }, "Layout error: broken on purpose"},
    };
    for (const SCase& c : cases)
    {
        const SBotResult result = CPlayBot::PlayInChild(QuickOptions(), [&c](CPlayBot& bot) {
            bot.SetFrameHook([&bot, &c, done = false]() mutable {
                if (!done)
                {
                    c.breakIt(bot);
                    done = true;
                }
            });
        });
        Show(c.name, result);
        ASSERT_EQ(result.outcome, SBotResult::STALLED) << c.name << "\n" << result.Summary();
        EXPECT_TRUE(Contains(result.cause, c.line)) << c.name << ": " << result.cause;
        EXPECT_TRUE(Contains(result.report, "the last lines printed:")) << c.name;
        EXPECT_LT(result.frames, 10) << c.name;
    }
}

TEST(StallDetector, ReportsAGameThatCrashedWithItsLastLines)
{
    const SBotResult result = CPlayBot::PlayInChild(QuickOptions(), [](CPlayBot& bot) {
        bot.SetFrameHook([]() {
            std::printf("about to fall over on purpose\n");
            std::fflush(stdout);
            std::abort();
        });
    });
    Show("a crash", result);
    ASSERT_EQ(result.outcome, SBotResult::CRASHED) << result.Summary();
    EXPECT_TRUE(Contains(result.cause, "signal")) << result.cause;
    EXPECT_TRUE(Contains(result.report, "about to fall over on purpose")) << result.report;
}

} // namespace
