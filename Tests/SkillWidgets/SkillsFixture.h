#pragma once

#include "Audio/AudioEngine.h"
#include "Audio/AudioSystem.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/SkillListWidget.h"
#include "GUI/Widgets/SkillSlot.h"
#include "GUI/Widgets/SkillSlotsWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Support/InterfaceFixture.h"
#include "Support/LuaProbe.h"
#include "Support/RecordingAudioBackend.h"
#include "Support/ScratchFolder.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"
#include "UI/ListView.h"
#include "UI/Text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Combat skills "Slash" and "Parry", and "Drill00" to "Drill11" for long lists.
inline const LuaData::ScriptRegistry& SkillFixtureCombatSkills()
{
    static const std::vector<std::string> drills = [] {
        std::vector<std::string> texts;
        for (int index = 0; index < 12; ++index)
        {
            const std::string name = (index < 10 ? "Drill0" : "Drill1") + std::to_string(index % 10);
            texts.push_back(name + " = CombatSkill:New({ Icon = '" + name + ".png' })");
        }
        return texts;
    }();
    static const LuaData::ScriptRegistry skills = [] {
        LuaData::ScriptRegistry registry = {
            {"Slash", "Slash = CombatSkill:New({ Icon = 'slash.png' })"},
            {"Parry", "Parry = CombatSkill:New({ Icon = 'parry.png' })"},
        };
        for (int index = 0; index < 12; ++index)
        {
            registry[(index < 10 ? "Drill0" : "Drill1") + std::to_string(index % 10)] = drills[index].c_str();
        }
        return registry;
    }();
    return skills;
}

// A passive skill, a free skill, and "Watcher", which notes what the player tells its effects.
inline const LuaData::ScriptRegistry& SkillFixtureEffects()
{
    static const LuaData::ScriptRegistry effects = {
        {"Ambidexterity", "Ambidexterity = Effect:New({ })"},
        {"AllowArmor1", "AllowArmor1 = Effect:New({ })"},
        {"AllowArmor2", "AllowArmor2 = Effect:New({ })"},
        {"AllowArmor3", "AllowArmor3 = Effect:New({ })"},
        {"PrecludeArmor", "PrecludeArmor = Effect:New({ })"},
        {"WillpowerBonusBlock", "WillpowerBonusBlock = Effect:New({ })"},
        {"FortitudeExhaustion", "FortitudeExhaustion = Effect:New({ })"},
        {"DefenseExhaustion", "DefenseExhaustion = Effect:New({ })"},
        {"WillpowerExhaustion", "WillpowerExhaustion = Effect:New({ })"},
        {"ArmorMaster", "ArmorMaster = Effect:New({ MaxLevel = 3, Icon = 'armor.png' }) "
                        "function ArmorMaster:GetPassiveEffectValue(level) return tostring(level * 10) end"},
        {"Luck", "Luck = Effect:New({ Free = true, MaxLevel = 3, Icon = 'luck.png' })"},
        {"Watcher", "Watcher = Effect:New({ }) "
                    "function Watcher:OnSkillSlotted(name) Calls[#Calls + 1] = 'slotted ' .. name end "
                    "function Watcher:OnSkillUnslotted(name) Calls[#Calls + 1] = 'unslotted ' .. name end"},
    };
    return effects;
}

// The script world with the fixture's skills and a player wired as the game wires it, below a
// test branch of the save tree.
class CSkillsWorld : public CWiredPlayerWorld
{
public:
    CSkillsWorld()
        : CWiredPlayerWorld(Registries(), "SkillWidgetsTest")
    {
    }

    static SScriptRegistries Registries()
    {
        SScriptRegistries registries = SScriptRegistries::BaseOnly();
        registries.combatSkills = &SkillFixtureCombatSkills();
        registries.effects = &SkillFixtureEffects();
        return registries;
    }
};

// The skills screen loaded from its layout onto the running scene and given the player, with
// empty sound files for its sounds and a sound log in place of the audio output.
class SkillsFixture : public InterfaceFixture
{
protected:
    void SetUp() override
    {
        InterfaceFixture::SetUp();
        cocos2d::FileUtils::getInstance()->addSearchPath(SoundFolder());
        _sounds = CRecordingAudioBackend::Install();
        CAudioSystem::GetInstance(false);
        _world = std::make_unique<CSkillsWorld>();

        _node = cocos2d::CSLoader::createNode(CSkillsWidget::LAYOUT_FILE);
        ASSERT_NE(_node, nullptr);
        _scene->addChild(_node);
        _screen = new CSkillsWidget();
        _screen->Init(_node);
        _screen->SetPlayer(&Player());
        _list = _screen->GetSkillListWidget();
    }

    void TearDown() override
    {
        delete _screen;
        _world.reset();
        cocos2d::experimental::AudioEngine::setBackend(nullptr);
        _sounds = nullptr;
        InterfaceFixture::TearDown();
    }

    static const std::string& SoundFolder()
    {
        static const std::string folder =
            ScratchSounds("galdmere-skill-sounds", {"Click1.ogg", "door3.ogg", "slot_in.ogg"});
        return folder;
    }

    CPlayer& Player() { return _world->player; }
    CCombatSkillContainer& Combat() { return Player().GetAvailableCombatSkills(); }

    void Learn(const std::string& name, int copies = 1)
    {
        for (int copy = 0; copy < copies; ++copy)
            Combat().Add(name);
    }

    // Frames as the game runs them: the GUI dispatcher refreshes the list every frame while the
    // screen is visible.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            step(1);
            if (_screen->IsVisible())
            {
                _list->RefreshFocus(false);
                _list->RefreshColorAndScale();
            }
        }
    }

    // Shows the screen and lets its show animation end.
    void ShowScreen()
    {
        _screen->Show();
        Frames(30);
    }

    // The list's tiles as "name xAmount", in list-view order.
    std::string Tiles()
    {
        std::string text;
        for (cocos2d::ui::Widget* item : _list->GetListView()->getItems())
        {
            SSkillTile* tile = _list->GetSkillTile(dynamic_cast<cocos2d::ui::Layout*>(item));
            const std::string name = tile != nullptr ? tile->info.name : "?";
            text += (text.empty() ? "" : " ") + name + " " + TileText(item, "Amount");
        }
        return text;
    }

    static cocos2d::Node* TileLabel(cocos2d::Node* tile)
    {
        return tile->getChildByName("Icon")->getChildByName("Label");
    }

    static std::string TileText(cocos2d::Node* tile, const char* name)
    {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(TileLabel(tile)->getChildByName(name));
        return text != nullptr ? text->getString() : "?";
    }

    // The tiles as Tiles gives them, sorted: where a returned skill is inserted is the list view's choice.
    std::string SortedTiles()
    {
        std::vector<std::string> tiles;
        for (cocos2d::ui::Widget* item : _list->GetListView()->getItems())
        {
            SSkillTile* tile = _list->GetSkillTile(dynamic_cast<cocos2d::ui::Layout*>(item));
            tiles.push_back((tile != nullptr ? tile->info.name : "?") + " " + TileText(item, "Amount"));
        }
        std::sort(tiles.begin(), tiles.end());
        std::string text;
        for (const std::string& tile : tiles)
            text += (text.empty() ? "" : " ") + tile;
        return text;
    }

    // A touch beginning on the tile of that skill, as its touch panel reports it.
    void TouchTile(const std::string& name)
    {
        SSkillInfo info;
        info.name = name;
        SSkillTile* tile = _list->GetSkillTile(info);
        ASSERT_NE(tile, nullptr) << name;
        cocos2d::Node* panel = tile->node->getChildByName("Icon")->getChildByName("TouchPanel");
        _list->OnTouchSkill(panel, cocos2d::ui::Widget::TouchEventType::BEGAN);
    }

    // A touch beginning on a slot of a row.
    static void TouchSlot(CSkillSlotsWidget* row, unsigned int index)
    {
        CSkillSlot* slot = row->GetSlots().at(index);
        slot->OnTouchEvent(slot->GetRootNode(), cocos2d::ui::Widget::TouchEventType::BEGAN);
    }

    // The centre of a slot in world coordinates.
    static cocos2d::Vec2 SlotCentre(CSkillSlotsWidget* row, unsigned int index)
    {
        cocos2d::Node* node = row->GetSlots().at(index)->GetRootNode();
        const cocos2d::Size& size = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::Vec2(size.width / 2.0f, size.height / 2.0f));
    }

    // The player's slots of a kind, "-" for an empty one.
    std::string Slotted(ESKillType kind)
    {
        std::vector<SSkillInfo> rows;
        Player().GetSkills(kind, rows);
        std::string text;
        for (const SSkillInfo& row : rows)
            text += (text.empty() ? "" : " ") + (row.empty ? std::string("-") : row.name);
        return text;
    }

    // The sounds played since the last call, joined by spaces.
    std::string TakeSounds() { return _sounds->TakeJoined(); }

    // A point on no slot and no tile.
    static cocos2d::Vec2 Nowhere() { return cocos2d::Vec2(1800.0f, 60.0f); }

    CRecordingAudioBackend* _sounds = nullptr;
    std::unique_ptr<CSkillsWorld> _world;
    cocos2d::Node* _node = nullptr;
    CSkillsWidget* _screen = nullptr;
    CSkillListWidget* _list = nullptr;
};
