#pragma once

#include "Game/GameManager.h"
#include "Platform/Application.h"
#include "Scripting/LuaVM.h"

#include <string>
#include <thread>

// The application object: owns the Lua virtual machine and the game manager for the whole run,
// reads the command line at construction, starts every service when the engine has launched,
// answers focus and background changes and runs the exit steps when it is destroyed.
class AppDelegate : public cocos2d::Application
{
public:
    // argc is not used: the vector's null entry ends it. No pointer into the vector is kept.
    AppDelegate(int argc, char** argv);
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    virtual void applicationLostFocus();
    virtual void applicationGainedFocus();

    // What the command line asked for, and the objects the start-up wired (tests and the harness).
    bool IsNoSound() const { return _noSound; }
    CGameManager* GetGameManager() { return &_gameManager; }
    CLuaVM* GetLuaVM() { return &_luaVM; }

    // The resource root for the engine's default one: a root whose last folder is "Resources" gives way to its parent.
    static std::string ResolveResourceRoot(const std::string& defaultRoot);
    // The one line the program prints when there is no display to open its window on.
    static void ReportNoDisplay();
    // Said once, when the program asked for sound and the system gave it no output.
    static void ReportNoSoundOutput();

    // Reads the options of a null-ended argument vector, printing what the options ask for and a
    // line per parse error; true when the sound is to stay off. Permutes the vector.
    static bool ParseOptions(char** argv);

private:
    // False when no window could be opened.
    bool OpenWindow();
    void SetResourcePaths();
    void ShowLoadingPicture();
    bool StartGame();

    CLuaVM _luaVM;
    CGameManager _gameManager;
    // Reads the text table while the window opens (see applicationDidFinishLaunching).
    std::thread _textLoad;
    bool _noSound;
};
