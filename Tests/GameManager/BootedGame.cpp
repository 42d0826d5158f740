#include "GameManager/BootedGame.h"

#include <system_error>

#include <unistd.h>

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "SaveData/SaveDataManager.h"
#include "cocos2d.h"

namespace {

// Removes the program's writable folder when the tests are over.
class CFolderCleanup : public ::testing::Environment
{
public:
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(CBootedGame::Get().folder, error);
    }
};

const ::testing::Environment* const FolderCleanup = ::testing::AddGlobalTestEnvironment(new CFolderCleanup());

} // namespace

CBootedGame& CBootedGame::Get()
{
    static CBootedGame* game = new CBootedGame();
    return *game;
}

CBootedGame::CBootedGame()
{
    folder = std::filesystem::temp_directory_path() / ("galdmere-gamemanager-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    cocos2d::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
    cocos2d::FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUTS_DIR});

    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::NullGLView* view = cocos2d::NullGLView::create("Test", cocos2d::Size(1920.0f, 1080.0f));
    view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);

    // As start-up does it, without the settings and the text table.
    CSaveDataManager::GetInstance()->Init();
    CAudioSystem::GetInstance(false);
    CAudioSystem::InitPlayerLink(PlayerAudioLink);
    scene = CMainScene::createScene();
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

void CBootedGame::Step(int frames, float dt)
{
    for (int frame = 0; frame < frames; ++frame)
        cocos2d::Director::getInstance()->mainLoop(dt);
}

std::string CBootedGame::SavePath(const std::string& name) const
{
    return (folder / (name + ".sav")).string();
}

void BootedGameTest::SetUp()
{
    ClearQueues();
}

void BootedGameTest::TearDown()
{
    // The dialogue screen is modal; the scene's reset leaves it alone.
    if (CDialogueWidget* dialogue = _game.scene->GetDialogueWidget(); dialogue && dialogue->IsVisible())
        dialogue->ForceHide();
    _manager.Restart();
    _game.Step(60);
    // A bubble still on its way out lets go of the queues it holds before they are cleared.
    if (CTextBubbleWidget* bubble = _game.scene->GetTextBubbleWidget(); bubble && bubble->IsVisible())
        bubble->ForceHide();
    ClearQueues();
}

void BootedGameTest::ClearQueues()
{
    GUIQueue()->ClearQueue();
    EncounterQueue()->ClearQueue();
    DialogueQueue()->ClearQueue();
    LeftNumberQueue()->ClearQueue();
    RightNumberQueue()->ClearQueue();
    GameQueue()->ClearQueue();
}
