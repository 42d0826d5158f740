/*
 * Plays scripted dialogues and compares the events they leave in the dialogue queue, written out
 * as text with their payload. Commands work out their positions and localised texts while the
 * scene runs, so SetUp first provides a clean state, a window and a small translation table. The
 * queue is read after Play has returned, which lets a test change the language in between or look
 * at what a failing scene left behind. The other tests cover the Lua methods generated for
 * dialogues and characters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Director.h"
#include "Localization/LocalizationSystem.h"
#include "Platform/Null/NullGLView.h"
#include "ProgressionWorld.h"

namespace
{
using Texts = std::vector<std::string>;
using namespace Progression;

class DialogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetGlobalState();
        _world = &SharedWorld();
        // A window frame of another size: the bubble still stands at the centre of the design area.
        cocos2d::NullGLView* view = cocos2d::NullGLView::create("Dialogues", cocos2d::Size(1280.0f, 720.0f));
        // The 1920x1080 design area is scaled by 2/3 to fill the 1280x720 frame. Its centre is
        // 960, 540 in design units, as the bubble event expects; a position taken from the frame
        // would give 640, 360.
        view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
        cocos2d::Director::getInstance()->setOpenGLView(view);
        // Each row holds a key, an empty field, the English text and the Polish text.
        const std::string table = "TEST_BUBBLE,,Hello there,Witaj\n"
                                  "TEST_CAPTION,,Dawn,Switanie\n"
                                  "Longsword,,Long Sword,Dlugi miecz\n";
        Table()->LoadTable(table.data(), static_cast<uint32_t>(table.size()));
        Table()->SetLanguage(CLocalizationSystem::ENG);
    }

    // The table is a singleton, so a test that switched to Polish has to give English back or the
    // next tests would read Polish texts.
    void TearDown() override { Table()->SetLanguage(CLocalizationSystem::ENG); }

    static CLocalizationSystem* Table() { return CLocalizationSystem::GetInstance(); }
    CDialogue& Get(const std::string& name) { return *_world->dialoguesManager.Get(name); }

    // Points to the shared world without owning it; SetUp sets it anew for each test.
    CScriptWorld* _world = nullptr;
};

TEST_F(DialogueTest, PlayQueuesOneDialogueEventPerCommandWithItsPayload)
{
    Get("TestScene").Play();
    // Texts localised by the command keep the language of that moment.
    Table()->SetLanguage(CLocalizationSystem::POL);

    // The bubbles, the caption and the custom item carry finished English text, so "Hello there"
    // stays although the table would now answer "Witaj". The plain item event carries the item's
    // name, "Longsword", and not its text, "Long Sword". The order of the list is the order of the
    // commands in the scene.
    const Texts expected = {
        "CShowCharacterEvent 0|PlayerCharacter",
        "CShowCharacterEvent 1|Innkeep",
        "CShowCharacterEvent 2|Estie",
        "CShowCharacterEvent 3|Tyrfolt",
        "CPushTextEvent PlayerCharacter|OneMoreMead|false",
        "CPushTextEvent Innkeep|NoMore|true",
        "CHideCharacterEvent Estie",
        "CPauseDialogueEvent",
        "CResumeDialogueEvent",
        "CDialogueWaitEvent",
        "CSuppressPromptsEvent",
        "CRestorePromptsEvent",
        "CDialogueCharacterDeathEvent Tyrfolt",
        "CDialogueBubbleEvent 960|540|Hello there|true",
        "CDialogueBubbleAtCharacterEvent Innkeep|Hello there|true",
        // Type weapon (1) gained (1); type valuable (4) lost (2); the unknown item queues nothing.
        "CDialogueItemEvent 1|1|LongswordNode|Longsword|false",
        "CDialogueItemEvent 4|2|RubyNode|Ruby|true",
        "CDialogueCustomItemEvent 1|ITEM_FORGED|LongswordNode|Long Sword|false",
        "CDialogueQuestEvent QuestBrawl|false",
        "CDialogueQuestEvent QuestBrawl|true",
        "CDialogueStoryEvent STORY_1",
        "CDialogueMerchantEvent MerchantMarbanc",
        "CDialogueKillButtonEvent Wraith1",
        "CDialogueSkillAnimEvent Slash",
        "CShowDialogueBlackoutEvent",
        "CHideDialogueBlackoutEvent",
        "CShowDialogueCaptionEvent Dawn",
        "CHideDialogueCaptionEvent",
        "CShowDialogueDarkScreenEvent",
        "CHideDialogueDarkScreenEvent",
        "CDialoguePlayCreditsEvent",
        "CDialogueLocationEvent Marsh",
        // The mood check queues nothing.
        "CDialoguePlayMusicEvent BattleTheme2.ogg|true",
        "CDialogueCrossFadeMusicEvent Calm.ogg|false",
        "CDialogueFadeOutMusicEvent",
        "CDialogueSetMusicOverrideEvent Override.ogg",
        "CDialogueClearMusicOverrideEvent",
        "CDialogueLockLocationMusicEvent",
        "CDialogueUnlockLocationMusicEvent",
        "CDialogueLockLoopingMusicEvent",
        "CDialogueUnlockLoopingMusicEvent",
        "CDialoguePlaySoundEvent thunder2.ogg",
    };
    EXPECT_EQ(TakeDialogueEvents(), expected);
    // Dialogue commands use a queue of their own, and the game's queue must stay untouched.
    EXPECT_TRUE(TakeGameEvents().empty());

    // A dialogue keeps nothing between plays.
    Get("TestScene").Play();
    // The first play's events have been taken, so the queue holds the second play alone. A
    // matching count shows that it queued as many events as the first.
    EXPECT_EQ(CEventSystem<CDialogueEventSystem>::GetInstance()->GetEventCount(), static_cast<int>(expected.size()));
}

TEST_F(DialogueTest, ABasePlayQueuesNothingAndABrokenOneKeepsWhatItQueued)
{
    Get("EmptyScene").Play();
    EXPECT_TRUE(TakeDialogueEvents().empty());

    testing::internal::CaptureStdout();
    // An error in the script is printed and does not reach the C++ caller. The wait event queued
    // before the break stays in the queue.
    Get("BrokenScene").Play();
    const std::string printed = testing::internal::GetCapturedStdout();
    // The two parts are looked for separately, so whatever the message holds between or around
    // them does not matter.
    EXPECT_NE(printed.find("LuaVM error: "), std::string::npos);
    EXPECT_NE(printed.find("the scene breaks"), std::string::npos);
    EXPECT_EQ(TakeDialogueEvents(), Texts{"CDialogueWaitEvent"});
    // An error message left on the Lua stack would make it grow with every failing scene.
    EXPECT_EQ(lua_gettop(_world->vm.GetState()), 0) << "Play leaves the stack as it found it";
}

TEST_F(DialogueTest, ScriptsCallTheCommandsThroughTheGeneratedMethods)
{
    EXPECT_NE(CDialogue::GeneratedPrototypeText().find(
                  "function Dialogue:PushText(character, text) self:PushTextNative(self.ObjPtr, character, text) end "),
              std::string::npos);
    RunLua(*_world, "TestScene:ShowItem('PotionRed', true)");
    EXPECT_EQ(Evaluate(*_world, "EmptyScene:GetVisitedLocationsTrigger()"), "5");
    // PotionRed is of type 5 and was gained (1). It has no node, which leaves nothing between the
    // two bars.
    EXPECT_EQ(TakeDialogueEvents(), Texts{"CDialogueItemEvent 5|1||PotionRed|false"});
    EXPECT_EQ(Get("EmptyScene").GetTimeTrigger(), 0.0f);
    EXPECT_EQ(Get("EmptyScene").GetVisitedLocationsTrigger(), 5);
}

TEST_F(DialogueTest, CharactersNameTheirSpeakerAndPortrait)
{
    CCharacter* innkeep = _world->charactersManager.Get("Innkeep");
    ASSERT_NE(innkeep, nullptr);
    EXPECT_EQ(innkeep->GetCharacterName(), "Innkeep");
    EXPECT_EQ(innkeep->GetNode(), "InnkeeperNode");
    EXPECT_EQ(innkeep->GetLoadedNode(), "InnkeeperNode");

    // Nameless has neither a name nor a node, and both getters answer with an empty string.
    CCharacter* nameless = _world->charactersManager.Get("Nameless");
    ASSERT_NE(nameless, nullptr);
    EXPECT_EQ(nameless->GetCharacterName(), "");
    EXPECT_EQ(nameless->GetNode(), "");

    EXPECT_EQ(Evaluate(*_world, "Innkeep:GetNode() .. '/' .. Innkeep:GetCharacterName()"), "InnkeeperNode/Innkeep");

    // A character that was never loaded from a script can be asked as well and gives an empty
    // name.
    CCharacter unloaded;
    EXPECT_EQ(unloaded.GetCharacterName(), "");
    // Compared as a whole and not searched, so adding, removing or reordering a generated method
    // means changing this text too.
    EXPECT_EQ(CCharacter::GeneratedPrototypeText(),
              "function Character:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end "
              "function Character:GetCharacterName() return self.CharacterName end "
              "function Character:GetNode() return self.Node end ");
}
} // namespace
