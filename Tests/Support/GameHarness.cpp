/*
 * Lets a test boot the game, advance it frame by frame and tap its nodes and widgets. The
 * constructor lays out a run folder of its own, Create points the engine's file lookup at it and
 * builds the delegate, and Launch or Run starts the game. Input then passes through one chain: a
 * node or widget is checked, its middle is turned from design into frame coordinates, and the view
 * receives the touch. A press leaves its state in _pressed and _pointer for later moves and the
 * release. Shutdown undoes the start-up, and the destructor then deletes the folders.
 */
#include "Support/GameHarness.h"

#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <set>
#include <filesystem>

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/TextButtonWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Utils/MiscTools.h"

using namespace cocos2d;

namespace fs = std::filesystem;

// Set by Launch and Run and not cleared by Shutdown, so it still tells of a boot after the game
// has ended.
bool CGameHarness::_booted = false;

CGameHarness::CGameHarness(std::vector<std::string> arguments, bool realWindow)
    : _arguments(std::move(arguments)), _realWindow(realWindow), _launched(false), _pressed(false)
{
    PrepareFolders();
}

CGameHarness::~CGameHarness()
{
    // The delegate goes first, while its folders still exist. remove_all deletes symbolic links
    // without following them, so the linked layouts and text table survive.
    Shutdown();
    std::error_code ignored;
    fs::remove_all(_runFolder, ignored);
}

namespace {

// Where the run's folders go: a memory file system where the system has one, unless a temporary
// folder is asked for. The game saves at every step of its progress and flushes each save to the
// disk, which on a disk cost a played road a fifth of its time.
fs::path RunFolderParent()
{
    std::error_code error;
    const fs::path memory("/dev/shm");
    // A TMPDIR that is set but empty also counts as asked for, since only a missing variable gives
    // null. The folder must be writable too, or the ordinary temporary folder is used.
    if (std::getenv("TMPDIR") == nullptr && fs::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0)
        return memory;
    return fs::temp_directory_path();
}

} // namespace

void CGameHarness::PrepareFolders()
{
    const fs::path parent = RunFolderParent();
    // mkdtemp writes the unique ending over the six X characters in place, which is why the
    // pattern is a mutable string and afterwards holds the real path.
    std::string pattern = (parent / "GaldmereHarness-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        pattern = (parent / "GaldmereHarness").string();
        fs::create_directories(pattern);
    }
    _runFolder = pattern + "/";
    _writableFolder = _runFolder + "User/";
    // Named "Game", so the start-up keeps it as the root (it would climb out of a "Resources").
    _resourceRoot = _runFolder + "Game/";
    fs::create_directories(_writableFolder);
    fs::create_directories(_resourceRoot + "Assets");
    // Links are made on a best-effort basis: a failure lands in the error code and the run goes
    // on, whereas the folders above throw when they cannot be created.
    std::error_code ignored;
    // The layouts are found through the first search path, the table straight below the root.
    fs::create_directory_symlink(GALDMERE_LAYOUTS_DIR, _resourceRoot + "Assets/1920x1080", ignored);
    const std::string table = FileUtils::getExecutableDirectory() + "Localization";
    if (fs::exists(table))
    {
        fs::create_directory_symlink(table, _resourceRoot + "Localization", ignored);
    }
}

void CGameHarness::UseProgramResources(const std::string& programFolder)
{
    std::error_code ignored;
    // The old link has to go first, because creating a link under an existing name fails. remove
    // takes away the link alone, not the layouts it points to. The Localization link stays as
    // PrepareFolders made it.
    fs::remove(_resourceRoot + "Assets/1920x1080", ignored);
    fs::create_directory_symlink(programFolder + "/Assets/1920x1080", _resourceRoot + "Assets/1920x1080", ignored);
    for (const char* folder : {"Audio", "Fonts"})
    {
        if (fs::exists(programFolder + "/" + folder))
            fs::create_directory_symlink(programFolder + "/" + folder, _resourceRoot + folder, ignored);
    }
}

void CGameHarness::Create()
{
    // A test may call Create itself before Launch or Run, which call it again; the second call
    // keeps the existing delegate.
    if (_delegate)
    {
        return;
    }
    _argv.clear();
    for (std::string& argument : _arguments)
    {
        // These pointers lead into the strings of _arguments, so that vector must stay unchanged
        // while the delegate may still read them.
        _argv.push_back(argument.data());
    }
    // The closing null follows the convention of main and is not counted in the argument count
    // passed below.
    _argv.push_back(nullptr);
    FileUtils* files = FileUtils::getInstance();
    // Both paths are set before the delegate is built, so its constructor already works with this
    // run's folders.
    files->setWritablePath(_writableFolder);
    files->setDefaultResourceRootPath(_resourceRoot);
    _delegate = std::make_unique<AppDelegate>(static_cast<int>(_arguments.size()), _argv.data());
}

bool CGameHarness::Launch(unsigned int seed)
{
    Create();
    // An existing view is kept. With a real window asked for, none is set here and opening it is
    // left to the start-up.
    if (!_realWindow && Director::getInstance()->getOpenGLView() == nullptr)
    {
        NullGLView* view = NullGLView::create("Galdmere", Size(1920.0f, 1080.0f));
        Director::getInstance()->setOpenGLView(view);
    }
    // Set before the launch, so a start-up that fails still counts as a boot.
    _booted = true;
    _launched = _delegate->launch();
    // The "Game" script seeds from the clock; a test wants the same rolls every run.
    std::srand(seed);
    // The C library's two generators and the game's own one all get the same seed, after the
    // launch so that its clock seeding cannot override them.
    srandom(seed);
    RandomGenerator::generator.seed(seed);
    return _launched;
}

int CGameHarness::Run()
{
    Create();
    // Both flags are set beforehand because run returns only once the application loop is over.
    // Unlike Launch, this path neither sets a windowless view nor reseeds.
    _booted = true;
    _launched = true;
    return _delegate->run();
}

void CGameHarness::Shutdown()
{
    // Makes a second call harmless, as when a test shuts down itself and the destructor follows.
    if (!_delegate)
    {
        return;
    }
    Director* director = Director::getInstance();
    if (_launched && !director->isEnded())
    {
        // end only requests the purge; the next mainLoop carries it out. Without that extra frame
        // the delegate would be destroyed with the scene still alive.
        director->end();
        director->mainLoop(0.0f);
    }
    _delegate.reset();
}

void CGameHarness::Step(int frames, float dt)
{
    // Game time follows dt and not the clock: 60 frames of 1/60 advance it by one second however
    // fast they run. A count of zero or less does nothing.
    for (int i = 0; i < frames; ++i)
    {
        Director::getInstance()->mainLoop(dt);
    }
}

namespace {

// Each child is compared before its own descendants, and its whole branch before the next sibling.
// With children A and X, where A also holds an X, the one inside A is found. The starting node
// itself is not compared.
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

// Checks only that the node and a view exist, not whether the node is visible or enabled as Tap
// does. True means the touch was sent, not that the node reacted. _pressed and _pointer are left
// alone.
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

namespace {

// Whether a game widget is switched off: the buttons greyed out by Disable.
bool IsDisabled(CWidget* widget)
{
    if (auto* button = dynamic_cast<CButtonWidget*>(widget))
        return button->IsDisabled();
    if (auto* button = dynamic_cast<CTextButtonWidget*>(widget))
        return button->IsDisabled();
    if (auto* button = dynamic_cast<CCombatSkillButton*>(widget))
        return button->IsDisabled();
    // Any other kind of widget counts as enabled.
    return false;
}

// Always returns false, so a caller can store the reason and fail in one statement; a null refusal
// drops the reason.
bool Refuse(std::string* refusal, const std::string& reason)
{
    if (refusal != nullptr)
        *refusal = reason;
    return false;
}

std::string Describe(const Vec2& point)
{
    // The cast cuts off fractions: (959.7, 20.2) reads "(959, 20)".
    return "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) + ")";
}

} // namespace

bool CGameHarness::IsInsideDesignArea(const Vec2& designPoint)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    if (view == nullptr)
        return false;
    const Size area = view->getDesignResolutionSize();
    // The borders belong to the area: at 1920 by 1080 the point (1920, 1080) is inside and
    // (1920.5, 10) is not.
    return designPoint.x >= 0.0f && designPoint.y >= 0.0f && designPoint.x <= area.width &&
           designPoint.y <= area.height;
}

Vec2 CGameHarness::GetTapPoint(Node* node)
{
    const Size size = node->getContentSize();
    // Going through the node's own space takes in its anchor, scale and rotation and those of its
    // ancestors, which its position alone would not.
    return node->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
}

std::string CGameHarness::WhyUntappable(Node* node) const
{
    if (node == nullptr)
        return "no such node";
    // Tested ahead of the point, since IsInsideDesignArea also answers false without a view and
    // the reason given would be misleading.
    if (Director::getInstance()->getOpenGLView() == nullptr)
        return "no view";
    auto* widget = dynamic_cast<ui::Widget*>(node);
    if (widget == nullptr)
        return "\"" + node->getName() + "\" takes no touches";
    if (!widget->isTouchEnabled())
        return "\"" + node->getName() + "\" is not touch-enabled";
    if (!widget->isAncestorsVisible())
        return "\"" + node->getName() + "\" is hidden (itself or an ancestor)";
    const Vec2 point = GetTapPoint(node);
    if (!IsInsideDesignArea(point))
        return "\"" + node->getName() + "\" lies outside the design area, its middle at " + Describe(point);
    if (!widget->isClippingParentContainsPoint(point))
        return "\"" + node->getName() + "\" is clipped away at " + Describe(point);
    return std::string();
}

Node* CGameHarness::GetTouchNode(CWidget* widget)
{
    if (widget == nullptr || widget->GetRootNode() == nullptr)
        return nullptr;
    // The widget's own nodes: its child widgets' nodes take their own touches.
    std::set<const Node*> childRoots;
    for (CWidget* child : widget->GetChildren())
    {
        if (child != nullptr && child->GetRootNode() != nullptr)
            childRoots.insert(child->GetRootNode());
    }
    // The order of names outranks depth: the search starts afresh from the root for each name, so
    // a deeply nested "Panel" wins over a "Background" right below the root.
    for (const char* name : {"Panel", "TouchPanel", "Background"})
    {
        // A queue makes the search go level by level, so among nodes of the same name the one
        // nearest the root is taken.
        std::deque<Node*> pending{widget->GetRootNode()};
        while (!pending.empty())
        {
            Node* node = pending.front();
            pending.pop_front();
            auto* touchable = dynamic_cast<ui::Widget*>(node);
            if (node != widget->GetRootNode() && node->getName() == name && touchable != nullptr &&
                touchable->isTouchEnabled())
                return touchable;
            for (Node* child : node->getChildren())
            {
                // Leaving out a child widget's root leaves out everything below it as well.
                if (childRoots.count(child) == 0)
                    pending.push_back(child);
            }
        }
    }
    auto* root = dynamic_cast<ui::Widget*>(widget->GetRootNode());
    return root != nullptr && root->isTouchEnabled() ? root : nullptr;
}

std::string CGameHarness::WhyUntappable(CWidget* widget) const
{
    if (widget == nullptr)
        return "no such widget";
    const std::string name = widget->GetRootNode() != nullptr ? widget->GetRootNode()->getName() : widget->GetNodeName();
    // The widget's state and disabling are the game's own notions, which the node checks cannot
    // see, so they come before the touch node is looked up.
    if (widget->GetState() != CWidget::STATE_SHOWN)
        return "widget \"" + name + "\" is not shown (state " + std::to_string(widget->GetState()) + ")";
    if (IsDisabled(widget))
        return "widget \"" + name + "\" is disabled";
    Node* node = GetTouchNode(widget);
    if (node == nullptr)
        return "widget \"" + name + "\" has no touch node";
    return WhyUntappable(node);
}

bool CGameHarness::Press(Node* node, std::string* refusal)
{
    if (_pressed)
        return Refuse(refusal, "the mouse button is already down");
    const std::string why = WhyUntappable(node);
    if (!why.empty())
        return Refuse(refusal, why);
    _pointer = GetTapPoint(node);
    GLView* view = Director::getInstance()->getOpenGLView();
    const Vec2 frame = view->convertDesignToFrame(_pointer);
    // The button counts as down before the event goes out, so code that runs in response already
    // sees IsPressed return true.
    _pressed = true;
    view->handleTouchBegin(0, frame.x, frame.y);
    return true;
}

bool CGameHarness::Press(CWidget* widget, std::string* refusal)
{
    const std::string why = WhyUntappable(widget);
    if (!why.empty())
        return Refuse(refusal, why);
    // The node overload repeats the node checks and also refuses when the button is already down.
    return Press(GetTouchNode(widget), refusal);
}

bool CGameHarness::MovePressed(const Vec2& designPoint, std::string* refusal)
{
    if (!_pressed)
        return Refuse(refusal, "the mouse button is not down");
    // A refused move leaves the button down and the pointer at its last place, so the drag can
    // continue or be released there.
    if (!IsInsideDesignArea(designPoint))
        return Refuse(refusal, "the point " + Describe(designPoint) + " lies outside the design area");
    _pointer = designPoint;
    GLView* view = Director::getInstance()->getOpenGLView();
    const Vec2 frame = view->convertDesignToFrame(_pointer);
    view->handleTouchMove(0, frame.x, frame.y);
    return true;
}

bool CGameHarness::Release(std::string* refusal)
{
    if (!_pressed)
        return Refuse(refusal, "the mouse button is not down");
    // Cleared before the view is looked at, so that a vanished view does not leave the button
    // stuck down.
    _pressed = false;
    GLView* view = Director::getInstance()->getOpenGLView();
    if (view == nullptr)
        return Refuse(refusal, "no view");
    // The release lands at the last pointer position, even if the pressed node has moved in the
    // frames between.
    const Vec2 frame = view->convertDesignToFrame(_pointer);
    view->handleTouchEnd(0, frame.x, frame.y);
    return true;
}

bool CGameHarness::Tap(Node* node, std::string* refusal)
{
    // A refused press skips the release, so the refusal keeps the reason from the press.
    return Press(node, refusal) && Release(refusal);
}

bool CGameHarness::Tap(CWidget* widget, std::string* refusal)
{
    return Press(widget, refusal) && Release(refusal);
}

CMainScene* CGameHarness::GetMainScene()
{
    // Null before Create and after Shutdown, when there is no delegate to ask.
    CGameManager* manager = GetGameManager();
    return manager != nullptr ? manager->GetGuiMainScene() : nullptr;
}

// Each event system type has its own instance. Callers receive it as the base class, so the header
// needs no more than a forward declaration.
CEventSystemBase* CGameHarness::GameQueue() { return CEventSystem<CGameEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::EncounterQueue() { return CEventSystem<CEncounterEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::DialogueQueue() { return CEventSystem<CDialogueEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::GUIQueue() { return CEventSystem<CGUIEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::LeftNumberQueue() { return CEventSystem<CLeftTextEventSystem>::GetInstance(); }
CEventSystemBase* CGameHarness::RightNumberQueue() { return CEventSystem<CRightTextEventSystem>::GetInstance(); }
