#pragma once

#include "GUI/MainScene.h"
#include "SaveData/SaveDataManager.h"
#include "Settings/ApplicationConfig.h"
#include "Support/WidgetsFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

// The widget fixture with a writable folder of the test's own (the settings file goes there,
// never into the user's folder), the settings loaded from a chosen "config" as start-up does, and
// a scene. Left uninitialised the scene has no screens, which is all a menu alone needs (its UI
// block flag); InitScene builds the game's scene with every screen.
class MenuWidgetsFixture : public WidgetsFixture
{
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        _folder = std::filesystem::temp_directory_path() / ("galdmere-menus-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        cocos2d::FileUtils::getInstance()->setWritablePath(_folder.string() + "/");
        _mainScene = new CMainScene();
    }

    void TearDown() override
    {
        for (CWidget* widget : _made)
            delete widget;
        // Off the stage first, so that no timeline calls in; the scene frees its widgets with itself.
        _mainScene->removeFromParent();
        _mainScene->release();
        WidgetsFixture::TearDown();
        std::filesystem::remove_all(_folder);
    }

    // The game's scene with all its screens, inside the running test scene so that its timelines run.
    void InitScene()
    {
        ASSERT_TRUE(_mainScene->init());
        _scene->addChild(_mainScene);
    }

    // Start-up's reading of the settings, from this "config" text (null: no file). The screen is
    // 1920 x 1080, so every window size is offered.
    void StartWithConfig(const char* config)
    {
        if (config != nullptr)
            std::ofstream(_folder / "config.sav", std::ios::binary) << config;
        CApplicationConfig::GetInstance();
        CApplicationConfig::InitResolutions(cocos2d::Size(1920.0f, 1080.0f));
        // The mute multipliers belong to the audio system and outlive a settings load.
        CApplicationConfig::SetSoundMuted(false);
        CApplicationConfig::SetMusicMuted(false);
        CSaveDataManager::GetInstance()->SetUserSettingsLoader([] { CApplicationConfig::Load(); });
        CSaveDataManager::GetInstance()->Init();
    }

    bool ConfigWritten() const { return std::filesystem::exists(_folder / "config.sav"); }

    std::string ReadConfig() const
    {
        std::ifstream input(_folder / "config.sav", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    }

    // Builds the layout onto the running scene (so its timelines and touches run) and binds the widget.
    cocos2d::Node* Bind(CWidget& widget, const std::string& file)
    {
        cocos2d::Node* node = Load(file);
        EXPECT_NE(node, nullptr) << file;
        if (node == nullptr)
            return nullptr;
        widget.Init(node);
        return node;
    }

    // A widget that lives until the end of the test, for tests that need more than the fixture's.
    template <class T>
    T& Make()
    {
        T* widget = new T();
        _made.push_back(widget);
        return *widget;
    }

    // The point at a fraction of the node's size, in design coordinates.
    static cocos2d::Vec2 On(cocos2d::Node* node, float fx = 0.5f, float fy = 0.5f)
    {
        const cocos2d::Size& size = node->getContentSize();
        return node->convertToWorldSpace(cocos2d::Vec2(size.width * fx, size.height * fy));
    }

    // A click on the node, given the time for a button's release animation to end.
    void ClickOn(cocos2d::Node* node, float fx = 0.5f, float fy = 0.5f)
    {
        Click(On(node, fx, fy));
        step(kAnimFrames);
    }

    static std::string Text(const char* key) { return CLocalizationSystem::GetInstance()->Get(key); }

    std::filesystem::path _folder;
    CMainScene* _mainScene = nullptr;
    std::vector<CWidget*> _made;
};
