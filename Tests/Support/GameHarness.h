#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Application/AppDelegate.h"
#include "cocos2d.h"

class CEventSystemBase;
class CMainScene;

// Test support: the program's real start-up in the test process. It gives the run a temporary
// folder holding the writable (per-user) folder and a resource root laid out as the game expects
// (the layouts of the source tree and the built text table), then builds the application delegate
// from a command line and launches it, on the windowless view unless a real window is asked for.
// Only one game may be booted per process: the save manager and the audio system are process-wide.
class CGameHarness
{
public:
    explicit CGameHarness(std::vector<std::string> arguments = {"Galdmere"}, bool realWindow = false);
    ~CGameHarness();
    CGameHarness(const CGameHarness&) = delete;
    CGameHarness& operator=(const CGameHarness&) = delete;

    // Builds the delegate (which parses the command line). The settings file "config" may be
    // written into GetWritableFolder() before this.
    void Create();
    // The start-up as the engine runs it; reseeds the random generators afterwards. True when the
    // delegate reported success.
    bool Launch(unsigned int seed = 1);
    // The engine's whole application loop (a real window opens here when asked for); its result.
    int Run();
    // Ends the director, lets it purge, then destroys the delegate (the exit steps).
    void Shutdown();

    void Step(int frames, float dt = 1.0f / 60.0f);
    // The first node of that name below the running scene, depth first; null when there is none.
    cocos2d::Node* FindNode(const std::string& name);
    // A tap (press and release) at the middle of the named node, through the view as a mouse
    // would; false when there is no such node.
    bool Click(const std::string& name);

    AppDelegate* GetDelegate() { return _delegate.get(); }
    CGameManager* GetGameManager() { return _delegate ? _delegate->GetGameManager() : nullptr; }
    CMainScene* GetMainScene();
    // Folders of this run, each ending in "/".
    const std::string& GetWritableFolder() const { return _writableFolder; }
    const std::string& GetResourceRoot() const { return _resourceRoot; }

    // Whether a game was booted in this process already.
    static bool HasBooted() { return _booted; }

    static CEventSystemBase* GameQueue();
    static CEventSystemBase* EncounterQueue();
    static CEventSystemBase* DialogueQueue();
    static CEventSystemBase* GUIQueue();
    static CEventSystemBase* LeftNumberQueue();
    static CEventSystemBase* RightNumberQueue();

private:
    void PrepareFolders();

    std::vector<std::string> _arguments;
    std::vector<char*> _argv;
    bool _realWindow;
    std::string _runFolder;
    std::string _writableFolder;
    std::string _resourceRoot;
    std::unique_ptr<AppDelegate> _delegate;
    bool _launched;

    static bool _booted;
};
