#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Application/AppDelegate.h"
#include "cocos2d.h"

class CEventSystemBase;
class CMainScene;
class CWidget;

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

    // What a player can do with the mouse, and nothing more. A node is tappable when it is a
    // touch-enabled ui widget, it and all its ancestors are visible, and its middle lies inside
    // the design area and is not cut away by a clipping ancestor; a game widget must also be
    // shown (not showing or hiding) and not disabled. The press and the release go through the
    // view as the left mouse button's do. Every operation refuses anything else: it then
    // delivers nothing and says why.
    //
    // Why a player could not tap the node (or the game widget through its touch node); empty
    // when he could.
    std::string WhyUntappable(cocos2d::Node* node) const;
    std::string WhyUntappable(CWidget* widget) const;
    // The node that takes a game widget's touches: its own (not a child widget's) "Panel",
    // "TouchPanel" or "Background" that is a touch-enabled ui widget, in that order of choice, else
    // its root when that is one; null otherwise.
    static cocos2d::Node* GetTouchNode(CWidget* widget);
    // Where a tap on the node lands, in design coordinates: its middle.
    static cocos2d::Vec2 GetTapPoint(cocos2d::Node* node);
    // Press and release at once. False, with the reason in refusal, when refused.
    bool Tap(cocos2d::Node* node, std::string* refusal = nullptr);
    bool Tap(CWidget* widget, std::string* refusal = nullptr);
    // The halves of a tap or a drag, for a caller that lets frames pass between them: press on a
    // tappable node, move the pressed button over a point of the design area, release where it
    // is. Moving or releasing with nothing pressed, or moving outside the design area, is refused.
    bool Press(cocos2d::Node* node, std::string* refusal = nullptr);
    bool Press(CWidget* widget, std::string* refusal = nullptr);
    bool MovePressed(const cocos2d::Vec2& designPoint, std::string* refusal = nullptr);
    bool Release(std::string* refusal = nullptr);
    bool IsPressed() const { return _pressed; }
    // Whether a point (design coordinates) lies inside the design area.
    static bool IsInsideDesignArea(const cocos2d::Vec2& designPoint);

    AppDelegate* GetDelegate() { return _delegate.get(); }
    CGameManager* GetGameManager() { return _delegate ? _delegate->GetGameManager() : nullptr; }
    CMainScene* GetMainScene();
    // Folders of this run, each ending in "/".
    const std::string& GetWritableFolder() const { return _writableFolder; }
    const std::string& GetResourceRoot() const { return _resourceRoot; }
    // Takes the resources built beside the program (its layouts with the pictures, its sounds and
    // font) in place of the source tree's layouts; before Launch.
    void UseProgramResources(const std::string& programFolder);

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
    // The mouse: whether its button is down, and where (design coordinates).
    bool _pressed;
    cocos2d::Vec2 _pointer;

    static bool _booted;
};
