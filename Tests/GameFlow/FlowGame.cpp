#include "GameFlow/FlowGame.h"

#include <system_error>

#include <unistd.h>

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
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
        std::filesystem::remove_all(CFlowGame::Get().folder, error);
    }
};

const ::testing::Environment* const FolderCleanup = ::testing::AddGlobalTestEnvironment(new CFolderCleanup());

} // namespace

CFlowGame& CFlowGame::Get()
{
    static CFlowGame* game = new CFlowGame();
    return *game;
}

CFlowGame::CFlowGame()
{
    folder = std::filesystem::temp_directory_path() / ("galdmere-gameflow-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    cocos2d::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
    cocos2d::FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUTS_DIR});

    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::NullGLView* view = cocos2d::NullGLView::create("Test", cocos2d::Size(1920.0f, 1080.0f));
    view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);

    // As start-up does it, without the settings and the text table (texts read as "<KEY>").
    CSaveDataManager::GetInstance()->Init();
    CAudioSystem::GetInstance(false);
    CAudioSystem::InitPlayerLink(PlayerAudioLink);
    scene = CMainScene::createScene();
    scene->retain();
    vm.Init();
    manager.InitGuiMainScene(scene);
    manager.Init("Resources/Scripts", &vm);
    ::testing::internal::CaptureStdout();
    manager.LoadAllScripts();
    ::testing::internal::GetCapturedStdout();
    CAudioSystem::InitPlayer(manager.GetPlayer());
    scene->SetPlayer(manager.GetPlayer());
    scene->InitGameManager(&manager);
    director->runWithScene(scene);
    Step(1);
}

void CFlowGame::Step(int frames, float dt)
{
    for (int frame = 0; frame < frames; ++frame)
        cocos2d::Director::getInstance()->mainLoop(dt);
}

bool CFlowGame::SaveExists(const std::string& name) const
{
    return std::filesystem::exists(folder / (name + ".sav"));
}

void CFlowGame::RemoveSave(const std::string& name) const
{
    std::error_code error;
    std::filesystem::remove(folder / (name + ".sav"), error);
}

void GameFlowTest::SetUp()
{
    ClearQueues();
}

void GameFlowTest::TearDown()
{
    _manager.Restart();
    _game.Step(60);
    ClearQueues();
}

void GameFlowTest::ClearQueues()
{
    CEventSystem<CGUIEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CEncounterEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CDialogueEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CLeftTextEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CRightTextEventSystem>::GetInstance()->ClearQueue();
    GameQueue()->ClearQueue();
}

void GameFlowTest::Handle(CGameEvent* event)
{
    GameQueue()->Front(event);
    _manager.DispatchEvent(event);
    // The handler may have locked the queue; the head leaves all the same, as after a pass.
    GameQueue()->Dequeue();
}

std::vector<SQueued> GameFlowTest::Queued()
{
    CEventSystemBase* queue = GameQueue();
    const int locks = queue->GetLockCount();
    for (int lock = 0; lock < locks; ++lock)
        queue->Unlock();
    std::vector<SQueued> events;
    for (CEventBase* event = queue->Peek(); event != nullptr; event = event->next)
        events.push_back({event->GetCurrentType(), event->deferred, event});
    for (int lock = 0; lock < locks; ++lock)
        queue->Lock();
    return events;
}

std::vector<EEvent> GameFlowTest::QueuedTypes()
{
    std::vector<EEvent> types;
    for (const SQueued& queued : Queued())
        types.push_back(queued.type);
    return types;
}

void GameFlowTest::PlaceAt(const std::string& name)
{
    CPlace* place = _manager.GetLocationsManager()->Get(name);
    if (place == nullptr)
        place = _manager.GetPlacesManager()->Get(name);
    if (place == nullptr)
        place = _manager.GetMerchantsManager()->Get(name);
    Player().SetCurrentLocation(place, true);
}
