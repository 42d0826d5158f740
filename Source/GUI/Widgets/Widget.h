#pragma once

#include "GUI/Widgets/WidgetEvent.h"
#include "UI/Widget.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace cocos2d {
class Node;
class Label;
class Ref;
namespace ui {
class Text;
}
} // namespace cocos2d

namespace cocostudio {
namespace timeline {
class ActionTimeline;
}
} // namespace cocostudio

// Scale of a onto b in percent.
float ComputeScale(float a, float b);

// A program object bound to one named node of a layout. It shows and hides
// through the "Show", "Hide" and "Idle" animations of its timeline, binds the
// child widgets it registered to nodes of its layout by name, and reports
// clicks, shows and hides through three events. Not reference counted: a
// widget owns the children it registered, and the scene owns the widgets it creates.
class CWidget
{
public:
    // States; odd values count as visible (IsVisible tests the lowest bit).
    static constexpr int STATE_NOT_INITIALIZED = -1;
    static constexpr int STATE_HIDDEN = 0;
    static constexpr int STATE_SHOWN = 1;
    static constexpr int STATE_SHOWING = 3;
    static constexpr int STATE_HIDING = 5;

    CWidget(const std::string& fileName, bool modal);

    // Virtual operations, in this order; subclasses append theirs after these.
    virtual void Init(cocos2d::Node* node);
    virtual cocos2d::Node* GetRootNode();
    virtual void Hide();
    virtual void Show();
    virtual void ForceHide();
    virtual void ForceShow();
    virtual bool IsVisible();
    virtual void ParentHide();
    virtual void ParentShow();
    virtual cocostudio::timeline::ActionTimeline* GetTimeline();
    virtual cocos2d::Node* GetChildByName(const std::string& name);
    virtual cocos2d::Node* GetChildByNameBFS(const std::string& name, cocos2d::Node* start);
    virtual ~CWidget();
    virtual void OnHide();
    virtual void OnShow();
    virtual void RegisterChildren();
    virtual void InitChildren();
    virtual void InitChild(CWidget* child, cocos2d::Node* node);
    virtual void InitTimeline();
    virtual void OnInitFinished();
    virtual void OnShowAnimEnd();
    virtual void OnHideAnimEnd();
    virtual void OnTouchEvent(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);

    CWidget(const CWidget&) = delete;
    CWidget& operator=(const CWidget&) = delete;

    // Binding.
    void SetFileName(const std::string& fileName) { _fileName = fileName; }
    std::string GetFileName() const { return _fileName; }
    const std::string& GetNodeName() const { return _nodeName; }

    // Creates a child bound later by InitChildren to the node of that name.
    template <class T, class... Args>
    T* RegisterChild(const std::string& nodeName, Args&&... args)
    {
        T* child = new T(static_cast<Args&&>(args)...);
        static_cast<CWidget*>(child)->_nodeName = nodeName;
        _children.push_back(child);
        return child;
    }

    void SetParent(CWidget* parent) { _parent = parent; }
    CWidget* GetParent() const { return _parent; }
    int GetState() const { return _state; }
    bool IsInitalized() const { return _initialized; }
    void SetModal(bool modal) { _modal = modal; }
    bool IsModal() const { return _modal; }
    bool SelfHidden() const { return _selfHidden; }
    const std::vector<CWidget*>& GetChildren() const { return _children; }

    // Child animations this widget waits for.
    bool ChildrenAnim() const { return _childAnimCount > 0; }
    void OnChildAnimStart() { ++_childAnimCount; }
    void OnChildAnimEnd();

    // Completion of a show (state shown, "Idle" looped) and of a hide (state hidden, node invisible).
    void SetVisible();
    void SetHidden();

    // Animation: false when there is no timeline or no animation of that name.
    bool PlayAnim(const std::string& name, bool loop);
    void StopAnim();

    // Touch and sound.
    void RegisterOnTouchEvent(const std::string& nodeName);
    bool PlayClickSound();
    std::string& GetClickSoundFileName() { return _clickSoundFileName; }
    static void PlayDisabledSound();

    // Tutorial glow overlay.
    void InitGlow();
    void ShowGlow();
    void HideGlow();
    bool IsGlowing() const { return _glowing; }

    // Text fitting.
    void SetTextWrapped(cocos2d::ui::Text* text, const std::string& string);
    void SetDynamicTextSize(cocos2d::Label* label, float size, int maxLines, float step);
    // A point smaller at a time, down to `smallest`, while the label's text does not stand in its
    // box (more lines than the box holds, or a word wider than it, which the wrap would cut): a long
    // name shrinks to its box rather than spilling out of it.
    static void ShrinkToBox(cocos2d::Label* label, float smallest);
    // The same for a text with a box, set at `size` first.
    static void ShrinkToBox(cocos2d::ui::Text* text, float size, float smallest);
    // Two texts read as one line, a heading and its value ("Show" "Weapons"): the second is moved to
    // the first's position and both are anchored so that the pair, a space apart, is centred there.
    // A layout cannot centre a line whose parts change their width.
    static void CentreOnOneLine(cocos2d::ui::Text* first, cocos2d::ui::Text* second);
    static cocos2d::Label* GetTextWrapHelper();

    // Shaders of the disabled look.
    static void ApplyGrayscaleShader(cocos2d::Node* node);
    static void ApplyDefaultShader(cocos2d::Node* node);

    // The three events; clients register on them directly.
    CWidgetEvent& GetTouchedEvent() { return _touchedEvent; }
    CWidgetEvent& GetShownEvent() { return _shownEvent; }
    CWidgetEvent& GetHiddenEvent() { return _hiddenEvent; }

protected:
    int _childAnimCount;

public:
    CWidgetEvent _touchedEvent;
    CWidgetEvent _shownEvent;
    CWidgetEvent _hiddenEvent;

protected:
    // A node inside `root` by a path of child names; null when one of them is missing.
    static cocos2d::Node* FindNode(cocos2d::Node* root, std::initializer_list<const char*> path);
    // A node's anchor point in world coordinates.
    static cocos2d::Vec2 WorldPosition(cocos2d::Node* node);
    // Runs the timeline of the layout file on the root node and keys the show and hide ends.
    void RunTimeline(cocostudio::timeline::ActionTimeline* timeline);
    // Simulates child-animation ends until none is pending (ForceHide, ForceShow).
    void DrainChildAnims();
    // Binds the examined node of InitChildren's walk to a child, or wraps a "Clipper".
    void BindNode(cocos2d::Node* node);
    // Starts a show or hide that ends later: the parent waits for it.
    void EnterTransition(int state);
    // The common end of a show's start, after the node and the children: OnShow, then "Show"
    // (or pending children) makes it showing, else it is shown at once; the shown event fires.
    void BeginShowTransition();
    // The same for a hide, with the animation that plays it ("Hide", or a widget's own).
    void BeginHideTransition(const std::string& animation);

    CWidget* _parent;
    cocos2d::Node* _rootNode;
    cocos2d::Node* _searchRoot;
    int _state;
    std::vector<CWidget*> _children;
    bool _modal;
    bool _initialized;
    bool _selfHidden;
    bool _glowInitialized;
    bool _glowing;
    cocos2d::Node* _glowNode;
    cocos2d::Node* _glowPanel;
    cocostudio::timeline::ActionTimeline* _timeline;
    cocostudio::timeline::ActionTimeline* _glowTimeline;
    std::string _fileName;
    std::string _nodeName;
    std::string _clickSoundFileName;

private:
    static cocos2d::Label* _textWrapHelper;
};
