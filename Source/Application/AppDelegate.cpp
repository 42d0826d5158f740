#include "Application/AppDelegate.h"

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Application/FailedStart.h"
#include "Application/OptParse.h"
#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "Localization/LocalizationSystem.h"
#include "Platform/Steam/SteamIntegrationSystem.h"
#include "SaveData/SaveDataManager.h"
#include "Scripting/ScriptPrecompiler.h"
#include "Settings/ApplicationConfig.h"
#include "Shaders/ShaderSystem.h"
#include "Text/FontCache.h"
#include "Text/FontLocator.h"
#include "Utils/MiscTools.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace {

// The size the scene is laid out for; the window shows it whole, letterboxed.
const Size largeResolutionSize(1920.0f, 1080.0f);

const char* const WindowTitle = "Galdmere";

// The window's first picture: the main menu's backdrop, which the menu then shows too.
const char* const LoadingPicture = "Gfx/Backgrounds/MainMenu.png";

const struct optparse_long Options[] = {
    {"nosound", 'n', OPTPARSE_NONE},
    {"dummyArg", 'd', OPTPARSE_NONE},
    {nullptr, 0, OPTPARSE_NONE},
};

} // namespace

AppDelegate::AppDelegate(int /*argc*/, char** argv) : _noSound(false)
{
    _noSound = ParseOptions(argv);
}

AppDelegate::~AppDelegate()
{
    CSaveDataManager::GetInstance()->OnApplicationExit();
    CSteamIntegrationSystem::GetInstance();
    CSteamIntegrationSystem::OnApplicationExit();
    // The sounds and the output device go before the game objects that started them.
    experimental::AudioEngine::end();
}

bool AppDelegate::ParseOptions(char** argv)
{
    bool noSound = false;
    // An empty vector (a program started without even its own name) has nothing to read.
    if (argv == nullptr || argv[0] == nullptr)
    {
        return noSound;
    }
    struct optparse state;
    optparse_init(&state, argv);
    int option = 0;
    while ((option = optparse_long(&state, Options, nullptr)) != -1)
    {
        switch (option)
        {
        case 'd':
            std::printf("%s", "Dummy command line argument supplied.\n");
            break;
        case 'n':
            noSound = true;
            break;
        case '?':
            std::fprintf(stderr, "%s: %s\n", argv[0], state.error_text);
            break;
        default:
            break;
        }
    }
    return noSound;
}

void AppDelegate::initGLContextAttrs()
{
    GLContextAttrs attributes = {8, 8, 8, 8, 24, 8, 0};
    GLView::setGLContextAttrs(attributes);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    // Compiling the scripts needs nothing of what follows, so it runs beside the window's opening.
    CScriptPrecompiler::Start(CScriptPrecompiler::AllRegistries());
    // The first call fixes for the whole run whether there is sound.
    CAudioSystem::GetInstance(_noSound);
    CAudioSystem::InitPlayerLink(PlayerAudioLink);

    // Reading the text table needs only the resource root, so it too runs beside the window's
    // opening; the game's start waits for it before the first text is looked up. Until then the
    // settings only set the language, which the reading does not touch.
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    _textLoad = std::thread([texts, root = ResolveResourceRoot(FileUtils::getInstance()->getDefaultResourceRootPath())] {
        texts->LoadText(root.c_str());
    });

    CSaveDataManager* saves = CSaveDataManager::GetInstance();
    // The settings live above the save module, which reads "config" and then hands over to them.
    saves->SetUserSettingsLoader([] {
        CApplicationConfig::GetInstance();
        CApplicationConfig::Load();
    });
    saves->Init();

    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    CSteamIntegrationSystem::GetInstance();
    CApplicationConfig::GetInstance();
    // A view set beforehand (the windowless one of the tests) is kept.
    const bool ownWindow = view == nullptr;
    // The resources are found before the window opens, so that the window's first picture is
    // decoded while the window library and the GL driver load (the longest step of the start).
    SetResourcePaths();
    if (ownWindow)
        director->getTextureCache()->preloadImage(LoadingPicture);
    if (ownWindow && !OpenWindow())
    {
        _textLoad.join();
        return false;
    }
    view = director->getOpenGLView();

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);
    view->setDesignResolutionSize(largeResolutionSize.width, largeResolutionSize.height, ResolutionPolicy::SHOW_ALL);
    if (ownWindow)
        ShowLoadingPicture();
    return StartGame();
}

bool AppDelegate::OpenWindow()
{
    GLViewImpl* window = nullptr;
    if (CApplicationConfig::IsFullscreen())
    {
        window = GLViewImpl::createWithFullScreen(WindowTitle);
    }
    else
    {
        const Rect frame(0.0f, 0.0f, static_cast<float>(CApplicationConfig::GetWindowWidth()),
                         static_cast<float>(CApplicationConfig::GetWindowHeight()));
        window = GLViewImpl::createWithRect(WindowTitle, frame, 1.0f, false);
    }
    if (window == nullptr)
    {
        // Nothing can be shown; the start-up ends here instead of running without a view. Only a
        // window system that cannot be reached at all is a missing display.
        if (GLViewImpl::getOpenFailure() == GLViewImpl::NO_WINDOW_SYSTEM)
        {
            ReportNoDisplay();
        }
        else
        {
            ReportFailedStart("the game's window cannot be opened (" + GLViewImpl::getOpenFailure() +
                              "): the graphics card's driver may need to be brought up to date");
        }
        return false;
    }
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener(GLViewImpl::EVENT_WINDOW_FOCUSED,
                                       [this](EventCustom*) { applicationGainedFocus(); });
    dispatcher->addCustomEventListener(GLViewImpl::EVENT_WINDOW_UNFOCUSED,
                                       [this](EventCustom*) { applicationLostFocus(); });
    Director::getInstance()->setOpenGLView(window);
    return true;
}

// The window's first picture, shown while the game loads: the main menu's backdrop, over which the
// menu then shows its buttons (the menu reads the same picture from the texture cache). Without it
// the window is black for as long as the loading takes.
void AppDelegate::ShowLoadingPicture()
{
    Director* director = Director::getInstance();
    Scene* loading = Scene::create();
    if (Sprite* backdrop = Sprite::create(LoadingPicture))
    {
        const Size design = director->getWinSize();
        const Size& size = backdrop->getContentSize();
        backdrop->setPosition(design.width / 2.0f, design.height / 2.0f);
        if (size.width > 0.0f && size.height > 0.0f)
            backdrop->setScale(design.width / size.width, design.height / size.height);
        loading->addChild(backdrop);
    }
    director->runWithScene(loading);
    director->mainLoop(0.0f);
}

std::string AppDelegate::ResolveResourceRoot(const std::string& defaultRoot)
{
    return GetLastDir(defaultRoot) == "Resources" ? MoveDirUp(defaultRoot) : defaultRoot;
}

void AppDelegate::SetResourcePaths()
{
    FileUtils* files = FileUtils::getInstance();
    files->setDefaultResourceRootPath(ResolveResourceRoot(files->getDefaultResourceRootPath()));
    files->setSearchPaths({"Assets/1920x1080", "DynamicAssets/1920x1080", "Data", "Audio/Sounds", "Audio/Music", "Fonts"});
}

bool AppDelegate::StartGame()
{
    const std::string root = FileUtils::getInstance()->getDefaultResourceRootPath();
    _textLoad.join();
    // Without its text table every text of the game would show as its key: like the scene's
    // layout, it is part of the installation, and the start ends with a line that says which. A
    // table without the main menu's first word is not the game's (damaged, or another file).
    CLocalizationSystem* table = CLocalizationSystem::GetInstance();
    if (table->GetRecord("LABEL_MAIN_MENU_PLAY") == nullptr)
    {
        const std::string why = table->GetReadFault().empty() ? "" : " (" + table->GetReadFault() + ")";
        ReportFailedStart("the text table " + root + "Localization/Localization.dat cannot be read" + why + InstallAgain);
        return false;
    }
    // Without any font the texts would not be drawn at all (a stand-in serves for a missing face).
    if (FontCache::getInstance()->getFace(std::string(FontLocator::PlainFamily) + ".ttf", 20.0f) == nullptr)
    {
        ReportFailedStart("no font for the game's texts can be read in " + root + "Fonts/" + InstallAgain);
        return false;
    }
    // The layouts' labels name keys of the text table, shown in the language of the settings.
    CSLoader::setTextResolver([](const std::string& text) {
        CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
        return !text.empty() && texts->GetRecord(text.c_str()) != nullptr ? texts->Get(text.c_str()) : text;
    });
    CAudioSystem::InitPlayer(_gameManager.GetPlayer());
    CShaderSystem::GetInstance();

    CMainScene* scene = CMainScene::createScene();
    if (scene == nullptr)
    {
        // Without its layout the scene cannot exist, and every later step needs it.
        ReportFailedStart("the main scene cannot be created from the resources in " + root + InstallAgain);
        return false;
    }
    CApplicationConfig::InitMainScene(scene);

    _luaVM.Init();
    _gameManager.InitGuiMainScene(scene);
    _gameManager.Init(root + "Scripts", &_luaVM);
    _gameManager.LoadAllScripts();
    CScriptPrecompiler::Release();
    _gameManager.Start();

    CAudioSystem::PlayLocationMusic();
    CAudioSystem::PlayLocationAmbient();

    scene->SetPlayer(_gameManager.GetPlayer());
    scene->InitGameManager(&_gameManager);

    Director* director = Director::getInstance();
    director->runWithScene(scene);
    director->getScheduler()->schedule(CC_SCHEDULE_SELECTOR(CGameManager::Update), &_gameManager, 0.0f,
                                       CC_REPEAT_FOREVER, 0.0f, false);
    director->getScheduler()->setQuietWhile(&_gameManager, [this] { return _gameManager.IsWaiting(); });
#ifdef __GLIBC__
    // The loading's passing memory (the compiled scripts on their thread's heap, the parsed
    // layouts) is free now but would stay resident without this.
    malloc_trim(0);
#endif
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground()
{
    Director::getInstance()->startAnimation();
}

void AppDelegate::applicationLostFocus()
{
    CAudioSystem::GetInstance(false);
    CAudioSystem::PauseAllAudio();
}

void AppDelegate::applicationGainedFocus()
{
    CAudioSystem::GetInstance(false);
    CAudioSystem::ResumeAllAudio();
}

void AppDelegate::ReportNoSoundOutput()
{
    std::printf("Galdmere: no sound output could be opened; the game plays without sound.\n");
    CAudioSystem::SetNoOutput(true);
}

void AppDelegate::ReportNoDisplay()
{
    const std::string program = FileUtils::getExecutableDirectory() + FileUtils::getExecutableName();
    std::printf("Galdmere: no display to open the game's window on; run it under Xvfb: "
                "xvfb-run -a -s \"-screen 0 1920x1080x24\" %s\n",
                program.c_str());
}
