#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Audio/AudioEngine.h"
#include "Audio/AudioSystem.h"
#include "GUI/Widgets/DraggableItemScreenWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Support/InterfaceFixture.h"
#include "Support/RecordingAudioBackend.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

// A temporary folder of empty sound files, removed with the object: the audio engine plays only
// the files it finds.
class CSoundFolder
{
public:
    explicit CSoundFolder(const std::vector<std::string>& files)
        : _files(files)
    {
        char pattern[] = "/tmp/galdmere-sounds-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        _path = std::string(made != nullptr ? made : "/tmp") + "/";
        for (const std::string& file : _files)
            EXPECT_TRUE(std::ofstream(_path + file).good()) << file;
    }
    ~CSoundFolder()
    {
        for (const std::string& file : _files)
            std::remove((_path + file).c_str());
        std::remove(_path.c_str());
    }
    CSoundFolder(const CSoundFolder&) = delete;
    CSoundFolder& operator=(const CSoundFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::vector<std::string> _files;
    std::string _path;
};

// The interface fixture with a script world of the test's own, whose player is wired to his
// inventory below a test branch of the save tree; the sound files the screens play, with a
// recorder in place of the sound output; and widgets bound to fresh copies of their layouts on
// the running scene, deleted after the test.
class WorldFixture : public InterfaceFixture
{
protected:
    // Called by the fixture's SetUp after InterfaceFixture::SetUp: loads the world.
    void StartWorld(const std::vector<std::string>& soundFiles, std::unique_ptr<CScriptWorld> world,
                    const std::string& branch)
    {
        _soundFolder = std::make_unique<CSoundFolder>(soundFiles);
        cocos2d::FileUtils::getInstance()->addSearchPath(_soundFolder->Path());
        CAudioSystem::GetInstance(false);
        _sounds = CRecordingAudioBackend::Install();
        // The prepared list entries are shared by every list of the run; each test has items of its own.
        CItemListWidget::ReleaseItemListEntries();
        _world = std::move(world);
        _world->Load();
        _branch = std::make_unique<CTestSaveBranch>(branch);
        _world->WirePlayer(*_branch);
    }

    void TearDown() override
    {
        for (CWidget* widget : _widgets)
            delete widget;
        _widgets.clear();
        CItemListWidget::ReleaseItemListEntries();
        _world.reset();
        _branch.reset();
        cocos2d::experimental::AudioEngine::setBackend(nullptr);
        _sounds = nullptr;
        InterfaceFixture::TearDown();
        _soundFolder.reset();
    }

    // A top-level widget bound to a fresh copy of its layout in the running scene.
    template <class T>
    T* Bind(T* widget, const std::string& layout)
    {
        cocos2d::Node* node = cocos2d::CSLoader::createNode(layout);
        EXPECT_NE(node, nullptr) << layout;
        _widgets.push_back(widget);
        if (node == nullptr)
            return widget;
        _scene->addChild(node);
        widget->Init(node);
        return widget;
    }

    // Taps and drags in design coordinates, through the view as a mouse would.
    void Press(const cocos2d::Vec2& point)
    {
        const cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchBegin(0, frame.x, frame.y);
    }
    void MoveTo(const cocos2d::Vec2& point)
    {
        const cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchMove(0, frame.x, frame.y);
    }
    void Release(const cocos2d::Vec2& point)
    {
        const cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchEnd(0, frame.x, frame.y);
    }
    void Drag(const cocos2d::Vec2& from, const cocos2d::Vec2& to)
    {
        Press(from);
        MoveTo(to);
        Release(to);
    }

    // The middle of a node in world (design) coordinates.
    static cocos2d::Vec2 Centre(cocos2d::Node* node)
    {
        const cocos2d::Size size = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::Vec2(size.width / 2.0f, size.height / 2.0f));
    }

    std::vector<std::string> TakePlayed() { return _sounds->TakePlayed(); }

    CPlayer& player() { return _world->player; }
    CInventory& inventory() { return _world->inventory; }
    CItem* Item(const std::string& name) { return _world->itemsManager.Get(name); }
    int Held(const std::string& name) { return inventory().GetItemSlot(Item(name))->GetCount(); }
    void Give(const std::string& name, int copies = 1)
    {
        for (int copy = 0; copy < copies; ++copy)
            inventory().AddItem(Item(name));
    }

    std::unique_ptr<CScriptWorld> _world;
    CRecordingAudioBackend* _sounds = nullptr;
    std::vector<CWidget*> _widgets;

private:
    std::unique_ptr<CSoundFolder> _soundFolder;
    std::unique_ptr<CTestSaveBranch> _branch;
};

// The world fixture with the drag screens' touches routed the way the main scene routes them:
// before the interface nodes hear them, a beginning touch delivered as a move, never swallowed.
class DragScreenFixture : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        _listener = cocos2d::EventListenerTouchOneByOne::create();
        _listener->setSwallowTouches(false);
        _listener->onTouchBegan = [this](cocos2d::Touch* touch, cocos2d::Event*) {
            for (auto* screen : _routed)
                screen->OnTouchMoved(touch->getLocation());
            return true;
        };
        _listener->onTouchMoved = [this](cocos2d::Touch* touch, cocos2d::Event*) {
            for (auto* screen : _routed)
                screen->OnTouchMoved(touch->getLocation());
        };
        _listener->onTouchEnded = [this](cocos2d::Touch* touch, cocos2d::Event*) {
            for (auto* screen : _routed)
                screen->OnTouchEnded(touch->getLocation());
        };
        _director->getEventDispatcher()->addEventListenerWithFixedPriority(_listener, -1);
    }

    void TearDown() override
    {
        _director->getEventDispatcher()->removeEventListener(_listener);
        _routed.clear();
        WorldFixture::TearDown();
    }

    // A drag screen bound to a fresh copy of its layout under `parent` (the running scene when
    // null), given the player and the managers as the main scene gives them, its list's prepared
    // entries made, and its touches routed.
    template <class T>
    T* BindScreen(T* screen, const std::string& layout, cocos2d::Node* parent = nullptr)
    {
        cocos2d::Node* node = cocos2d::CSLoader::createNode(layout);
        EXPECT_NE(node, nullptr) << layout;
        _widgets.push_back(screen);
        if (node == nullptr)
            return screen;
        (parent != nullptr ? parent : static_cast<cocos2d::Node*>(_scene))->addChild(node);
        screen->Init(node);
        screen->SetPlayer(&player());
        screen->InitItemsManager(&_world->itemsManager);
        screen->InitCharactersManager(&_world->charactersManager);
        screen->InitAchievementsManager(&_world->achievementsManager);
        screen->GetListWidget()->InitItemsManager(&_world->itemsManager);
        screen->GetListWidget()->GenerateItemListEntries();
        _routed.push_back(screen);
        return screen;
    }

    // The player's character, whose portrait the trade and crafting screens show.
    static const LuaData::ScriptRegistry& PlayerCharacter()
    {
        static const LuaData::ScriptRegistry characters = {
            {"PlayerCharacter", "PlayerCharacter = Character:New({ CharacterName = 'HERO', Node = 'PlayerNode' })"},
        };
        return characters;
    }

    // A click on a point, or on a button's panel, then the frames its release animation takes.
    void Click(const cocos2d::Vec2& point)
    {
        Press(point);
        Release(point);
        step(15);
    }
    void Click(CWidget* button) { Click(Centre(button->GetRootNode()->getChildByName("Panel"))); }

    std::vector<CDraggableItemScreenWidget*> _routed;

private:
    cocos2d::EventListenerTouchOneByOne* _listener = nullptr;
};
