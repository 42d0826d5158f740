/*
 * Drives the button bars along the bottom of the screen: it wires up the child buttons, plays the
 * named hide, show and fade animations, and keeps the flags that describe the bars. Init hooks
 * handlers to the last frames of these animations; starting an animation raises flags and its
 * handler settles them. A bar animation started with a lock holds the game queue between those two
 * points. Fading is tracked apart from hiding, so the end of a show compares the fade flag with
 * the bar's real opacity and plays a fade or unfade if they disagree.
 */
#include "GUI/Widgets/BottomPanelWidget.h"

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/Widgets/ButtonHighlightWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/SimpleAnimatedWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"

#include "Localization/LocalizationSystem.h"
#include "Studio/ActionTimeline.h"
#include "UI/Text.h"
#include "UI/Widget.h"
#include "Utils/Utils.h"

const char* const CBottomPanelWidget::LAYOUT_FILE = "Widgets/BottomPanel/BottomPanelWidget.csb";

namespace {

// Indexed by ERightButton, so the order must follow the enum: RIGHT_ACHIEVEMENTS is 2 and picks
// "AchievementsContainer" here and "AchievementsButton" in the next table.
const char* const CONTAINER_NAMES[CBottomPanelWidget::RIGHT_BUTTON_COUNT] = {
    "EquipmentContainer", "SkillsContainer", "AchievementsContainer", "ValuablesContainer"};

const char* const RIGHT_BUTTON_NAMES[CBottomPanelWidget::RIGHT_BUTTON_COUNT] = {
    "EquipmentButton", "SkillsButton", "AchievementsButton", "ValuablesButton"};

// Lock and Unlock both go through here, so that they reach the same queue.
CEventSystemBase* GameQueue()
{
    return CEventSystem<CGameEventSystem>::GetInstance();
}

// Changes the visibility of the root node directly, with no animation. A null widget or one
// without a root node is ignored.
void SetRootVisible(CWidget* widget, bool visible)
{
    if (widget && widget->GetRootNode())
    {
        widget->GetRootNode()->setVisible(visible);
    }
}

// A plain node keeps its opacity to itself: the whole bar has to pass it down for its buttons to
// look as out of use as they are.
void PassOpacityDown(cocos2d::Node* node)
{
    if (node == nullptr)
        return;
    // The flag acts on one level only, so it has to be set on each node down to the leaves.
    node->setCascadeOpacityEnabled(true);
    for (cocos2d::Node* child : node->getChildren())
        PassOpacityDown(child);
}

} // namespace

CBottomPanelWidget::CBottomPanelWidget()
    : CWidget(LAYOUT_FILE, false)
    , _containers{}
    , _highlight(nullptr)
    , _arrowButton(nullptr)
    , _xButton(nullptr)
    , _homeButton(nullptr)
    , _musicButton(nullptr)
    , _soundButton(nullptr)
    , _equipmentButton(nullptr)
    , _skillsButton(nullptr)
    , _achievementsButton(nullptr)
    , _valuablesButton(nullptr)
    , _mistLeft(nullptr)
    , _mistRight(nullptr)
    , _panelsHidden(false)
    , _panelsAnimating(false)
    , _rightBarFading(false)
    , _rightBarFaded(false)
    , _holdsGameQueue(false)
{
}

// The tables pair a node name with its layout file and the field that receives the widget. A new
// button needs a field and a table row, and the loops stay as they are.
void CBottomPanelWidget::RegisterChildren()
{
    struct SButtonChild
    {
        const char* node;
        const char* file;
        CButtonWidget* CBottomPanelWidget::*member;
    };
    static const SButtonChild buttons[] = {
        {"ArrowButton", "Widgets/ArrowPanel/ArrowButton.csb", &CBottomPanelWidget::_arrowButton},
        {"XButton", "Widgets/ArrowPanel/XButton.csb", &CBottomPanelWidget::_xButton},
        {"HomeButton", "Widgets/LeftPanel/HomeButton.csb", &CBottomPanelWidget::_homeButton},
        {"MusicButton", "Widgets/LeftPanel/MusicButton.csb", &CBottomPanelWidget::_musicButton},
        {"SoundButton", "Widgets/LeftPanel/SoundButton.csb", &CBottomPanelWidget::_soundButton},
        {"EquipmentButton", "Widgets/RightPanel/EquipmentButton.csb", &CBottomPanelWidget::_equipmentButton},
        {"SkillsButton", "Widgets/RightPanel/SkillsButton.csb", &CBottomPanelWidget::_skillsButton},
        {"AchievementsButton", "Widgets/RightPanel/AchievementsButton.csb", &CBottomPanelWidget::_achievementsButton},
        {"ValuablesButton", "Widgets/RightPanel/ValuablesButton.csb", &CBottomPanelWidget::_valuablesButton},
    };
    struct SMistChild
    {
        const char* node;
        const char* file;
        CSimpleAnimatedWidget* CBottomPanelWidget::*member;
    };
    static const SMistChild mists[] = {
        {"MistLeft", "Widgets/BottomPanel/MistLeftWidget.csb", &CBottomPanelWidget::_mistLeft},
        {"MistRight", "Widgets/BottomPanel/MistRightWidget.csb", &CBottomPanelWidget::_mistRight},
    };

    CWidget::RegisterChildren();
    _highlight = RegisterChild<CButtonHighlightWidget>("ButtonHighlightWidget");
    for (const SButtonChild& child : buttons)
    {
        CButtonWidget* button = RegisterChild<CButtonWidget>(child.node);
        button->InitFileName(child.file);
        this->*child.member = button;
    }
    for (const SMistChild& child : mists)
    {
        CSimpleAnimatedWidget* mist = RegisterChild<CSimpleAnimatedWidget>(child.node);
        mist->InitFileName(child.file);
        this->*child.member = mist;
    }
}

void CBottomPanelWidget::Init(cocos2d::Node* node)
{
    struct SAnimationEnd
    {
        const char* animation;
        const char* key;
        void (CBottomPanelWidget::*handler)();
    };
    static const SAnimationEnd ends[] = {
        {"HideOneBar", "OnHideOneBarEnded", &CBottomPanelWidget::OnHideOneBarEnded},
        {"ShowOneBar", "OnShowOneBarEnded", &CBottomPanelWidget::OnShowOneBarEnded},
        {"HideBothBars", "OnHideBothBarsEnded", &CBottomPanelWidget::OnHideBothBarsEnded},
        {"ShowBothBars", "OnShowBothBarsEnded", &CBottomPanelWidget::OnShowBothBarsEnded},
        {"FadeRightBar", "OnFadeRightBarEnded", &CBottomPanelWidget::OnFadeRightBarEnded},
        {"UnfadeRightBar", "OnUnfadeRightBarEnded", &CBottomPanelWidget::OnUnfadeRightBarEnded},
    };

    CWidget::Init(node);
    // The containers are looked up before the timeline check, so unlocking works on a layout
    // without a timeline too. One that is not found stays null, which SetUnlocked, IsUnlocked and
    // Highlight check for.
    for (int i = 0; i < RIGHT_BUTTON_COUNT; ++i)
    {
        _containers[i] = GetChildByName(CONTAINER_NAMES[i]);
    }
    if (!_timeline)
    {
        return;
    }
    for (const SAnimationEnd& end : ends)
    {
        // An animation the timeline lacks gets no handler. PlayBarAnimation and the two fades
        // refuse to start it as well, so no flag is left waiting for an end that cannot come.
        if (!_timeline->IsAnimationInfoExists(end.animation))
        {
            continue;
        }
        const int lastFrame = _timeline->getAnimationInfo(end.animation).endIndex;
        void (CBottomPanelWidget::*handler)() = end.handler;
        // The callback keeps a bare pointer to this widget, so the timeline must not reach these
        // frames after the widget is gone.
        _timeline->addFrameEndCallFunc(lastFrame, end.key, [this, handler]() { (this->*handler)(); });
    }
}

bool CBottomPanelWidget::IsPanelsTouchable() const
{
    return !_panelsAnimating && !_rightBarFading;
}

// Common start of the four bar animations. Returns false for a missing animation before it touches
// the flag, the caption or the queue, because only the last-frame handler would undo those
// changes.
bool CBottomPanelWidget::PlayBarAnimation(const char* name, bool lockQueue)
{
    if (!_timeline || !_timeline->IsAnimationInfoExists(name))
    {
        return false;
    }
    _panelsAnimating = true;
    // The arrow button says what it will do next: hide the bars that come up, show the ones that go.
    if (_arrowButton != nullptr)
    {
        auto* caption = dynamic_cast<cocos2d::ui::Text*>(_arrowButton->GetChildByName("Caption"));
        if (caption != nullptr)
            caption->setString(CLocalizationSystem::GetInstance()->Get(
                std::string(name).rfind("Show", 0) == 0 ? "LAYOUT_BAR_HIDE" : "LAYOUT_BAR_BARS"));
    }
    // At most one lock at a time: an animation started over a locked one takes over its lock.
    if (lockQueue && !_holdsGameQueue)
    {
        // For example, ShowOneBar(true) locks the queue, and a HideOneBar(true) that cuts it short
        // finds the flag set and does not lock again. OnHideOneBarEnded then unlocks once, which
        // keeps the calls paired.
        _holdsGameQueue = true;
        GameQueue()->Lock();
    }
    return PlayAnim(name, false);
}

void CBottomPanelWidget::ShowOneBar(bool lockQueue)
{
    PlayBarAnimation("ShowOneBar", lockQueue);
}

void CBottomPanelWidget::ShowBothBars(bool lockQueue)
{
    PlayBarAnimation("ShowBothBars", lockQueue);
}

void CBottomPanelWidget::HideOneBar(bool lockQueue)
{
    PlayBarAnimation("HideOneBar", lockQueue);
}

void CBottomPanelWidget::HideBothBars(bool lockQueue)
{
    PlayBarAnimation("HideBothBars", lockQueue);
}

void CBottomPanelWidget::ForceHidePanels()
{
    StopAnim();
    // Cleared by hand because the stopped animation will not reach its last frame. If
    // "HideBothBars" is missing from the timeline, nothing else here would clear it.
    _panelsAnimating = false;
    // A lock of the interrupted animation stays with the flag and ends with this hide.
    HideBothBars(false);
}

// Common end of the four bar animations: settles the flags, releases the queue if it was held, and
// after a show brings the right bar's fade up to date.
void CBottomPanelWidget::OnBarAnimationEnded(bool hidden)
{
    _panelsAnimating = false;
    _panelsHidden = hidden;
    if (_holdsGameQueue)
    {
        // The flag drops before Unlock, so that a locked bar animation started from inside that
        // call would take a lock of its own.
        _holdsGameQueue = false;
        GameQueue()->Unlock();
    }
    // This comes last because it may start a fade, which raises _panelsAnimating again; clearing
    // the flag after it would hide the running fade. Hidden bars wait for their next show.
    if (!hidden)
        CatchUpTheFade();
}

// Compares the wanted state, _rightBarFaded, with the bar's opacity. Wanted faded at 255 plays the
// fade; wanted unfaded below 255 plays the unfade; wanted unfaded at 255 only gives the touches
// back. If the bar is meant to be faded and looks it, nothing happens and the touches stay as they
// are.
void CBottomPanelWidget::CatchUpTheFade()
{
    cocos2d::Node* bar = GetChildByName("RightBar");
    if (bar == nullptr)
        return;
    // The bars' own animations leave the bar at full opacity, and only a fade's end gives the
    // touches back.
    const bool looksFaded = bar->getOpacity() < 255;
    if (_rightBarFaded && !looksFaded)
        FadeRightBar();
    else if (!_rightBarFaded && looksFaded)
        UnfadeRightBar();
    else if (!_rightBarFaded)
        SetRightButtonsTouchEnabled(true);
}

void CBottomPanelWidget::OnHideOneBarEnded()
{
    OnBarAnimationEnded(true);
}

void CBottomPanelWidget::OnShowOneBarEnded()
{
    OnBarAnimationEnded(false);
}

void CBottomPanelWidget::OnHideBothBarsEnded()
{
    OnBarAnimationEnded(true);
}

void CBottomPanelWidget::OnShowBothBarsEnded()
{
    OnBarAnimationEnded(false);
}

// Touches go off as the fade starts, not when it ends, so the buttons cannot be pressed while they
// dim. The faded flag changes only on the last frame, so a fade cut short leaves it as it was.
void CBottomPanelWidget::FadeRightBar()
{
    if (!_timeline || !_timeline->IsAnimationInfoExists("FadeRightBar"))
    {
        return;
    }
    _panelsAnimating = true;
    _rightBarFading = true;
    SetRightButtonsTouchEnabled(false);
    // Has to come before the animation plays, or the bar's falling opacity would not reach its
    // buttons.
    PassOpacityDown(GetChildByName("RightBar"));
    PlayAnim("FadeRightBar", false);
}

void CBottomPanelWidget::OnFadeRightBarEnded()
{
    _panelsAnimating = false;
    _rightBarFading = false;
    _rightBarFaded = true;
}

// Touches stay off during the unfade; OnUnfadeRightBarEnded turns them back on. Without the
// animation the call changes nothing, not even the faded flag.
void CBottomPanelWidget::UnfadeRightBar()
{
    if (!_timeline || !_timeline->IsAnimationInfoExists("UnfadeRightBar"))
    {
        return;
    }
    _panelsAnimating = true;
    _rightBarFading = true;
    PlayAnim("UnfadeRightBar", false);
}

void CBottomPanelWidget::OnUnfadeRightBarEnded()
{
    _panelsAnimating = false;
    _rightBarFading = false;
    _rightBarFaded = false;
    SetRightButtonsTouchEnabled(true);
}

CButtonWidget* CBottomPanelWidget::GetRightButton(ERightButton button) const
{
    switch (button)
    {
    case RIGHT_EQUIPMENT:
        return _equipmentButton;
    case RIGHT_SKILLS:
        return _skillsButton;
    case RIGHT_ACHIEVEMENTS:
        return _achievementsButton;
    case RIGHT_VALUABLES:
        return _valuablesButton;
    // Catches RIGHT_BUTTON_COUNT and values outside the enum; SetRightButtonsTouchEnabled tests
    // for the null.
    default:
        return nullptr;
    }
}

void CBottomPanelWidget::SetRightButtonsTouchEnabled(bool enabled)
{
    static const ERightButton order[] = {RIGHT_VALUABLES, RIGHT_ACHIEVEMENTS, RIGHT_SKILLS, RIGHT_EQUIPMENT};
    for (ERightButton button : order)
    {
        CButtonWidget* widget = GetRightButton(button);
        if (widget && widget->GetPanel())
        {
            // The panel is the part that takes the touches, so this blocks presses without graying
            // the button as Disable would. A button without a panel is skipped.
            widget->GetPanel()->setTouchEnabled(enabled);
        }
    }
}

void CBottomPanelWidget::Highlight(ERightButton button, bool animated)
{
    // The range test comes first because the value indexes _containers; RIGHT_BUTTON_COUNT itself
    // is one past the end.
    if (button < 0 || button >= RIGHT_BUTTON_COUNT || !_containers[button] || !_highlight)
    {
        return;
    }
    cocos2d::Node* buttonNode = _containers[button]->getChildByName(RIGHT_BUTTON_NAMES[button]);
    if (!buttonNode)
    {
        return;
    }
    // This position is relative to the button's container and goes to the highlight unconverted,
    // so the layout must keep the containers and the highlight's parent on matching coordinates.
    const cocos2d::Vec2 position = buttonNode->getPosition();
    if (animated)
    {
        _highlight->Move(position);
    }
    else if (_highlight->GetRootNode())
    {
        _highlight->GetRootNode()->setPosition(position);
    }
}

void CBottomPanelWidget::SetUnlocked(ERightButton button, bool unlocked)
{
    if (button >= 0 && button < RIGHT_BUTTON_COUNT && _containers[button])
    {
        _containers[button]->setVisible(unlocked);
    }
}

// The container's visibility is the only record of the unlock, so anything that hides the
// container also makes the button count as locked.
bool CBottomPanelWidget::IsUnlocked(ERightButton button) const
{
    return button >= 0 && button < RIGHT_BUTTON_COUNT && _containers[button] && _containers[button]->isVisible();
}

// Covers the arrow, X and right-bar buttons; home, music and sound keep their state. Enable
// returns at once for a button that is not disabled.
void CBottomPanelWidget::ResetAllButtons()
{
    for (CButtonWidget* button :
         {_arrowButton, _xButton, _equipmentButton, _skillsButton, _achievementsButton, _valuablesButton})
    {
        if (button)
        {
            button->Enable();
        }
    }
}

void CBottomPanelWidget::ForceHideArrow()
{
    SetRootVisible(_arrowButton, false);
}

void CBottomPanelWidget::ForceHideX()
{
    SetRootVisible(_xButton, false);
}

void CBottomPanelWidget::ForceShowArrow()
{
    SetRootVisible(_arrowButton, true);
}

void CBottomPanelWidget::ForceShowX()
{
    SetRootVisible(_xButton, true);
}

SBubbleSpot CBottomPanelWidget::XButtonBubbleSpot(const cocos2d::Size& bubble) const
{
    // Stays at zero size without a background, so the target is then the default screen position
    // itself.
    cocos2d::Size button;
    cocos2d::Vec2 origin = GetDefaultScreenPosition();
    if (cocos2d::Node* background = _xButton != nullptr ? _xButton->GetBackground() : nullptr)
    {
        button = background->getContentSize();
        origin = background->convertToWorldSpace(background->getPosition());
    }
    SBubbleSpot spot;
    spot.target = cocos2d::Vec2(origin.x + 0.5f * button.width, origin.y + button.height);
    // The position is the bubble's centre. A bubble 400 wide gets 200 - 80 = 120 to the right of
    // the target, so its left edge lies 80 left of the arrow's tip and the rest reaches right.
    spot.position = spot.target + cocos2d::Vec2(0.5f * bubble.width - 80.0f, CTextBubbleWidget::ARROW_ROOM +
                                                                                 CTextBubbleWidget::EDGE_MARGIN +
                                                                                 0.5f * bubble.height);
    return spot;
}
