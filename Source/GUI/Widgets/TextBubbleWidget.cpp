#include "GUI/Widgets/TextBubbleWidget.h"

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/WidgetCallback.h"

#include "Base/Color4B.h"
#include "Scene/Label.h"
#include "Studio/ActionTimeline.h"
#include "Studio/PositionFrame.h"
#include "Studio/Timeline.h"
#include "UI/Widget.h"

#include <algorithm>
#include <cstddef>

#include "Base/Director.h"

const char* const CTextBubbleWidget::LAYOUT_FILE = "Widgets/TextBubble.csb";
const char* const CTextBubbleWidget::FONT_FILE = "VTC Letterer Pro Regular.ttf";

namespace {

const char* const PLACEHOLDER_TEXT =
    "This is placeholder text. This is placeholder text. This is placeholder text.";

// The queues the bubble holds, in the order they are locked and unlocked.
// While it is up the first three wait; during its animations the GUI queue too.
enum EHeldQueues : unsigned
{
    HOLD_NONE = 0u,
    HOLD_WHILE_SHOWN = 0x7u,
    HOLD_WHILE_ANIMATING = 0xFu
};

CEventSystemBase* HeldQueue(std::size_t index)
{
    switch (index)
    {
    case 0:
        return CEventSystem<CGameEventSystem>::GetInstance();
    case 1:
        return CEventSystem<CEncounterEventSystem>::GetInstance();
    case 2:
        return CEventSystem<CDialogueEventSystem>::GetInstance();
    default:
        return CEventSystem<CGUIEventSystem>::GetInstance();
    }
}

constexpr std::size_t HELD_QUEUE_COUNT = 4;

// How each arrow kind sits against the background: its rotation, and whether
// it keeps the target's y (left, right) or x (above, below), on which side.
struct SArrowPlacement
{
    float rotation;
    bool besideBubble;
    float side;
};

const SArrowPlacement ARROW_PLACEMENTS[] = {
    {0.0f, false, 0.0f},    // none: not placed
    {270.0f, true, -1.0f},  // left
    {90.0f, true, 1.0f},    // right
    {0.0f, false, 1.0f},    // above
    {180.0f, false, -1.0f}, // below
};

} // namespace

CTextBubbleWidget::CTextBubbleWidget()
    : CWidget(LAYOUT_FILE, true)
    , _player(nullptr)
    , _mainScene(nullptr)
    , _container(nullptr)
    , _panel(nullptr)
    , _label(nullptr)
    , _background(nullptr)
    , _firstArrow(nullptr)
    , _secondArrow(nullptr)
    , _closeCallback(new CWidgetDefaultCallback<CTextBubbleWidget, &CTextBubbleWidget::OnTouch>(this))
    , _heldQueues(HOLD_NONE)
{
}

CTextBubbleWidget::~CTextBubbleWidget()
{
    // The close callback is ours; take every registration back so the event does not delete it.
    while (IsCloseCallbackRegistered())
    {
        _touchedEvent -= _closeCallback;
    }
    delete _closeCallback;
}

void CTextBubbleWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    // The container's position is in scene space only when the root sits at the origin.
    _rootNode->setPosition(cocos2d::Vec2::ZERO);

    _container = GetChildByName("Container");
    _panel = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("Panel"));
    const cocos2d::Size containerSize = _container ? _container->getContentSize() : cocos2d::Size::ZERO;
    _background = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("Background"));

    _label = cocos2d::Label::createWithTTF(PLACEHOLDER_TEXT, FONT_FILE, FONT_SIZE, cocos2d::Size::ZERO);
    if (_label)
    {
        // Light letters on the bubble's dark face, edged so that they hold over any picture too.
        _label->setTextColor(cocos2d::Color4B(245, 238, 220, 255));
        _label->enableOutline(cocos2d::Color4B(20, 16, 12, 255), OUTLINE_SIZE);
        _label->setAlignment(cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
        _label->setMaxLineWidth(DEFAULT_LINE_WIDTH);
        _label->setPosition(cocos2d::Vec2(0.495f * containerSize.width, 0.52f * containerSize.height));
    }
    if (_panel)
    {
        _panel->setTouchEnabled(false);
    }
    AdaptBackgroundSize();
    if (_label && _container)
    {
        _container->addChild(_label);
    }
    RegisterOnTouchEvent("Panel");
}

void CTextBubbleWidget::InitMainScene(CMainScene* scene)
{
    _mainScene = scene;
}

void CTextBubbleWidget::InitArrows(CMainScene* scene)
{
    SetArrows(scene->GetFirstArrowWidget(), scene->GetSecondArrowWidget());
}

void CTextBubbleWidget::SetArrows(CTextBubbleArrow* firstArrow, CTextBubbleArrow* secondArrow)
{
    _firstArrow = firstArrow;
    _secondArrow = secondArrow;
}

void CTextBubbleWidget::RegisterChildren()
{
}

void CTextBubbleWidget::LetTouchesThrough()
{
    if (_panel)
        _panel->setSwallowTouches(false);
}

void CTextBubbleWidget::Show(const std::string& text, const cocos2d::Vec2& asked, bool closeOnTouch,
                             ARROW firstArrow, const cocos2d::Vec2& firstTarget, ARROW secondArrow,
                             const cocos2d::Vec2& secondTarget, float maxLineWidth)
{
    ++_askCount;
    if (_label)
    {
        _label->setMaxLineWidth(maxLineWidth);
    }
    if (!text.empty())
    {
        Set(text);
    }

    if (_panel)
    {
        _panel->setVisible(true);
        _panel->setSwallowTouches(true);
        _panel->setTouchEnabled(closeOnTouch);
    }
    SetModal(true);
    if (closeOnTouch)
    {
        _touchedEvent += _closeCallback;
    }

    if (_firstArrow && _firstArrow->GetRootNode())
    {
        _firstArrow->GetRootNode()->setPosition(firstTarget);
    }
    if (_secondArrow && _secondArrow->GetRootNode())
    {
        _secondArrow->GetRootNode()->setPosition(secondTarget);
    }
    // The face's size is known only now that the text is set.
    const cocos2d::Vec2 position = FitPosition(asked, firstArrow, firstTarget, secondArrow, secondTarget);
    _firstKind = firstArrow;
    _secondKind = secondArrow;
    _firstTarget = firstTarget;
    _secondTarget = secondTarget;
    SetArrow(firstArrow, _firstArrow, position, firstTarget);
    SetArrow(secondArrow, _secondArrow, position, secondTarget);

    if (_container)
    {
        _container->setPosition(position);
    }
    AdaptAnimationPosition(position);
    CWidget::Show();
}

void CTextBubbleWidget::Set(const std::string& text)
{
    if (!_label)
    {
        return;
    }
    _label->setString(text);
    AdaptBackgroundSize();
}

void CTextBubbleWidget::AdaptBackgroundSize()
{
    if (!_label || !_background)
    {
        return;
    }
    const cocos2d::Size textSize = _label->getContentSize();
    const cocos2d::Size size(textSize.width + BACKGROUND_EXTRA_WIDTH, textSize.height + BACKGROUND_EXTRA_HEIGHT);
    _background->setContentSize(size);
    // The background's fill and picture grow with it, keeping their inset from its edge (its frame).
    for (cocos2d::Node* face : _background->getChildren())
    {
        const cocos2d::Vec2 inset = face->getPosition();
        face->setContentSize(cocos2d::Size(size.width - 2.0f * inset.x, size.height - 2.0f * inset.y));
    }
}

cocos2d::Size CTextBubbleWidget::GetBackgroundSize() const
{
    return _background ? _background->getContentSize() : cocos2d::Size::ZERO;
}

void CTextBubbleWidget::SetArrow(ARROW kind, CTextBubbleArrow* arrow, const cocos2d::Vec2& bubblePosition,
                                 const cocos2d::Vec2& target)
{
    if (!arrow || kind < ARROW_NONE || kind > ARROW_BELOW)
    {
        return;
    }
    if (kind == ARROW_NONE)
    {
        arrow->Hide();
        return;
    }
    const SArrowPlacement& placement = ARROW_PLACEMENTS[kind];
    const cocos2d::Size size = GetBackgroundSize();
    cocos2d::Vec2 position;
    if (placement.besideBubble)
    {
        position = cocos2d::Vec2(bubblePosition.x + placement.side * (ARROW_OFFSET + size.width / 2.0f), target.y);
    }
    else
    {
        position = cocos2d::Vec2(target.x, bubblePosition.y + placement.side * (ARROW_OFFSET + size.height / 2.0f));
    }
    if (arrow->GetContainer())
    {
        arrow->GetContainer()->setRotation(placement.rotation);
    }
    if (arrow->GetRootNode())
    {
        arrow->GetRootNode()->setPosition(position);
    }
    arrow->Show();
}

namespace {

// The face (centre, half size) against one arrow's target: the amount by which it must move along the
// arrow's axis, away from the target, to leave the arrow its room (0 when it has it already).
float Shortfall(ARROW kind, const cocos2d::Vec2& centre, const cocos2d::Size& half, const cocos2d::Vec2& target)
{
    const float room = CTextBubbleWidget::ARROW_ROOM + CTextBubbleWidget::EDGE_MARGIN;
    switch (kind)
    {
    case ARROW_LEFT:
        return std::max(0.0f, target.x + room + half.width - centre.x);
    case ARROW_RIGHT:
        return std::max(0.0f, centre.x - (target.x - room - half.width));
    case ARROW_ABOVE:
        return std::max(0.0f, centre.y - (target.y - room - half.height));
    case ARROW_BELOW:
        return std::max(0.0f, target.y + room + half.height - centre.y);
    default:
        return 0.0f;
    }
}

void MoveClear(ARROW kind, cocos2d::Vec2& centre, const cocos2d::Size& half, const cocos2d::Vec2& target)
{
    const float by = Shortfall(kind, centre, half, target);
    switch (kind)
    {
    case ARROW_LEFT:
        centre.x += by;
        break;
    case ARROW_RIGHT:
        centre.x -= by;
        break;
    case ARROW_ABOVE:
        centre.y -= by;
        break;
    case ARROW_BELOW:
        centre.y += by;
        break;
    default:
        break;
    }
}

ARROW Opposite(ARROW kind)
{
    switch (kind)
    {
    case ARROW_LEFT:
        return ARROW_RIGHT;
    case ARROW_RIGHT:
        return ARROW_LEFT;
    case ARROW_ABOVE:
        return ARROW_BELOW;
    case ARROW_BELOW:
        return ARROW_ABOVE;
    default:
        return kind;
    }
}

} // namespace

cocos2d::Vec2 CTextBubbleWidget::FitPosition(cocos2d::Vec2 position, ARROW& firstArrow,
                                             const cocos2d::Vec2& firstTarget, ARROW& secondArrow,
                                             const cocos2d::Vec2& secondTarget) const
{
    const cocos2d::Size size = GetBackgroundSize();
    const cocos2d::Size half(0.5f * size.width, 0.5f * size.height);
    const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
    // The side margin is kept where the window has room for it.
    const auto margin = [](float half, float length) {
        return length >= 2.0f * (half + SIDE_MARGIN) ? half + SIDE_MARGIN : half;
    };
    const auto inside = [&](cocos2d::Vec2 centre) {
        const float left = margin(half.width, window.width);
        const float bottom = margin(half.height, window.height);
        centre.x = std::max(left, std::min(window.width - left, centre.x));
        centre.y = std::max(bottom, std::min(window.height - bottom, centre.y));
        return centre;
    };
    struct SAim
    {
        ARROW& kind;
        const cocos2d::Vec2& target;
    };
    const SAim aims[] = {{firstArrow, firstTarget}, {secondArrow, secondTarget}};
    for (const SAim& aim : aims)
        MoveClear(aim.kind, position, half, aim.target);
    position = inside(position);
    for (const SAim& aim : aims)
    {
        if (Shortfall(aim.kind, position, half, aim.target) <= 0.5f)
            continue;
        aim.kind = Opposite(aim.kind);
        MoveClear(aim.kind, position, half, aim.target);
        position = inside(position);
    }
    return position;
}

void CTextBubbleWidget::AdaptAnimationPosition(const cocos2d::Vec2& position)
{
    if (!_timeline || _timeline->getTimelines().empty())
    {
        return;
    }
    cocostudio::timeline::Timeline* track = _timeline->getTimelines().at(0);
    for (cocostudio::timeline::Frame* frame : track->getFrames())
    {
        // Only a position track can be moved; the layout puts it first.
        if (auto* positionFrame = dynamic_cast<cocostudio::timeline::PositionFrame*>(frame))
        {
            positionFrame->setPosition(position);
        }
    }
}

void CTextBubbleWidget::Hide()
{
    for (CTextBubbleArrow* arrow : {_firstArrow, _secondArrow})
    {
        if (!arrow)
        {
            continue;
        }
        if (arrow->GetContainer())
        {
            arrow->GetContainer()->setRotation(0.0f);
        }
        arrow->Hide();
    }
    if (_panel)
    {
        _panel->setTouchEnabled(false);
    }
    // Still coming in, it could not start its fade and would stay over the screen that follows
    // (a lesson's owner that moves on at once): it goes at once.
    if (GetState() == STATE_SHOWING)
    {
        ForceHide();
        return;
    }
    CWidget::Hide();
}

void CTextBubbleWidget::OnShow()
{
    if (_modal)
    {
        HoldQueues(HOLD_WHILE_ANIMATING);
    }
}

void CTextBubbleWidget::OnShowAnimEnd()
{
    if (_modal && _heldQueues != HOLD_NONE)
    {
        HoldQueues(HOLD_WHILE_SHOWN);
    }
    CWidget::OnShowAnimEnd();
}

void CTextBubbleWidget::OnHide()
{
    if (_modal)
    {
        HoldQueues(HOLD_WHILE_ANIMATING);
    }
}

void CTextBubbleWidget::OnHideAnimEnd()
{
    HoldQueues(HOLD_NONE);
    if (GetState() == STATE_HIDING)
    {
        ForceHide();
    }
}

void CTextBubbleWidget::ForceHide()
{
    CWidget::ForceHide();
    // A bubble cut short must not leave the game waiting for a hide that will never end.
    HoldQueues(HOLD_NONE);
}

void CTextBubbleWidget::ForceShow()
{
    CWidget::ForceShow();
    // A show finished at once has no show end to free the GUI queue.
    if (GetState() == STATE_SHOWN && _heldQueues != HOLD_NONE)
    {
        HoldQueues(HOLD_WHILE_SHOWN);
    }
}

void CTextBubbleWidget::OnTouch()
{
    Hide();
    _touchedEvent -= _closeCallback;
}

bool CTextBubbleWidget::IsCloseCallbackRegistered() const
{
    for (IWidgetCallback* callback : _touchedEvent.GetCallbacks())
    {
        if (callback == _closeCallback)
        {
            return true;
        }
    }
    return false;
}

void CTextBubbleWidget::HoldQueues(unsigned wanted)
{
    // Locks are counters: each queue is locked once when it joins the held set and
    // unlocked once when it leaves it, so every lock has exactly one unlock.
    for (std::size_t i = 0; i < HELD_QUEUE_COUNT; ++i)
    {
        const unsigned bit = 1u << i;
        const bool held = (_heldQueues & bit) != 0;
        const bool want = (wanted & bit) != 0;
        if (want && !held)
        {
            HeldQueue(i)->Lock();
        }
        else if (!want && held)
        {
            HeldQueue(i)->Unlock();
        }
    }
    _heldQueues = wanted;
}
