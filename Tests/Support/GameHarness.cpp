#include "Support/GameHarness.h"

#include <cstdlib>
#include <filesystem>

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/MainScene.h"

using namespace cocos2d;

namespace fs = std::filesystem;

bool CGameHarness::_booted = false;

CGameHarness::CGameHarness(std::vector<std::string> arguments, bool realWindow)
    : _arguments(std::move(arguments)), _realWindow(realWindow), _launched(false)
{
    PrepareFolders();
}

CGameHarness::~CGameHarness()
{
    Shutdown();
    std::error_code ignored;
    fs::remove_all(_runFolder, ignored);
}

void CGameHarness::PrepareFolders()
{
    std::string pattern = (fs::temp_directory_path() / "GaldmereHarness-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        pattern = (fs::temp_directory_path() / "GaldmereHarness").string();
        fs::create_directories(pattern);
    }
    _runFolder = pattern + "/";
    _writableFolder = _runFolder + "User/";
    // Named "Game", so the start-up keeps it as the root (it would climb out of a "Resources").
    _resourceRoot = _runFolder + "Game/";
    fs::create_directories(_writableFolder);
    fs::create_directories(_resourceRoot + "Assets");
    std::error_code ignored;
    // The layouts are found through the first search path, the table straight below the root.
    fs::create_directory_symlink(GALDMERE_LAYOUTS_DIR, _resourceRoot + "Assets/1920x1080", ignored);
    const std::string table = FileUtils::getExecutableDirectory() + "Localization";
    if (fs::exists(table))
    {
        fs::create_directory_symlink(table, _resourceRoot + "Localization", ignored);
    }
}

void CGameHarness::Create()
{
    if (_delegate)
    {
        return;
    }
    _argv.clear();
    for (std::string& argument : _arguments)
    {
        _argv.push_back(argument.data());
    }
    _argv.push_back(nullptr);
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(_writableFolder);
    files->setDefaultResourceRootPath(_resourceRoot);
    _delegate = std::make_unique<AppDelegate>(static_cast<int>(_arguments.size()), _argv.data());
}

bool CGameHarness::Launch(unsigned int seed)
{
    Create();
    if (!_realWindow && Director::getInstance()->getOpenGLView() == nullptr)
    {
        NullGLView* view = NullGLView::create("Galdmere", Size(1920.0f, 1080.0f));
        Director::getInstance()->setOpenGLView(view);
    }
    _booted = true;
    _launched = _delegate->launch();
    // The "Game" script seeds from the clock; a test wants the same rolls every run.
    std::srand(seed);
    srandom(seed);
    return _launched;
}

int CGameHarness::Run()
{
    Create();
    _booted = true;
    _launched = true;
    return _delegate->run();
}

void CGameHarness::Shutdown()
{
    if (!_delegate)
    {
        return;
    }
    Director* director = Director::getInstance();
    if (_launched && !director->isEnded())
    {
        director->end();
        director->mainLoop(0.0f);
    }
    _delegate.reset();
}

void CGameHarness::Step(int frames, float dt)
{
    for (int i = 0; i < frames; ++i)
    {
        Director::getInstance()->mainLoop(dt);
    }
}

namespace {

Node* FindBelow(Node* node, const std::string& name)
{
    for (Node* child : node->getChildren())
    {
        if (child->getName() == name)
        {
            return child;
        }
        if (Node* found = FindBelow(child, name))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Node* CGameHarness::FindNode(const std::string& name)
{
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene != nullptr ? FindBelow(scene, name) : nullptr;
}

bool CGameHarness::Click(const std::string& name)
{
    Node* node = FindNode(name);
    GLView* view = Director::getInstance()->getOpenGLView();
    if (node == nullptr || view == nullptr)
    {
        return false;
    }
    const Size size = node->getContentSize();
    const Vec2 middle = node->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
    const Vec2 frame = view->convertDesignToFrame(middle);
    view->handleTouchBegin(0, frame.x, frame.y);
    view->handleTouchEnd(0, frame.x, frame.y);
    return true;
}

CMainScene* CGameHarness::GetMainScene()
{
    CGameManager* manager = GetGameManager();
    return manager != nullptr ? manager->GetGuiMainScene() : nullptr;
}

CEventSystemBase* CGameHarness::GameQueue() { return CEventSystem<CGameEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::EncounterQueue() { return CEventSystem<CEncounterEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::DialogueQueue() { return CEventSystem<CDialogueEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::GUIQueue() { return CEventSystem<CGUIEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::LeftNumberQueue() { return CEventSystem<CLeftTextEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::RightNumberQueue() { return CEventSystem<CRightTextEventSystem>::GetInstance(); }
