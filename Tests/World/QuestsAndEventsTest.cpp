/*
 * Drives quests and scripted events from C++ and from Lua, then compares what the objects report
 * with what reached the save tree and the event queue. The tree and the queue are process-wide
 * singletons, so the fixture clears them around its tests, while its Lua world is built anew for
 * each one. The prototype test needs no world and compares generated Lua text. The save test runs
 * outside the fixture on one lasting world and writes to a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Platform/FileUtils.h"
#include "SaveData/SaveDataManager.h"
#include "World/WorldScripts.h"

namespace
{
// The key is the name passed to Get, and the script defines a Lua global of that name. SaveHooks
// is a plain table field, so a test can read how often OnSaveDataChunk ran. QuestBoat sets nothing
// and serves as the quest that is not yet received when the game is saved.
const LuaData::ScriptRegistry quests = {
    {"QuestAshes", "QuestAshes = Quest:New({ Title = 'QUEST_ASHES', Description = 'QUEST_ASHES_DESC', SaveHooks = 0 }) "
                   "function QuestAshes:OnSaveDataChunk() self.SaveHooks = self.SaveHooks + 1 end"},
    {"QuestBoat", "QuestBoat = Quest:New({ })"},
};

// CandleSpirit compares HasCandle with true, so an unset global gives false and not nil. Oddity
// passes on whatever the global OddAnswer returns, which lets a test case choose the answer.
// Poltergeist defines no IsAvailable and so shows the inherited one; its OnEnter records whether
// the event was still unchecked at that moment.
const LuaData::ScriptRegistry scriptedEvents = {
    {"CandleSpirit", "CandleSpirit = ScriptedEvent:New({ }) "
                     "function CandleSpirit:IsAvailable() return HasCandle == true and not self:GetChecked() end"},
    {"Oddity", "Oddity = ScriptedEvent:New({ }) function Oddity:IsAvailable() return OddAnswer() end"},
    {"Poltergeist", "Poltergeist = ScriptedEvent:New({ Text = 'SE_POLTERGEIST', Outcome = 'SK_Fortitude' }) "
                    "function Poltergeist:OnEnter() PoltergeistEntered = self:GetChecked() == false end"},
};

// Goes to the save tree itself and not through the quest or event, so a test sees what was written
// and not what the object remembers.
CSaveData* Chunk(const char* manager, const char* object)
{
    return CSaveDataManager::GetInstance()->GetSaveData(manager)->GetChunk(object);
}

// Returns whether a bool of that name is stored and hands its content out through value, so a
// missing element can be told from a stored false. On failure value keeps what it held.
bool BoolElement(CSaveData* chunk, const char* name, bool& value)
{
    const ISaveDataElement* element = chunk->FindElement(name);
    // The type has to be tested before the static_cast below, which checks nothing itself.
    if (!element || element->GetType() != SAVE_DATA_TYPE_BOOL)
        return false;
    value = static_cast<const CSaveDataElement<bool>*>(element)->GetValue();
    return true;
}

class QuestsAndEventsTest : public ::testing::Test
{
protected:
    // The world member is already constructed when this runs. An event left in the queue by an
    // earlier test would upset the count and order that a test expects.
    void SetUp() override
    {
        CSaveDataManager::GetInstance()->GetSaveData("Quests")->Clear();
        CSaveDataManager::GetInstance()->GetSaveData("ScriptedEvents")->Clear();
        CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue();
    }
    void TearDown() override { CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue(); }

    // The order is that of SWorldRegistries: places, locations, quests, scripted events. The two
    // null kinds are loaded as empty registries.
    CWorldScripts _world{{nullptr, nullptr, &quests, &scriptedEvents}};
};

TEST_F(QuestsAndEventsTest, ReceivingAndCompletingWriteTheFlagsAndRunTheSaveHook)
{
    CQuest* ashes = _world.questsManager.Get("QuestAshes");
    ASSERT_NE(ashes, nullptr);
    EXPECT_EQ(ashes->GetTitle(), "QUEST_ASHES");
    EXPECT_EQ(ashes->GetDescription(), "QUEST_ASHES_DESC");
    // The script gives no Icon, so this is what a quest without one reports.
    EXPECT_EQ(ashes->GetIcon(), "DefaultQuest.png");
    EXPECT_FALSE(ashes->GetReceived());
    // Never received: no elements at all.
    EXPECT_EQ(Chunk("Quests", "QuestAshes")->GetElementCount(), 0);

    // The second call must leave the single Received element as it is, yet it runs the save hook
    // again, which is why SaveHooks reads 2 below.
    ashes->Receive();
    ashes->Receive();
    bool value = false;
    EXPECT_TRUE(ashes->GetReceived());
    EXPECT_TRUE(BoolElement(Chunk("Quests", "QuestAshes"), "Received", value) && value);
    EXPECT_EQ(Chunk("Quests", "QuestAshes")->GetElementCount(), 1);
    EXPECT_EQ(_world.Evaluate("QuestAshes.SaveHooks"), "2");
    EXPECT_FALSE(ashes->GetCompleted());

    // Scripts reach the same operations through the natives.
    ASSERT_TRUE(_world.Run("QuestAshes:OnComplete() QuestAshes:SetCompleted(true)"));
    // The two Lua calls above raise the hook counter by one between them, from 2 to 3.
    EXPECT_TRUE(ashes->GetCompleted());
    EXPECT_TRUE(BoolElement(Chunk("Quests", "QuestAshes"), "Completed", value) && value);
    EXPECT_EQ(_world.Evaluate("QuestAshes.SaveHooks"), "3");
    // The Lua getter only returns the table's Received field, so this shows that the C++ call to
    // Receive also reached the Lua table.
    EXPECT_EQ(_world.Evaluate("QuestAshes:GetReceived()"), "true");
}

TEST_F(QuestsAndEventsTest, EnteringAnEventQueuesItsPromptAndOutcomeAndChecksIt)
{
    CScriptedEvent* poltergeist = _world.scriptedEventsManager.Get("Poltergeist");
    ASSERT_NE(poltergeist, nullptr);
    EXPECT_EQ(poltergeist->GetText(), "SE_POLTERGEIST");
    ASSERT_TRUE(poltergeist->IsAvailable());

    poltergeist->Enter();
    // The global would read "nil" if the hook had not run, and "false" if the event had already
    // been checked by then.
    EXPECT_EQ(_world.Evaluate("PoltergeistEntered"), "true") << "the hook runs before the flag is set";
    EXPECT_TRUE(poltergeist->GetChecked());
    bool value = false;
    EXPECT_TRUE(BoolElement(Chunk("ScriptedEvents", "Poltergeist"), "Checked", value) && value);
    // The inherited availability turns false once the event is checked; it was true before Enter.
    EXPECT_FALSE(poltergeist->IsAvailable());

    CEventSystemBase* queue = CEventSystem<CGameEventSystem>::GetInstance();
    ASSERT_EQ(queue->GetEventCount(), 2);
    // Peek leaves the event in the queue. The dynamic_cast gives null for another event type, so
    // the null checks also prove that the prompt comes before the outcome.
    const auto* prompt = dynamic_cast<const CShowTextPromptEvent*>(queue->Peek());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->Text, "SE_POLTERGEIST");
    EXPECT_TRUE(prompt->CloseOnTouch);
    EXPECT_FALSE(prompt->deferred);
    queue->Dequeue();
    const auto* outcome = dynamic_cast<const CResolveOutcomeEvent*>(queue->Peek());
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->Outcome, "SK_Fortitude");
    EXPECT_TRUE(outcome->NoPopup);
    EXPECT_FALSE(outcome->deferred);
}

TEST_F(QuestsAndEventsTest, EventAvailabilityByOutcomeText)
{
    // One case: Lua text to run first, the outcome text to look up, and the expected answer.
    struct SCase
    {
        const char* setup;
        const char* text;
        bool available;
    };
    // The first three characters are dropped and the rest is the event's name. "SE_" leaves an
    // empty name, while "SE" and the empty text are shorter than the prefix; none of them may find
    // an event. Each Oddity case defines OddAnswer anew, because the reset in the loop does not
    // touch it.
    const SCase cases[] = {
        {"", "SE_Poltergeist", true},
        // The prefix is dropped without being compared.
        {"", "XY_Poltergeist", true},
        {"Poltergeist:SetChecked(true)", "SE_Poltergeist", false},
        {"", "SE_Nobody", false},
        {"", "SE_", false},
        {"", "SE", false},
        {"", "", false},
        {"", "SE_CandleSpirit", false},
        {"HasCandle = true", "SE_CandleSpirit", true},
        // Anything but a bool, or a failing script, is not available.
        {"function OddAnswer() return 1 end", "SE_Oddity", false},
        {"function OddAnswer() error('odd') end", "SE_Oddity", false},
        {"function OddAnswer() return true end", "SE_Oddity", true},
    };
    for (const SCase& c : cases)
    {
        // Undoes what earlier cases changed, so that a case depends on its own setup alone.
        ASSERT_TRUE(_world.Run("HasCandle = false Poltergeist:SetChecked(false)"));
        ASSERT_TRUE(_world.Run(c.setup));
        // Taken after the setup has run, so the comparison below covers the availability call
        // only.
        const int top = _world.StackTop();
        // Keeps what a failing script may print out of the test's output. The capture has to be
        // ended before the next round starts another, so the check in between is an EXPECT, which
        // does not leave the function.
        testing::internal::CaptureStdout();
        EXPECT_EQ(_world.scriptedEventsManager.IsEventAvailable(c.text), c.available) << c.setup << " " << c.text;
        testing::internal::GetCapturedStdout();
        // Holds for the failing and non-bool answers too: a value left behind would make the Lua
        // stack grow with each query.
        EXPECT_EQ(_world.StackTop(), top) << c.text;
    }
}

TEST(WorldScriptInterfaceTest, PrototypeTextsMatchWhatTheContentCalls)
{
    // Each pair holds the generated text and the expected one. The comparison is exact, so the
    // order of the functions and the space after each end count. Getters read a field of the
    // table, while setters pass ObjPtr and the value to a native function.
    const std::pair<std::string, std::string> prototypes[] = {
        {CPlace::GeneratedPrototypeText(),
         "function Place:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end "
         "function Place:GetPopupText() return self.PopupText end "
         "function Place:SetPopupText(value) self:SetPopupTextNative(self.ObjPtr, value) end "
         "function Place:GetGUINode() return self.GUINode end "
         "function Place:GetIcon() return self.Icon end "
         "function Place:GetSoundEffect() return self.SoundEffect end "
         "function Place:GetRests() return self.Rests end "},
        {CLocation::GeneratedPrototypeText(),
         "function Location:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end "
         "function Location:GetBackgroundImage() return self.BackgroundImage end "
         "function Location:GetRing() return self.Ring end "
         "function Location:GetTier() return self.Tier end "
         "function Location:GetPlot() return self.Plot end "
         "function Location:GetMusicTrack() return self.MusicTrack end "
         "function Location:GetAmbientSounds() return self.AmbientSounds end "
         "function Location:GetPlacesTextPopup() return self.PlacesTextPopup end "
         "function Location:GetPlacesList() return self.PlacesList end "
         "function Location:GetPlacesWeights() return self.PlacesWeights end "
         "function Location:GetTreasureTextPopup() return self.TreasureTextPopup end "
         "function Location:GetNegativeEffectPopup() return self.NegativeEffectPopup end "},
        {CQuest::GeneratedPrototypeText(),
         "function Quest:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end "
         "function Quest:OnReceive() self:OnReceiveNative(self.ObjPtr) end "
         "function Quest:OnComplete() self:OnCompleteNative(self.ObjPtr) end "
         "function Quest:GetTitle() return self.Title end "
         "function Quest:GetDescription() return self.Description end "
         "function Quest:GetIcon() return self.Icon end "
         "function Quest:GetReceived() return self.Received end "
         "function Quest:SetReceived(value) self:SetReceivedNative(self.ObjPtr, value) end "
         "function Quest:GetCompleted() return self.Completed end "
         "function Quest:SetCompleted(value) self:SetCompletedNative(self.ObjPtr, value) end "},
        {CScriptedEvent::GeneratedPrototypeText(),
         "function ScriptedEvent:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end "
         "function ScriptedEvent:ShowTextPrompt(text) self:ShowTextPromptNative(self.ObjPtr, text) end "
         "function ScriptedEvent:ResolveOutcome(outcome) self:ResolveOutcomeNative(self.ObjPtr, outcome) end "
         "function ScriptedEvent:GetText() return self.Text end "
         "function ScriptedEvent:GetChecked() return self.Checked end "
         "function ScriptedEvent:SetChecked(value) self:SetCheckedNative(self.ObjPtr, value) end "},
    };
    for (const auto& prototype : prototypes)
        EXPECT_EQ(prototype.first, prototype.second);
}

// The save participants of this program are registered with the save manager for the whole
// process, so the world of the save test is made once and never destroyed.
CWorldScripts& SavedWorld()
{
    // The lambda runs on the first call only, so the managers are registered once however often
    // the world is asked for.
    static CWorldScripts* world = [] {
        auto* made = new CWorldScripts({nullptr, nullptr, &quests, &scriptedEvents});
        made->questsManager.RegisterSaveDataInterface();
        made->scriptedEventsManager.RegisterSaveDataInterface();
        return made;
    }();
    return *world;
}

TEST(QuestsAndEventsSaveTest, FlagsSurviveASaveAndALoad)
{
    // mkdtemp replaces the six X's in place, so this must be a writable array and not a pointer to
    // a literal.
    char pattern[] = "/tmp/galdmere-world-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    // Has to come before the first Load or Save, so that they work in the new folder.
    cocos2d::FileUtils::getInstance()->setWritablePath(folder);

    CWorldScripts& world = SavedWorld();
    CSaveDataManager* saves = CSaveDataManager::GetInstance();
    // A fresh tree, whatever the other tests wrote into theirs.
    EXPECT_FALSE(saves->Load("WorldNoSuchSave"));
    CQuest* ashes = world.questsManager.Get("QuestAshes");
    CQuest* boat = world.questsManager.Get("QuestBoat");
    CScriptedEvent* poltergeist = world.scriptedEventsManager.Get("Poltergeist");
    CScriptedEvent* candle = world.scriptedEventsManager.Get("CandleSpirit");
    // These pointers are used again after the load, which therefore has to update the existing
    // objects.
    ASSERT_TRUE(ashes && boat && poltergeist && candle);

    ashes->Receive();
    ashes->Complete();
    poltergeist->Enter();
    // The save holds QuestAshes as received and completed and Poltergeist as checked; the other
    // two objects are untouched so far.
    saves->Save("Progress");

    // What happens after the save point: undone by the load for quests, kept for events whose
    // chunk in the save has no "Checked".
    boat->Receive();
    // HasCandle is a Lua global and stays true after the load, so CandleSpirit's unavailability at
    // the end can only come from its checked flag.
    ASSERT_TRUE(world.Run("HasCandle = true"));
    candle->Enter();
    ASSERT_TRUE(saves->Load("Progress"));

    EXPECT_TRUE(ashes->GetReceived());
    EXPECT_TRUE(ashes->GetCompleted());
    EXPECT_FALSE(boat->GetReceived());
    EXPECT_EQ(world.Evaluate("QuestBoat:GetReceived()"), "false");
    EXPECT_TRUE(poltergeist->GetChecked());
    EXPECT_TRUE(candle->GetChecked());
    EXPECT_FALSE(world.scriptedEventsManager.IsEventAvailable("SE_Poltergeist"));
    EXPECT_FALSE(world.scriptedEventsManager.IsEventAvailable("SE_CandleSpirit"));
    // Loading wrote nothing back.
    EXPECT_EQ(saves->GetSaveData("Quests")->GetChunk("QuestBoat")->GetElementCount(), 0);
    // The object still reports checked while its chunk is empty: the kept flag lives in the object
    // and not in the loaded tree.
    EXPECT_EQ(saves->GetSaveData("ScriptedEvents")->GetChunk("CandleSpirit")->GetElementCount(), 0);

    // Entering the events queued prompts, and no fixture clears the shared queue for this test.
    CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue();
    std::error_code error;
    // This overload reports through error and does not throw, so a failed clean-up does not fail
    // the test.
    std::filesystem::remove_all(folder, error);
}
} // namespace
