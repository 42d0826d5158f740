#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Base/Director.h"
#include "Events/EncounterEvents.h"
#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "GUI/LeftFloatingTextEventDispatcher.h"
#include "GUI/MainScene.h"
#include "GUI/RightFloatingTextEventDispatcher.h"
#include "GUI/Widgets/AmbushDefeatAnim.h"
#include "GUI/Widgets/BloodyVictoryAnim.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/DefeatAnim.h"
#include "GUI/Widgets/EncounterSpeechWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "GUI/Widgets/VictoryAnim.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Encounter/Encounter.h"
#include "Localization/LocalizationSystem.h"
#include "Support/InterfaceFixture.h"
#include "Support/LuaProbe.h"
#include "Support/ScriptWorld.h"

// Enemies that each pin one way a fight goes (scripts load in key order, so each builds only on
// enemies whose names sort before its own). Every attack is a function of the enemy named by its
// AttackAction; "Calls" notes who acted, so a test reads the order of turns.
inline const LuaData::ScriptRegistry& EncounterFixtureEnemies()
{
    static const LuaData::ScriptRegistry enemies = {
        {"Rat", "Rat = Enemy:New({ Fortitude = 6, Defense = 6, Willpower = 6, LootDropChance = 100, Effects = { } }) "
                "function Rat:AttackAction() return 'Bite', 0 end "
                "function Rat:Bite() Calls[#Calls + 1] = 'Bite' self:DealFortitudeDamageDirect(1) end "
                "function Rat:GetLootDrop() return 'Coin', '', 'Gem' end"},
        {"Ogre", "Ogre = Enemy:New({ Fortitude = 90, Defense = 90, Willpower = 90, LootDropChance = 100, "
                 "Effects = { } }) "
                 "function Ogre:AttackAction() return 'Smash', 0 end "
                 "function Ogre:Smash() Calls[#Calls + 1] = 'Smash' self:DealFortitudeDamageDirect(8) end "
                 "function Ogre:GetLootDrop() return 'Coin', '', '' end"},
        {"Pouncer", "Pouncer = Ogre:New({ Ambusher = true }) "
                   "function Pouncer:AttackAction() return 'Pounce', 0 end "
                   "function Pouncer:Pounce() Calls[#Calls + 1] = 'Pounce' self:DealFortitudeDamageDirect(50) end"},
        {"Prowler", "Prowler = Ogre:New({ Ambusher = true }) "
                   "function Prowler:EncounterStartAction() Calls[#Calls + 1] = 'Opening' "
                   "self:DealFortitudeDamageDirect(50) end "
                   "function Prowler:AttackAction() return 'Lurk', 0 end "
                   "function Prowler:Lurk() Calls[#Calls + 1] = 'Lurk' end"},
        {"Swift", "Swift = Rat:New({ LootDropChance = 0 }) "
                  "function Swift:Bite() Rat.Bite(self) "
                  "if Encounter:GetEnemyTurn() == 0 then Encounter:EnemyTakesExtraTurn() end end"},
    };
    return enemies;
}

// Player skills: a sure hit, a sure fizzle, an extra turn, the deck rules' special kinds, and a
// hit that the target takes as damage, with an animation that has an impact.
inline const LuaData::ScriptRegistry& EncounterFixtureSkills()
{
    static const LuaData::ScriptRegistry skills = {
        {"Strike", "Strike = CombatSkill:New({ DealsDamage = true, AnimNode = 'StrikeAnim', "
                   "SoundEffect = 'strike.ogg', Icon = 'strike.png' }) "
                   "function Strike:Action() Calls[#Calls + 1] = 'Strike' Player:DealFortitudeDamageDirect(4) end "
                   "function Strike:Check() Player:DealFortitudeDamageDirect(4) Player:DealWillpowerDamageDirect(1) "
                   "Encounter:ShowItemTrigger('Coin', 'MSG', 1, 2, 3) end"},
        {"Dud", "Dud = CombatSkill:New({ AlwaysOnStart = true, FizzleChance = 100, AnimNode = 'DudAnim' }) "
                "function Dud:Action() Calls[#Calls + 1] = 'Dud' end"},
        {"Haste", "Haste = CombatSkill:New({ AlwaysOnStart = true, CanFizzle = false, AnimNode = 'HasteAnim' }) "
                  "function Haste:Action() Calls[#Calls + 1] = 'Haste' Encounter:PlayerTakesExtraTurn() end"},
        {"MimicShot", "MimicShot = CombatSkill:New({ Displaceable = false, CanFizzle = false, AlwaysOnStart = true })"},
        {"Once", "Once = CombatSkill:New({ OncePerCombat = true, CanFizzle = false }) "
                 "function Once:Action() Calls[#Calls + 1] = 'Once' end"},
        {"Maul", "Maul = CombatSkill:New({ CanFizzle = false, AnimNode = 'PlaceholderImpactAnim', Icon = 'maul.png' }) "
                 "function Maul:Action() Calls[#Calls + 1] = 'Maul' Player:DealFortitudeDamage(3) end"},
        {"Anchor", "Anchor = CombatSkill:New({ Displaceable = false, CanFizzle = false, AlwaysOnStart = true }) "
                   "function Anchor:Action() Calls[#Calls + 1] = 'Anchor' Player:DealFortitudeDamageDirect(1) end"},
    };
    return skills;
}

inline const LuaData::ScriptRegistry& EncounterFixtureItems()
{
    static const LuaData::ScriptRegistry items = {
        {"Coin", "Coin = Item:New({ Type = 'misc' })"},
        {"Gem", "Gem = Item:New({ Type = 'misc' })"},
    };
    return items;
}

inline const LuaData::ScriptRegistry& EncounterFixtureEffects()
{
    static const LuaData::ScriptRegistry effects = {
        {"FortitudeExhaustion", "FortitudeExhaustion = Effect:New({ })"},
        {"DefenseExhaustion", "DefenseExhaustion = Effect:New({ })"},
        {"WillpowerExhaustion", "WillpowerExhaustion = Effect:New({ })"},
        {"CannotFizzleEffect", "CannotFizzleEffect = Effect:New({ })"},
    };
    return effects;
}

// The running stage every fight test plays on: the windowless view with the game's layouts.
class CEncounterStage : public InterfaceFixture
{
};
using EncounterFight = CEncounterStage;
using EncounterPreview = CEncounterStage;
using EncounterScriptObject = CEncounterStage;
using EncounterSkillUse = CEncounterStage;
using EncounterSoak = CEncounterStage;

// Writes a fixed text into a string when the event it hangs on fires.
class CNoteCallback : public IWidgetCallback
{
public:
    CNoteCallback(std::string* target, const char* text) : _target(target), _text(text) {}
    void Execute(CWidget*) override { *_target = _text; }

private:
    std::string* _target;
    const char* _text;
};

// The encounter wired as the game manager wires it, with the real scene and combat screen, on
// the stage of a CEncounterStage test: frames are stepped by hand, and each frame runs the
// encounter's consumer and the number dispatchers after the director, as the game manager's
// update does.
class CEncounterWorld
{
public:
    CEncounterWorld() : CEncounterWorld(FixtureRegistries()) {}

    // The same wiring over other scripts, such as the game's own content.
    explicit CEncounterWorld(const SScriptRegistries& registries)
        : world(std::make_unique<CScriptWorld>(registries))
    {
        world->Load();
        Run("Calls = { }");
        ClearQueues();
        CPlayer& player = world->player;
        player.InitItemsManager(&world->itemsManager);
        player.InitEffectsManager(&world->effectsManager);
        player.InitCombatSkillsManager(&world->combatSkillsManager);
        player.SetEncounter(&encounter);
        player.SetEncounterLog(encounter.GetLog());
        encounter.InitPlayer(&player);
        encounter.InitPlot(&world->plot);
        encounter.InitEffectsManager(&world->effectsManager);
        encounter.InitEnemiesManager(&world->enemiesManager);
        encounter.InitCombatSkillsManager(&world->combatSkillsManager);
        encounter.InitItemsManager(&world->itemsManager);
        encounter.InitAchievementsManager(&world->achievementsManager);
        encounter.InitGuiMainScene(&scene);
        player.InitGuiMainScene(&scene);
        LoadTexts();
        InitScreen();
        leftNumbers.InitMainScene(&scene);
        rightNumbers.InitMainScene(&scene);
    }

    // The scene's combat screen, handed to the fight as the game manager hands it (the fight
    // binds itself to the screen in turn).
    void InitScreen()
    {
        widget.SetPlot(&world->plot);
        encounter.SetEncounterWidget(&widget);
        // Every line the combat log hands the screen is also noted here, since the screen's own
        // list is emptied when the fight ends.
        encounter.GetLog()->SetEncounterWidget(&_logRecorder);
        const struct
        {
            CWidget* popup;
            const char* name;
        } popups[] = {{widget.GetVictoryAnim(), "Victory"},
                      {widget.GetBloodyVictoryAnim(), "BloodyVictory"},
                      {widget.GetDefeatAnim(), "Defeat"},
                      {widget.GetAmbushDefeatAnim(), "AmbushDefeat"}};
        for (const auto& entry : popups)
            entry.popup->_shownEvent += new CNoteCallback(&_endAnimation, entry.name);
        widget._shownEvent += new CNoteCallback(&_endAnimation, "");
    }

    // The game's own text table, so that the combat log reads as the player sees it. Loaded by
    // every world: other tests of the process load tables of their own into the same system.
    static void LoadTexts()
    {
        const std::string here = __FILE__;
        const std::string path = here.substr(0, here.rfind("/Tests/")) + "/Content/Localization/Localization.csv";
        std::ifstream file(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << path;
        CLocalizationSystem::GetInstance()->LoadTable(text.c_str(), static_cast<uint32_t>(text.size()));
    }

    ~CEncounterWorld()
    {
        ClearQueues();
        encounter.SetEncounterWidget(nullptr);
        // Off the stage the scene goes, and its widgets with it.
        scene.removeFromParent();
        ClearQueues();
    }

    // What the screen showed, read from its real widgets and the scene's animation slot.
    const std::string& GetLogText() const { return _logRecorder.lines; }
    const std::vector<std::string>& GetPlayedAnimations() const { return widget.GetShownSkillAnims(); }
    // The result popup of the fight, empty until one shows.
    const std::string& GetEndAnimation() const { return _endAnimation; }
    std::string GetCombatSkillIcon(int slot) const
    {
        CCombatSkillButton* button = widget.GetCombatSkillButton(slot);
        return button ? button->GetAssignedIcon() : std::string();
    }

    static void ClearQueues()
    {
        EncounterQueue()->ClearQueue();
        GameQueue()->ClearQueue();
    }

    static CEventSystemBase* EncounterQueue() { return CEventSystem<CEncounterEventSystem>::GetInstance(); }
    static CEventSystemBase* GameQueue() { return CEventSystem<CGameEventSystem>::GetInstance(); }

    void Run(const std::string& text) { LuaProbe::Run(world->vm, text); }
    std::string Eval(const std::string& expression) { return LuaProbe::Eval(world->vm, expression); }
    std::string TakeCalls() { return LuaProbe::TakeCalls(world->vm); }

    void SetDeck(const std::vector<std::string>& skills)
    {
        for (unsigned int i = 0; i < CPlayer::CombatSkillSlotCount; ++i)
            world->player.SetCombatSkill(i, i < skills.size() ? skills[i] : std::string());
    }

    // What the start event's handler does: lock the right panel, then start the fight.
    void StartFight(const std::vector<std::string>& enemies)
    {
        scene.LockRightPanel();
        if (enemies.size() == 1)
            encounter.Start(enemies.front().c_str(), false, false);
        else
            encounter.Start(enemies);
    }

    void Frame()
    {
        cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
        if (!encounter.IsActive())
            return;
        encounter.Update(1.0f / 60.0f);
        leftNumbers.Update(1.0f / 60.0f);
        rightNumbers.Update(1.0f / 60.0f);
    }

    // True when the player may act now: the player's turn of an undecided fight, nothing queued
    // and nothing held.
    bool AwaitsPlayer()
    {
        return encounter.IsActive() && encounter.IsPlayerTurn() && GetEndAnimation().empty() &&
               EncounterQueue()->IsEmpty() &&
               EncounterQueue()->GetLockCount() == 0;
    }

    void Use(int slot)
    {
        auto* use = new CUseCombatSkillEvent();
        use->Slot = slot;
        EncounterQueue()->Enqueue(use);
    }

    // Taps away what waits for the player's tap: a closable text bubble (the story's lessons)
    // and the speech bubble, each once it stands shown.
    void DismissBubbles()
    {
        CWidget* bubbles[] = {scene.GetTextBubbleWidget(), widget.GetSpeechWidget()};
        for (CWidget* bubble : bubbles)
            if (bubble && bubble->GetState() == CWidget::STATE_SHOWN && !bubble->_touchedEvent.IsEmpty())
                bubble->_touchedEvent.Trigger(bubble);
    }

    // Steps until the player may act or the fight is over, tapping bubbles away as a player
    // would; false after too many frames.
    bool Settle(int limit = 600)
    {
        for (int frame = 0; frame < limit; ++frame)
        {
            if (!encounter.IsActive() || AwaitsPlayer())
                return true;
            DismissBubbles();
            Frame();
        }
        ADD_FAILURE() << "the fight does not settle: encounter locks " << EncounterQueue()->GetLockCount()
                      << ", events " << EncounterQueue()->GetEventCount() << ", game locks "
                      << GameQueue()->GetLockCount() << ", player turn " << encounter.IsPlayerTurn()
                      << ", end animation '" << GetEndAnimation() << "'";
        return false;
    }

    // Plays to the end, each turn with the first offered skill in `preference` (else the first
    // offered slot); false when the fight does not end.
    bool Play(const std::vector<std::string>& preference, int turns = 200)
    {
        for (int turn = 0; turn < turns; ++turn)
        {
            if (!Settle())
                return false;
            if (!encounter.IsActive())
                return true;
            Use(ChooseSlot(preference));
        }
        return false;
    }

    int ChooseSlot(const std::vector<std::string>& preference)
    {
        // A daze locks one slot while the same skill may stand unlocked in another.
        for (const std::string& skill : preference)
            for (int slot = 0; slot < 3; ++slot)
                if (encounter.GetPlayerSkill(slot) == skill && !encounter.IsCombatSkillLocked(slot))
                    return slot;
        for (int slot = 0; slot < 3; ++slot)
            if (!encounter.GetPlayerSkill(slot).empty() && !encounter.IsCombatSkillLocked(slot))
                return slot;
        for (int slot = 0; slot < 3; ++slot)
            if (!encounter.GetPlayerSkill(slot).empty())
                return slot;
        return 0;
    }

    // One fight with a seeded random deck, enemies and skill choices among the legal ones (an
    // offered, unlocked slot); false when it does not end. The found items are taken off the queue.
    bool PlayRandomFight(unsigned int seed)
    {
        static const char* const skills[] = {"Strike", "Dud", "Haste", "Once", "Anchor", "MimicShot"};
        static const char* const enemies[] = {"Rat", "Ogre", "Pouncer", "Swift"};
        std::srand(seed);
        // One to four ordinary skills: with fewer than four, a used skill's button is left empty
        // and the next turn must draw it again.
        std::vector<std::string> deck(1 + static_cast<size_t>(std::rand() % 4), "Strike");
        for (int i = std::rand() % 7; i > 0; --i)
            deck.push_back(skills[std::rand() % 6]);
        SetDeck(deck);
        std::vector<std::string> opponents;
        for (int i = 1 + std::rand() % 3; i > 0; --i)
            opponents.push_back(enemies[std::rand() % 4]);
        // Each fight starts from full health, as the game's rest between fights would give.
        Run("Player:SetFortitude(20) Player:SetDefense(1) Player:SetWillpower(12)");
        StartFight(opponents);
        bool ended = false;
        for (int turn = 0; turn < 400 && !ended; ++turn)
        {
            if (!Settle())
                break;
            ended = !encounter.IsActive();
            if (!ended)
                Use(ChooseRandomLegalSlot());
        }
        TakeFoundItems();
        TakeCalls();
        DropWaitingNumbers();
        return ended;
    }

    // The test skills have no animation files, so their turns leave the stats-change columns no
    // frames to show every number; what still waits after a fight is dropped (the holds stay).
    static void DropWaitingNumbers()
    {
        for (CEventSystemBase* queue : {CEventSystem<CLeftTextEventSystem>::GetInstance(),
                                        CEventSystem<CRightTextEventSystem>::GetInstance()})
            while (queue->GetEventCount() > 0)
                queue->Dequeue();
    }

    int ChooseRandomLegalSlot()
    {
        std::vector<int> legal;
        for (int slot = 0; slot < 3; ++slot)
        {
            const std::string skill = encounter.GetPlayerSkill(slot);
            if (!skill.empty() && encounter.IsPlayerSkillAvailable(skill))
                legal.push_back(slot);
        }
        // With nothing usable the press does nothing and the fight waits: the turn limit of the
        // caller reports that as a fight that does not end.
        return legal.empty() ? 0 : legal[static_cast<size_t>(std::rand()) % legal.size()];
    }

    // The names of the found items on the game queue, in queue order (the queue is emptied).
    std::vector<std::string> TakeFoundItems()
    {
        std::vector<std::string> names;
        while (CEventBase* event = GameQueue()->Peek())
        {
            if (const CItemFoundEvent* found = EventCast<CItemFoundEvent>(event))
                names.push_back(found->ItemName + (found->Modal ? "" : " (not modal)"));
            GameQueue()->Dequeue();
        }
        return names;
    }

    std::string Offered()
    {
        std::string text;
        for (int slot = 0; slot < 3; ++slot)
            text += (slot ? "," : "") + encounter.GetPlayerSkill(slot);
        return text;
    }

    // The game's scripts of what a fight needs (enemies, skills, items, effects and the base
    // scripts), with every other registry empty.
    static SScriptRegistries FightRegistries()
    {
        const SScriptRegistries compiled = SScriptRegistries::Compiled();
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.enemies = compiled.enemies;
        registries.items = compiled.items;
        registries.combatSkills = compiled.combatSkills;
        registries.effects = compiled.effects;
        return registries;
    }

    // A copy of a registry with scripts of a test's own added under their keys. A registry holds
    // its texts by pointer, so the added texts are kept for the whole run, as compiled ones are.
    static LuaData::ScriptRegistry WithScripts(const LuaData::ScriptRegistry& registry,
                                               const std::vector<std::pair<std::string, std::string>>& scripts)
    {
        static std::deque<std::string> texts;
        LuaData::ScriptRegistry copy = registry;
        for (const auto& script : scripts)
        {
            texts.push_back(script.second);
            copy[script.first] = texts.back().c_str();
        }
        return copy;
    }

    // The fixture scripts above with every other registry empty.
    static SScriptRegistries FixtureRegistries()
    {
        SScriptRegistries registries = FightRegistries();
        registries.enemies = &EncounterFixtureEnemies();
        registries.combatSkills = &EncounterFixtureSkills();
        registries.items = &EncounterFixtureItems();
        registries.effects = &EncounterFixtureEffects();
        return registries;
    }

    // Declared first, destroyed last: every script table lives in its state.
    std::unique_ptr<CScriptWorld> world;
    CMainScene& scene = MakeScene();
    CEncounterWidget& widget = ScreenOf(scene);
    // The floating numbers' consumers, fed each frame of a fight as the game manager feeds them.
    CLeftFloatingTextEventDispatcher leftNumbers;
    CRightFloatingTextEventDispatcher rightNumbers;
    CEncounter& encounter = world->encounter;

private:
    // Hands each line on to the combat screen and keeps it.
    class CLogRecorder : public IEncounterLogScreen
    {
    public:
        explicit CLogRecorder(CEncounterWidget& screen) : _screen(screen) {}
        void PushLog(const std::string& text) override
        {
            _screen.PushLog(text);
            lines += text;
        }

        std::string lines;

    private:
        CEncounterWidget& _screen;
    };

    // The game's scene on the running stage, so that its timelines run as the frames step.
    static CMainScene& MakeScene()
    {
        // The screens read their texts as they are built, so the table comes first, as at start-up.
        LoadTexts();
        auto* made = new CMainScene();
        EXPECT_TRUE(made->init());
        made->autorelease();
        cocos2d::Director::getInstance()->getRunningScene()->addChild(made);
        return *made;
    }

    static CEncounterWidget& ScreenOf(CMainScene& owner)
    {
        CEncounterWidget* screen = owner.GetEncounterWidget();
        if (screen == nullptr)
        {
            ADD_FAILURE() << "the scene made no combat screen";
            std::abort();
        }
        return *screen;
    }

    CLogRecorder _logRecorder{widget};
    std::string _endAnimation;
};
