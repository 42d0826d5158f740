#pragma once

#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Support/ScratchFolder.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"
#include "Support/WidgetsFixture.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The scripts of the tests' world: two items, a service place with a sound and a script, a plain
// place, a merchant with an icon of its own, and an achievement that writes down the places it
// hears of. The scripts leave their traces in the Lua global "Trail".
inline SScriptRegistries OutcomeRegistries()
{
    static const LuaData::ScriptRegistry items = {
        {"Sword", "Sword = Item:New({ Type = 'weapon', GUINode = 'TestBlade' })"},
        {"Gem", "Gem = Item:New({ Type = 'valuable', GUINode = 'TestGem' })"},
    };
    static const LuaData::ScriptRegistry places = {
        {"Shrine", "Shrine = Place:New({ GUINode = 'ShrineNode', SoundEffect = 'shrine_bell.ogg' })\n"
                   "function Shrine:OnEnter() Trail = (Trail or '') .. 'Shrine entered;' end"},
        {"Grove", "Grove = Place:New({ GUINode = 'GroveNode' })"},
    };
    static const LuaData::ScriptRegistry merchants = {
        {"Trader", "Trader = MerchantScript:New({ MerchantName = 'Trader', GUINode = 'ShrineNode', "
                   "IconNode = 'TraderIcon' })"},
    };
    static const LuaData::ScriptRegistry achievements = {
        {"Watcher", "Watcher = Achievement:New({ })\n"
                    "function Watcher:OnPlaceEnter(name) Trail = (Trail or '') .. 'heard ' .. name .. ';' end"},
    };
    SScriptRegistries registries = SScriptRegistries::BaseOnly();
    registries.items = &items;
    registries.places = &places;
    registries.merchants = &merchants;
    registries.achievements = &achievements;
    return registries;
}

// The texts the popups look up, from a table of their own so that edits of the game's texts do
// not move the expectations.
const char* const OutcomeTexts = "KEY,NOTE,ENG\n"
                                 "Sword,,Old Sword\n"
                                 "Gem,,Green Gem\n"
                                 "Shrine,,Old Shrine\n"
                                 "Grove,,Quiet Grove\n"
                                 "Trader,,Wandering Trader\n"
                                 "Fireball,,Fireball\n"
                                 "OUTCOME_VALUABLE_ITEM,,Valuable!\n"
                                 "OUTCOME_USEFUL_ITEM,,Useful!\n"
                                 "OUTCOME_ITEM_GAIN,,Gained\n"
                                 "OUTCOME_ITEM_LOSS,,Lost\n"
                                 "OUTCOME_ITEM_REPLACEMENT,,Replaced\n"
                                 "STORY_HEADER,,A gift\n"
                                 "OUTCOME_PLACE,,A place\n"
                                 "OUTCOME_SKILL,,A skill\n"
                                 "OUTCOME_SKILL_NAME,,{0} * {1}\n"
                                 "OUTCOME_SKILL_COPIES,,{1} ({0} copies)\n"
                                 "OUTCOME_ITEM_COUNT,,{0} x{1}\n"
                                 "CHARACTER_DEATH,,{0} has fallen.\n"
                                 "PLOT_LOST_COMBAT,,Defeated\n"
                                 "PLOT_RESTART_CHAPTER,,Restart\n"
                                 "PLOT_REPLAY_COMBAT,,Replay\n"
                                 "QUEST_NEW,,New quest\n"
                                 "QUEST_COMPLETE,,Quest done\n"
                                 "QUEST_STATUS_IN_PROGRESS,,In progress\n"
                                 "QUEST_STATUS_COMPLETED,,Completed\n"
                                 "Q_TITLE,,The Lost Ring\n"
                                 "Q_DESC,,Find the ring.\n";

// The widget fixture with this folder's layouts, the texts above and the sounds the popups play.
// Each test frees the widgets it made (the game keeps them for the whole run).
class OutcomeFixture : public WidgetsFixture
{
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        auto* files = cocos2d::FileUtils::getInstance();
        files->addSearchPath(OutcomeDataFolder());
        files->addSearchPath(OutcomeSoundFolder());
        UseTexts(OutcomeTexts);
    }

    void TearDown() override
    {
        FreeDialogueScene();
        for (CWidget* widget : _owned)
            delete widget;
        _owned.clear();
        _branch.reset();
        _world.reset();
        WidgetsFixture::TearDown();
    }

    // Builds the widget's layout onto the running scene and binds the widget; the fixture owns it.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        T* widget = new T(static_cast<Args&&>(args)...);
        _owned.push_back(widget);
        cocos2d::Node* node = Load(widget->GetFileName());
        EXPECT_NE(node, nullptr) << widget->GetFileName();
        if (node != nullptr)
            widget->Init(node);
        return widget;
    }

    // The game's scene with its dialogue screen standing on screen (without a dialogue in it, so
    // that it holds nothing) or off it.
    CMainScene* DialogueScene(bool dialogueOn)
    {
        if (_dialogueScene == nullptr)
        {
            _dialogueScene = new CMainScene();
            EXPECT_TRUE(_dialogueScene->init());
            _dialogueScene->autorelease();
            _scene->addChild(_dialogueScene);
        }
        CWidget* dialogue = _dialogueScene->GetDialogueWidget();
        EXPECT_NE(dialogue, nullptr);
        if (dialogue != nullptr && dialogueOn)
            dialogue->ForceShow();
        else if (dialogue != nullptr)
            dialogue->ForceHide();
        return _dialogueScene;
    }

    // Takes the scene off the stage, which frees it with its widgets.
    void FreeDialogueScene()
    {
        if (_dialogueScene == nullptr)
            return;
        _dialogueScene->removeFromParent();
        _dialogueScene = nullptr;
    }

    // The scripts' world, loaded on first use, with the player's save branch.
    CScriptWorld& World()
    {
        if (_world == nullptr)
        {
            _world = std::make_unique<CScriptWorld>(OutcomeRegistries());
            _world->Load();
            _branch = std::make_unique<CTestSaveBranch>("OutcomeWidgetsTest");
            _world->player.RegisterSaveDataInterface(_branch.get());
        }
        return *_world;
    }

    // The Lua global "Trail", where the test scripts write down what ran.
    std::string Trail()
    {
        CLuaVM& vm = World().vm;
        std::string trail;
        vm.GetGlobal("Trail");
        vm.GetValue(trail, -1);
        vm.Pop(1);
        return trail;
    }

    // Locks of the game, encounter and dialogue queues, in that order.
    static std::vector<int> Held()
    {
        return {Locks(GameQueue()), Locks(EncounterQueue()), Locks(DialogueQueue())};
    }

    // A world point at the middle of a node.
    static cocos2d::Vec2 Middle(cocos2d::Node* node)
    {
        const cocos2d::Size size = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::Vec2(size.width / 2.0f, size.height / 2.0f));
    }

    static std::string String(cocos2d::ui::Text* text) { return text != nullptr ? text->getString() : "<none>"; }

    // How many times the sound was asked for.
    int Plays(const std::string& sound) const
    {
        int count = 0;
        for (const std::string& played : Played())
            count += played == sound ? 1 : 0;
        return count;
    }

    static std::string OutcomeDataFolder() { return TestData("OutcomeWidgets"); }

    // A folder holding the empty sound files the popups play.
    static const std::string& OutcomeSoundFolder()
    {
        static const std::string folder =
            ScratchSounds("galdmere-outcome-sounds", {"JingleItemFound.ogg", "JingleSkillLearned.ogg",
                                                      "JingleDeath.ogg", "quest_sound.ogg", "shrine_bell.ogg"});
        return folder;
    }

    std::vector<CWidget*> _owned;
    CMainScene* _dialogueScene = nullptr;
    std::unique_ptr<CScriptWorld> _world;
    std::unique_ptr<CTestSaveBranch> _branch;
};
