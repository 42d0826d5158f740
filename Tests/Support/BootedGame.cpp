/*
 * Boots the game without a window, once per test process and in a temporary folder of its own,
 * then lets tests run frames and handle save files. The first call of Get does the whole boot in
 * the constructor; later calls share that game and whatever state earlier tests left in it.
 * BootedFolder hands the folder's path to the cleanup, which deletes it at the end.
 */
#include "Support/BootedGame.h"

#include <system_error>

#include <unistd.h>

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "SaveData/SaveDataManager.h"
#include "cocos2d.h"

namespace {

// The folder of the booted game, empty until it boots.
std::filesystem::path& BootedFolder()
{
    static std::filesystem::path folder;
    return folder;
}

} // namespace

CBootedGame& CBootedGame::Get()
{
    // The game is never deleted, so no destructor of it runs while the process exits.
    static CBootedGame* game = new CBootedGame();
    return *game;
}

CBootedGame::CBootedGame()
{
    // The process id keeps test programs running side by side out of each other's saves.
    folder = std::filesystem::temp_directory_path() / ("galdmere-booted-" + std::to_string(::getpid()));
    // Recorded before anything is created, so the cleanup knows the folder even if the boot breaks
    // off.
    BootedFolder() = folder;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    cocos2d::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
    cocos2d::FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUTS_DIR});

    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::NullGLView* view = cocos2d::NullGLView::create("Test", cocos2d::Size(1920.0f, 1080.0f));
    view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);

    // As start-up does it, without the settings and the text table (every text reads as "<KEY>").
    CSaveDataManager::GetInstance()->Init();
    CAudioSystem::GetInstance(false);
    CAudioSystem::InitPlayerLink(PlayerAudioLink);
    scene = CMainScene::createScene();
    // This reference is never given up, so the scene outlives any change of scene in the director.
    scene->retain();
    vm.Init();
    manager.InitGuiMainScene(scene);
    manager.Init(scriptsDirectory, &vm);
    ::testing::internal::CaptureStdout();
    manager.LoadAllScripts();
    loadOutput = ::testing::internal::GetCapturedStdout();
    CAudioSystem::InitPlayer(manager.GetPlayer());
    scene->SetPlayer(manager.GetPlayer());
    scene->InitGameManager(&manager);
    director->runWithScene(scene);
    Step(1);
}

// Game time advances by frames * dt; a count of zero or less does nothing.
void CBootedGame::Step(int frames, float dt)
{
    for (int frame = 0; frame < frames; ++frame)
        cocos2d::Director::getInstance()->mainLoop(dt);
}

std::string CBootedGame::SavePath(const std::string& name) const
{
    return (folder / (name + ".sav")).string();
}

bool CBootedGame::SaveExists(const std::string& name) const
{
    return std::filesystem::exists(SavePath(name));
}

void CBootedGame::RemoveSave(const std::string& name) const
{
    std::error_code error;
    // With an error code the call does not throw, and a save that does not exist is no error.
    std::filesystem::remove(SavePath(name), error);
}

void CBootedGameCleanup::TearDown()
{
    // The path is empty when no test booted the game, and then there is nothing to delete.
    if (BootedFolder().empty())
        return;
    std::error_code error;
    std::filesystem::remove_all(BootedFolder(), error);
}
