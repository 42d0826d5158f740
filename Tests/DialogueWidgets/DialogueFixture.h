#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Audio/AudioEngine.h"
#include "Audio/AudioSystem.h"
#include "Events/DialogueEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/DialogueKillWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/SpeechPromptWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Support/WorldFixture.h"
#include "UI/Text.h"

namespace dialogue_test {

// The scene with its widget table open to the test.
class CDialogueScene : public CMainScene
{
public:
    using CMainScene::GetWidget;
};

// Every sound the tests may ask for, as empty files: the audio engine plays only files it finds.
inline const std::vector<std::string>& SoundFiles()
{
    static const std::vector<std::string> files = {"Click1.ogg", "door3.ogg", "Theme.ogg", "thunder.ogg"};
    return files;
}

// The speakers: "Hero" and "Innkeep" with names and figures, "Mute" with neither.
inline const LuaData::ScriptRegistry& Characters()
{
    static const LuaData::ScriptRegistry characters = {
        {"Hero", "Hero = Character:New({ CharacterName = 'HERO', Node = 'PlayerNode' })"},
        {"Innkeep", "Innkeep = Character:New({ CharacterName = 'INNKEEP', Node = 'PlayerNode' })"},
        {"Mute", "Mute = Character:New({ })"},
    };
    return characters;
}

inline const LuaData::ScriptRegistry& Dialogues()
{
    static const LuaData::ScriptRegistry dialogues = {
        {"Greeting", "Greeting = Dialogue:New({ }) "
                     "function Greeting:Play() "
                     "  self:ShowCharacterLeft('Hero') self:ShowCharacterRight('Innkeep') "
                     "  self:PushText('Innkeep', 'LINE_1') self:PushText('Hero', 'LINE_2') "
                     "end"},
    };
    return dialogues;
}

inline const LuaData::ScriptRegistry& Items()
{
    static const LuaData::ScriptRegistry items = {
        {"Ruby", "Ruby = Item:New({ Type = 'valuable', GUINode = 'RubyNode', Price = 100 })"},
    };
    return items;
}

inline const LuaData::ScriptRegistry& Quests()
{
    static const LuaData::ScriptRegistry quests = {
        {"QuestMead", "QuestMead = Quest:New({ Title = 'QT', Description = 'QD' })"},
    };
    return quests;
}

inline const LuaData::ScriptRegistry& Locations()
{
    static const LuaData::ScriptRegistry locations = {
        {"Marsh", "Marsh = Location:New({ Ring = { 1 }, Tier = 1 })"},
    };
    return locations;
}

inline const LuaData::ScriptRegistry& Merchants()
{
    static const LuaData::ScriptRegistry merchants = {
        {"Trader", "Trader = MerchantScript:New({ ItemType = 'valuable', NoMoney = true, Currency = 100 })"},
    };
    return merchants;
}

// The dialogue screen on the game's main scene, bound to its own layout and wired as the scene
// wires it, with a small world of speakers, items, a quest, a location and a merchant, a text
// table of its own and a sound output that records what plays. The game manager's per-frame
// call of Update is made by Frame.
class DialogueFixture : public WorldFixture
{
protected:
    void SetUp() override
    {
        InterfaceFixture::SetUp();
        LoadTexts();
        StartWorld(SoundFiles(), MakeWorld(), "DialogueTest");
        player().InitQuestsManager(&_world->questsManager);
        player().InitLocationsManager(&_world->locationsManager);

        _main = new CDialogueScene();
        ASSERT_TRUE(_main->init());
        _main->autorelease();
        _scene->addChild(_main);
        _main->InitItemsManager(&_world->itemsManager);
        _main->InitCharactersManager(&_world->charactersManager);
        _main->InitAchievementsManager(&_world->achievementsManager);
        _main->InitQuestsManager(&_world->questsManager);
        _main->InitMerchantsManager(&_world->merchantsManager);
        _main->SetPlayer(&player());
        _main->SetPlot(nullptr);
        _dialogue = _main->GetDialogueWidget();
        ASSERT_NE(_dialogue, nullptr);
        step(1);
        // Whatever the scene holds at rest (its opening screens) is not the dialogue's.
        _baseline = Holds();
    }

    void TearDown() override
    {
        // Off the stage the scene goes, and its widgets with it.
        _main->removeFromParent();
        WorldFixture::TearDown();
    }

    // One game frame: the screen's pump as the game manager runs it, then the scene's timelines.
    void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            if (_dialogue->IsVisible())
                _dialogue->Update(1.0f / 60.0f);
            step(1);
        }
    }

    // Game, encounter and dialogue lock counts.
    static std::vector<int> Holds()
    {
        return {Locks(GameQueue()), Locks(EncounterQueue()), Locks(DialogueQueue())};
    }
    // The holds taken since the scene came to rest.
    std::vector<int> HeldSinceStart() const
    {
        std::vector<int> now = Holds();
        for (size_t i = 0; i < now.size(); ++i)
            now[i] -= _baseline[i];
        return now;
    }

    // More frames than any placeholder animation lasts.
    static constexpr int kAnimFrames = 15;

    template <class TEvent>
    TEvent* Queue(TEvent* event)
    {
        DialogueQueue()->Enqueue(event);
        return event;
    }

    CPushTextEvent* Line(const std::string& speaker, const std::string& text, bool blocking)
    {
        auto* event = new CPushTextEvent();
        event->Character = speaker;
        event->Text = text;
        event->Blocking = blocking;
        return Queue(event);
    }

    CShowCharacterEvent* Character(const std::string& name, ECharacterSlot slot)
    {
        auto* event = new CShowCharacterEvent();
        event->Character = name;
        event->Slot = slot;
        return Queue(event);
    }

    // Shows the screen for the events already queued; the first pump runs in the first frame.
    void Open() { _dialogue->Show(static_cast<CDialogue*>(nullptr)); }

    // A click in the middle of the screen's panel, away from every other control.
    void ClickPanel() { Click(cocos2d::Vec2(960.0f, 700.0f)); }

    void Click(const cocos2d::Vec2& point)
    {
        const cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchBegin(0, frame.x, frame.y);
        _view->handleTouchEnd(0, frame.x, frame.y);
    }

    CSpeechPromptWidget* Prompt(int index) { return _dialogue->GetSpeechPrompt(index); }
    static std::string TextOf(cocos2d::ui::Text* text) { return text != nullptr ? text->getString() : "<none>"; }

    CDialogueScene* _main = nullptr;
    CDialogueWidget* _dialogue = nullptr;
    std::vector<int> _baseline;

private:
    static void LoadTexts()
    {
        const std::string table = "DLG_SPEAKER,,{0}:\n"
                                  "HERO,,Hero\n"
                                  "INNKEEP,,Innkeep\n"
                                  "LINE_1,,First line\n"
                                  "LINE_2,,Second line\n"
                                  "LABEL_KILL_BUTTON,,Finish off {0}\n"
                                  "WRAITH,,the Wraith\n"
                                  "Ruby,,Ruby\n";
        UseTexts(table);
    }

    static std::unique_ptr<CScriptWorld> MakeWorld()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.characters = &Characters();
        registries.dialogues = &Dialogues();
        registries.items = &Items();
        registries.quests = &Quests();
        registries.locations = &Locations();
        registries.merchants = &Merchants();
        return std::make_unique<CScriptWorld>(registries);
    }
};

// The screen shown and standing, held by a wait, so that events can be handed to it one by one.
class StandingDialogueFixture : public DialogueFixture
{
protected:
    void SetUp() override
    {
        DialogueFixture::SetUp();
        Queue(new CDialogueWaitEvent());
        Open();
        Frame(kAnimFrames);
        ASSERT_EQ(_dialogue->GetState(), CWidget::STATE_SHOWN);
    }

    template <class TEvent>
    bool Dispatch(TEvent* event)
    {
        std::unique_ptr<TEvent> owned(event);
        return _dialogue->DispatchEvent(owned.get());
    }
};

} // namespace dialogue_test
