/*
 * Ties a tree of widget objects to the nodes of a loaded layout and moves them between hidden,
 * showing, shown and hiding. Init must come first: it starts the timeline, lets the subclass
 * register children and binds them to nodes by name. Show and Hide pass down to the children
 * before the widget starts its own animation; each animating child reports its start and end to
 * the parent, which does not settle while a child is still moving. The rest serves subclasses:
 * touch and sound, a glow overlay, text fitting and shaders.
 */
#include "GUI/Widgets/Widget.h"

#include "Audio/AudioSystem.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/Widgets/ClippingWidget.h"
#include "Platform/FileUtils.h"
#include "Renderer/GLProgram.h"
#include "Scene/Label.h"
#include "Scene/Node.h"
#include "Shaders/ShaderSystem.h"
#include "Studio/ActionTimeline.h"
#include "Studio/CSLoader.h"
#include "UI/Text.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <sstream>

using cocos2d::Node;
using cocostudio::timeline::ActionTimeline;

namespace {

const char* const kGlowFile = "Widgets/MenuGlowWidget.csb";
const char* const kDisabledSound = "door3.ogg";
// Marks a "Clipper" node as wrapped; never dereferenced.
void* const kClipperMarker = reinterpret_cast<void*>(static_cast<uintptr_t>(0xdeaddeadu));

// A snapshot of a node's children: binding a child may rearrange the tree under the walk.
std::vector<Node*> ChildrenOf(Node* node)
{
    const auto& children = node->getChildren();
    return std::vector<Node*>(children.begin(), children.end());
}

void AddEndCallback(ActionTimeline* timeline, const char* animation, const char* key, const std::function<void()>& call)
{
    if (timeline->IsAnimationInfoExists(animation))
        timeline->addFrameEndCallFunc(timeline->getAnimationInfo(animation).endIndex, key, call);
}

void ApplyProgram(Node* node, cocos2d::GLProgram* program)
{
    if (node == nullptr || program == nullptr)
        return;
    node->setGLProgram(program);
    // A picture widget draws through a renderer of its own: set on the widget alone, the grey of a
    // disabled button's arrow or a dazed card's icon never showed.
    if (auto* widget = dynamic_cast<cocos2d::ui::Widget*>(node))
    {
        Node* renderer = widget->getVirtualRenderer();
        if (renderer != nullptr && renderer != node)
            renderer->setGLProgram(program);
    }
    program->use();
}

} // namespace

cocos2d::Label* CWidget::_textWrapHelper = nullptr;

// Gives a as a percentage of b, so 150 against 100 is 150; InitGlow divides by 100 to get the
// factor 1.5. b must not be zero.
float ComputeScale(float a, float b)
{
    return a * 100.0f / b;
}

CWidget::CWidget(const std::string& fileName, bool modal)
    : _childAnimCount(0)
    , _parent(nullptr)
    , _rootNode(nullptr)
    , _searchRoot(nullptr)
    , _state(STATE_NOT_INITIALIZED)
    , _modal(modal)
    , _initialized(false)
    , _selfHidden(false)
    , _glowInitialized(false)
    , _glowing(false)
    , _glowNode(nullptr)
    , _glowPanel(nullptr)
    , _timeline(nullptr)
    , _glowTimeline(nullptr)
    , _fileName(fileName)
    , _clickSoundFileName("Click1.ogg")
{
}

CWidget::~CWidget()
{
    // The timelines are retained here so that a node dropping its actions cannot leave them dangling.
    // The node may outlive this widget (a replaced child): its timeline must not call back into it.
    if (_timeline != nullptr)
    {
        _timeline->clearFrameEndCallFuncs();
        _timeline->release();
    }
    // The glow's callbacks hold only its timeline and panel, not this widget, so there is none to
    // clear as above.
    if (_glowTimeline != nullptr)
        _glowTimeline->release();
    // Registered children, the wrapped clippers among them, belong to this widget.
    for (CWidget* child : _children)
        delete child;
}

// ---- Binding ---------------------------------------------------------------

void CWidget::Init(Node* node)
{
    // The order matters: the timeline runs on the root node, and children must be registered
    // before InitChildren looks for their nodes. A node hidden in the layout sets _selfHidden, so
    // the widget stays closed when its parent shows and opens only on its own Show.
    _rootNode = node;
    _state = STATE_HIDDEN;
    _searchRoot = node->getChildByName("Root");
    _selfHidden = !node->isVisible();
    InitTimeline();
    RegisterChildren();
    InitChildren();
    _initialized = true;
    OnInitFinished();
}

Node* CWidget::GetRootNode()
{
    return _rootNode;
}

ActionTimeline* CWidget::GetTimeline()
{
    return _timeline;
}

// The lambdas call the virtual end methods, so overrides in subclasses take part. Without a file
// name or timeline there is no animation of its own, and a transition settles at once unless a
// child animates.
void CWidget::InitTimeline()
{
    if (_fileName.empty())
        return;
    ActionTimeline* timeline = cocos2d::CSLoader::createTimeline(_fileName);
    if (timeline == nullptr)
        return;
    RunTimeline(timeline);
    AddEndCallback(timeline, "Show", "OnShowAnimEnd", [this]() { OnShowAnimEnd(); });
    AddEndCallback(timeline, "Hide", "OnHideAnimEnd", [this]() { OnHideAnimEnd(); });
}

void CWidget::RunTimeline(ActionTimeline* timeline)
{
    if (_timeline != nullptr)
        _timeline->release();
    _timeline = timeline;
    _timeline->retain();
    _rootNode->runAction(_timeline);
}

// Subclasses add their children here by node name; InitChildren looks for those nodes right
// afterwards.
void CWidget::RegisterChildren()
{
}

void CWidget::OnInitFinished()
{
}

void CWidget::InitChildren()
{
    Node* start = _searchRoot != nullptr ? _searchRoot : _rootNode;
    // Walks breadth first, so a name used at two depths goes to the node nearer the root. Nodes
    // inside a bound child are walked as well. A child left without a node is reported and stays
    // uninitialised.
    std::deque<Node*> queue{start};
    while (!queue.empty())
    {
        Node* node = queue.front();
        queue.pop_front();
        for (Node* child : ChildrenOf(node))
        {
            queue.push_back(child);
            BindNode(child);
        }
    }
    for (CWidget* child : _children)
    {
        if (!child->IsInitalized())
            std::fprintf(stderr, "Layout error: no node \"%s\" for a child widget of \"%s\"\n",
                         child->_nodeName.c_str(), _rootNode->getName().c_str());
    }
}

// One node binds at most one child: the first registered one that has the name and is still
// unbound. Two children with the same name therefore take the matching nodes in the order of the
// walk.
void CWidget::BindNode(Node* node)
{
    for (size_t i = 0; i < _children.size(); ++i)
    {
        CWidget* child = _children[i];
        if (!child->IsInitalized() && child->_nodeName == node->getName())
        {
            child->SetParent(this);
            child->Init(node);
            return;
        }
    }
    // A child's Init walks its own nodes before the parent's walk gets to them, so a clipper
    // inside a child is wrapped there first. The marker then keeps the parent from wrapping it a
    // second time.
    if (node->getName() == "Clipper" && node->getUserData() == nullptr)
    {
        CClippingWidget* clipper = new CClippingWidget();
        clipper->SetParent(this);
        clipper->Init(node);
        _children.push_back(clipper);
        node->setUserData(kClipperMarker);
    }
}

void CWidget::InitChild(CWidget* child, Node*)
{
    Node* found = GetChildByName(child->_nodeName);
    if (found == nullptr)
        return;
    child->SetParent(this);
    child->Init(found);
}

// Each name must be a direct child of the node before it. The first miss gives null, and an empty
// path gives the root itself.
Node* CWidget::FindNode(Node* root, std::initializer_list<const char*> path)
{
    Node* node = root;
    for (const char* name : path)
    {
        if (node == nullptr)
            return nullptr;
        node = node->getChildByName(name);
    }
    return node;
}

cocos2d::Vec2 CWidget::WorldPosition(Node* node)
{
    Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

Node* CWidget::GetChildByName(const std::string& name)
{
    return GetChildByNameBFS(name, _searchRoot != nullptr ? _searchRoot : _rootNode);
}

// Tests the direct children of each node in breadth-first order, so the shallowest match wins. The
// start node itself is never returned.
Node* CWidget::GetChildByNameBFS(const std::string& name, Node* start)
{
    if (start == nullptr)
        return nullptr;
    std::deque<Node*> queue{start};
    while (!queue.empty())
    {
        Node* node = queue.front();
        queue.pop_front();
        if (Node* found = node->getChildByName(name))
            return found;
        for (Node* child : node->getChildren())
            queue.push_back(child);
    }
    return nullptr;
}

// ---- Showing and hiding ----------------------------------------------------

bool CWidget::IsVisible()
{
    // A state counts as visible when its lowest bit is set, so the number given to a state decides
    // how Show and ForceHide treat it.
    return (_state & 1) != 0;
}

void CWidget::Show()
{
    if (IsVisible())
        return;
    // Children go first so that those with an animation have reported it before
    // BeginShowTransition asks ChildrenAnim. This widget then waits for them even with no Show
    // animation of its own.
    _rootNode->setVisible(true);
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->ParentShow();
    BeginShowTransition();
}

// With nothing to animate the widget is shown at once and OnShowAnimEnd is not called. _shownEvent
// fires when the transition begins, not when the animation is over.
void CWidget::BeginShowTransition()
{
    OnShow();
    if (PlayAnim("Show", false) || ChildrenAnim())
        EnterTransition(STATE_SHOWING);
    else
        SetVisible();
    _shownEvent.Trigger(this);
}

// The flag makes a later show of the parent pass this widget by. ParentHide alone leaves it unset,
// so a child closed with its parent comes back with it. Nothing closes unless the state is fully
// shown; during a show animation only the flag changes, and SetVisible clears it again.
void CWidget::Hide()
{
    ParentHide();
    _selfHidden = true;
}

void CWidget::ParentShow()
{
    if (!_selfHidden)
        Show();
}

void CWidget::ParentHide()
{
    if (_state != STATE_SHOWN)
        return;
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->ParentHide();
    BeginHideTransition("Hide");
}

void CWidget::BeginHideTransition(const std::string& animation)
{
    OnHide();
    // Ends the looping Idle animation, also when there is no Hide animation to replace it.
    StopAnim();
    if (PlayAnim(animation, false) || ChildrenAnim())
        EnterTransition(STATE_HIDING);
    else
        SetHidden();
    _hiddenEvent.Trigger(this);
}

void CWidget::EnterTransition(int state)
{
    if (_parent != nullptr)
        _parent->OnChildAnimStart();
    _state = state;
}

void CWidget::SetVisible()
{
    _state = STATE_SHOWN;
    _selfHidden = false;
    PlayAnim("Idle", true);
}

void CWidget::SetHidden()
{
    _state = STATE_HIDDEN;
    _rootNode->setVisible(false);
}

// Returns while children still move, and OnChildAnimEnd calls it again later. With two children
// running, the first end finds one left and returns; the second settles the state and tells this
// widget's parent in turn.
void CWidget::OnShowAnimEnd()
{
    if (ChildrenAnim())
        return;
    SetVisible();
    if (_parent != nullptr)
        _parent->OnChildAnimEnd();
}

void CWidget::OnHideAnimEnd()
{
    if (ChildrenAnim())
        return;
    // The node is hidden only here, so that the hide animation can be seen to its end.
    SetHidden();
    if (_parent != nullptr)
        _parent->OnChildAnimEnd();
}

// The guard keeps an extra end from taking the count below zero. Each child's end tries to finish
// the running transition, so overrides of OnShowAnimEnd and OnHideAnimEnd must bear more than one
// call per transition.
void CWidget::OnChildAnimEnd()
{
    if (_childAnimCount > 0)
        --_childAnimCount;
    if (_state == STATE_SHOWING)
        OnShowAnimEnd();
    else if (_state == STATE_HIDING)
        OnHideAnimEnd();
}

// Needed because a forced child may settle without telling its parent, which leaves the parent's
// count standing. The end that brings it to zero also finishes a transition in progress.
void CWidget::DrainChildAnims()
{
    while (_childAnimCount > 0)
    {
        // At least one end per pass, so a count raised from outside the children still drains.
        const size_t ends = _children.empty() ? 1 : _children.size();
        for (size_t i = 0; i < ends && _childAnimCount > 0; ++i)
            OnChildAnimEnd();
    }
}

// Children are forced first, even when this widget is not visible itself. It calls neither OnHide
// nor _hiddenEvent.
void CWidget::ForceHide()
{
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->ForceHide();
    // An unbound widget (a layout error) has no node to hide.
    if (!IsVisible() || _rootNode == nullptr)
        return;
    DrainChildAnims();
    StopAnim();
    SetHidden();
}

void CWidget::ForceShow()
{
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->ForceShow();
    if (_state == STATE_SHOWN || _state == STATE_NOT_INITIALIZED)
        return;
    DrainChildAnims();
    StopAnim();
    SetVisible();
}

// A modal widget holds back both event queues from here until OnHide. An override has to call the
// base method in both places, or the locks no longer pair up.
void CWidget::OnShow()
{
    if (!_modal)
        return;
    CEventSystem<CGameEventSystem>::GetInstance()->Lock();
    CEventSystem<CEncounterEventSystem>::GetInstance()->Lock();
}

void CWidget::OnHide()
{
    if (_modal)
    {
        CEventSystem<CGameEventSystem>::GetInstance()->Unlock();
        CEventSystem<CEncounterEventSystem>::GetInstance()->Unlock();
    }
    if (_glowing)
        HideGlow();
}

// ---- Animation -------------------------------------------------------------

bool CWidget::PlayAnim(const std::string& name, bool loop)
{
    // The false return tells the transitions that no animation runs, so that they can settle at
    // once.
    if (_timeline == nullptr || !_timeline->IsAnimationInfoExists(name))
        return false;
    _timeline->play(name, loop);
    return true;
}

void CWidget::StopAnim()
{
    if (_timeline != nullptr)
        _timeline->stop();
}

// ---- Touch and sound -------------------------------------------------------

void CWidget::RegisterOnTouchEvent(const std::string& nodeName)
{
    auto* target = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName(nodeName));
    if (target == nullptr)
    {
        std::fprintf(stderr, "Layout error: no touchable node \"%s\" below \"%s\"\n", nodeName.c_str(),
                     _rootNode != nullptr ? _rootNode->getName().c_str() : "");
        return;
    }
    target->addTouchEventListener(
        [this](cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type) { OnTouchEvent(sender, type); });
}

void CWidget::OnTouchEvent(cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType type)
{
    // Taps during a show or hide animation are dropped, and without a listener there is no click
    // sound either.
    if (type != cocos2d::ui::Widget::TouchEventType::ENDED || _state != STATE_SHOWN || _touchedEvent.IsEmpty())
        return;
    PlayClickSound();
    _touchedEvent.Trigger(this);
}

bool CWidget::PlayClickSound()
{
    if (_clickSoundFileName.empty())
        return false;
    CAudioSystem::GetInstance(false);
    CAudioSystem::PlayEffect(_clickSoundFileName);
    return true;
}

void CWidget::PlayDisabledSound()
{
    CAudioSystem::GetInstance(false);
    CAudioSystem::PlayEffect(kDisabledSound);
}

// ---- Glow ------------------------------------------------------------------

void CWidget::InitGlow()
{
    if (_glowNode != nullptr || _glowInitialized || _rootNode == nullptr)
        return;
    if (!cocos2d::FileUtils::getInstance()->isFileExist(kGlowFile))
        return;
    Node* target = nullptr;
    // Takes the first of these names found directly below the root as the part to cover.
    for (const char* name : {"Panel", "Background", "Icon", "Container"})
    {
        if ((target = _rootNode->getChildByName(name)) != nullptr)
            break;
    }
    Node* glow = cocos2d::CSLoader::createNode(kGlowFile);
    ActionTimeline* timeline = cocos2d::CSLoader::createTimeline(kGlowFile);
    Node* panel = glow != nullptr ? glow->getChildByName("Panel") : nullptr;
    // Members are set only once all parts exist. Otherwise _glowInitialized stays false, and
    // ShowGlow and HideGlow do nothing.
    if (target == nullptr || timeline == nullptr || panel == nullptr)
        return;
    _glowNode = glow;
    _glowTimeline = timeline;
    _glowTimeline->retain();
    _glowNode->runAction(_glowTimeline);
    _rootNode->addChild(_glowNode);
    _glowPanel = panel;
    const cocos2d::Size& size = target->getContentSize();
    // The glow's face is centred on its node: the node goes to the middle of the target, whatever the
    // target's anchor (a panel anchored at its corner had the glow hang off that corner).
    const cocos2d::Vec2& anchor = target->getAnchorPoint();
    // For a target at (10, 20), sized 200 by 100 and anchored at (0, 0), the offset is (100, 50)
    // and the glow sits at (110, 70). A centred anchor gives no offset.
    _glowNode->setPosition(target->getPosition() +
                           cocos2d::Vec2((0.5f - anchor.x) * size.width, (0.5f - anchor.y) * size.height));
    const cocos2d::Size& own = _glowPanel->getContentSize();
    _glowPanel->setScaleX(ComputeScale(size.width, own.width) / 100.0f);
    _glowPanel->setScaleY(ComputeScale(size.height, own.height) / 100.0f);
    _glowPanel->setVisible(false);
    _glowInitialized = true;
}

void CWidget::ShowGlow()
{
    if (!_glowInitialized || _glowing)
        return;
    _glowing = true;
    _glowPanel->setVisible(true);
    _glowTimeline->play("Show", false);
    ActionTimeline* timeline = _glowTimeline;
    // Goes from the opening animation into the idle loop. It removes itself so that the last frame
    // of each idle round does not start Idle afresh.
    _glowTimeline->setLastFrameCallFunc([timeline]() {
        timeline->clearLastFrameCallFunc();
        timeline->play("Idle", true);
    });
}

void CWidget::HideGlow()
{
    if (!_glowInitialized || !_glowing)
        return;
    _glowing = false;
    _glowTimeline->play("Hide", false);
    ActionTimeline* timeline = _glowTimeline;
    Node* panel = _glowPanel;
    // Replaces a callback still pending from ShowGlow, so a quick hide does not end in the idle
    // loop. The panel stays visible until the Hide animation has played out.
    _glowTimeline->setLastFrameCallFunc([timeline, panel]() {
        panel->setVisible(false);
        timeline->clearLastFrameCallFunc();
    });
}

// ---- Text ------------------------------------------------------------------

cocos2d::Label* CWidget::GetTextWrapHelper()
{
    // One label serves all widgets for measuring and is kept alive by the retain. Whoever uses it
    // must set font and dimensions anew, as the last user's values are still on it. It may be null
    // if creation failed.
    if (_textWrapHelper == nullptr)
    {
        _textWrapHelper = cocos2d::Label::createWithTTF(cocos2d::TTFConfig(), "");
        if (_textWrapHelper != nullptr)
            _textWrapHelper->retain();
    }
    return _textWrapHelper;
}

void CWidget::SetTextWrapped(cocos2d::ui::Text* text, const std::string& string)
{
    // The wrapping width is the node's width before the new string can change it.
    const float width = text->getContentSize().width;
    cocos2d::Label* helper = GetTextWrapHelper();
    if (helper == nullptr)
    {
        text->setString(string);
        return;
    }
    helper->setTTFConfig(cocos2d::TTFConfig(text->getFontName(), text->getFontSize()));
    helper->setAlignment(text->getTextHorizontalAlignment(), text->getTextVerticalAlignment());
    helper->setDimensions(width, 0.0f);
    helper->setString(string);
    text->setString(string);
    const cocos2d::Size& measured = helper->getContentSize();
    // Leaves 30 percent more height than measured, so a text measured at 40 gets 52.
    text->setContentSize(cocos2d::Size(measured.width, measured.height * 1.3f));
}

void CWidget::CentreOnOneLine(cocos2d::ui::Text* first, cocos2d::ui::Text* second)
{
    if (first == nullptr || second == nullptr)
        return;
    const float firstWidth = first->getContentSize().width;
    const float secondWidth = second->getContentSize().width;
    // About the width of a space in the first text's font.
    const float gap = firstWidth > 0.0f && secondWidth > 0.0f ? first->getFontSize() * 0.35f : 0.0f;
    const float half = (firstWidth + gap + secondWidth) / 2.0f;
    // An anchor of a moves the left edge a times the width to the left of the position.
    const float y = first->getAnchorPoint().y;
    // Both texts share one position and the anchors push them apart. Widths 60 and 30 at font size
    // 20 give a gap of 7 and a half width of 48.5. The first anchor is 48.5 / 60, about 0.81, so
    // it spans -48.5 to 11.5; the second is -18.5 / 30, about -0.62, so it spans 18.5 to 48.5.
    first->setAnchorPoint(cocos2d::Vec2(firstWidth > 0.0f ? half / firstWidth : 0.5f, y));
    second->setAnchorPoint(
        cocos2d::Vec2(secondWidth > 0.0f ? (half - firstWidth - gap) / secondWidth : 0.5f, second->getAnchorPoint().y));
    second->setPosition(first->getPosition());
}

void CWidget::SetDynamicTextSize(cocos2d::Label* label, float size, int maxLines, float step)
{
    if (step == 0.0f)
        step = maxLines < 3 ? 1.0f : 3.0f;
    // Counts lines at the label's present font, so the text must be set before the call. Size 30
    // with 4 lines where 2 are allowed loses 2 * 1 and becomes 28; with 5 lines where 3 are
    // allowed it loses 2 * 3 and becomes 24. The result is not measured again.
    const int lines = label->getStringNumLines();
    if (lines > maxLines)
        size -= static_cast<float>(lines - maxLines) * step;
    cocos2d::TTFConfig config = label->getTTFConfig();
    config.fontSize = size;
    label->setTTFConfig(config);
}

namespace {

// The label's text does not stand in its box: more lines than the box is high (a little more than a
// line's leading may hang below), or a word wider than the box, which the wrap cuts.
bool OverflowsItsBox(cocos2d::Label* label, cocos2d::Label* measure)
{
    const cocos2d::Size& box = label->getDimensions();
    const float line = label->getLineHeight();
    if (box.height > 0.0f && static_cast<float>(label->getStringNumLines()) * line > box.height + 0.3f * line)
        return true;
    const float width = box.width > 0.0f ? box.width : label->getMaxLineWidth();
    if (width <= 0.0f || measure == nullptr)
        return false;
    measure->setTTFConfig(label->getTTFConfig());
    // Lifts all limits from the helper, so that each word is measured at its natural width and not
    // wrapped.
    measure->setDimensions(0.0f, 0.0f);
    measure->setMaxLineWidth(0.0f);
    // Splits at white space only; a text without spaces is measured as a single word.
    std::istringstream words(label->getString());
    for (std::string word; words >> word;)
    {
        measure->setString(word);
        if (measure->getContentSize().width > width)
            return true;
    }
    return false;
}

} // namespace

void CWidget::ShrinkToBox(cocos2d::Label* label, float smallest)
{
    if (label == nullptr)
        return;
    cocos2d::TTFConfig config = label->getTTFConfig();
    // Tests before each step that the next size is still allowed. From 20 with a smallest size of
    // 18 it tries 19 and 18 and then stops, even if the text still overflows.
    while (config.fontSize - 1.0f >= smallest && OverflowsItsBox(label, GetTextWrapHelper()))
    {
        config.fontSize -= 1.0f;
        label->setTTFConfig(config);
    }
}

void CWidget::ShrinkToBox(cocos2d::ui::Text* text, float size, float smallest)
{
    cocos2d::Label* label = text != nullptr ? text->getLabel() : nullptr;
    if (label == nullptr)
        return;
    // Starts again from the full size, so a shrink made for an earlier, longer text does not carry
    // over. The label version starts from the font it finds.
    if (text->getFontSize() != size)
        text->setFontSize(size);
    while (size - 1.0f >= smallest && OverflowsItsBox(label, GetTextWrapHelper()))
    {
        size -= 1.0f;
        text->setFontSize(size);
    }
}

// ---- Shaders ---------------------------------------------------------------

void CWidget::ApplyGrayscaleShader(Node* node)
{
    // Changes the given node and its own renderer only; child nodes keep their programs.
    CShaderSystem::GetInstance();
    ApplyProgram(node, CShaderSystem::GetGrayscale());
}

// Undoes ApplyGrayscaleShader by putting the default program on the same node and renderer.
void CWidget::ApplyDefaultShader(Node* node)
{
    CShaderSystem::GetInstance();
    ApplyProgram(node, CShaderSystem::GetDefault());
}
