/*
 * Runs a small state machine over _layout that picks which show, hide or morph animation to play.
 * _layout changes when an animation is started, while the widget state follows in callbacks on the
 * last frames of the show and hide animations, so the two can differ while one plays. The
 * exploration events also fire at the start of a change, not at its end.
 */
#include "GUI/Widgets/LogFrameWidget.h"

#include "Scene/Node.h"
#include "Studio/ActionTimeline.h"

const char* const CLogFrameWidget::LAYOUT_FILE = "Widgets/LogFrameWidget.csb";

CLogFrameWidget::CLogFrameWidget()
    : CWidget(LAYOUT_FILE, false)
    , _layout(LAYOUT_NEVER_SHOWN)
{
}

void CLogFrameWidget::Init(cocos2d::Node* node)
{
    // The widget state follows only the ends of the four show and hide animations.
    struct SAnimationEnd
    {
        const char* animation;
        const char* key;
        bool shown;
    };
    static const SAnimationEnd ends[] = {
        {"ShowCombat", "SetVisibleAfterCombatShow", true},
        {"HideCombat", "SetHiddenAfterCombatHide", false},
        {"ShowExploration", "SetVisibleAfterExplorationShow", true},
        {"HideExploration", "SetHiddenAfterExplorationHide", false},
    };

    CWidget::Init(node);
    if (!_timeline)
    {
        return;
    }
    for (const SAnimationEnd& end : ends)
    {
        // A layout without this animation gets no callback for it; the info is read only for names
        // that exist.
        if (!_timeline->IsAnimationInfoExists(end.animation))
        {
            continue;
        }
        const int lastFrame = _timeline->getAnimationInfo(end.animation).endIndex;
        if (end.shown)
        {
            _timeline->addFrameEndCallFunc(lastFrame, end.key, [this]() { SetVisible(); });
        }
        else
        {
            _timeline->addFrameEndCallFunc(lastFrame, end.key, [this]() { SetHidden(); });
        }
    }
}

void CLogFrameWidget::ShowFromHidden(const char* animation, int layout)
{
    _rootNode->setVisible(true);
    PlayAnim(animation, false);
    OnShow();
    _shownEvent.Trigger(this);
    // Set last, so handlers of the shown event still read the previous layout from GetLayout.
    _layout = layout;
}

void CLogFrameWidget::ShowAsCombat()
{
    switch (_layout)
    {
    case LAYOUT_NEVER_SHOWN:
    case LAYOUT_HIDDEN:
        ShowFromHidden("ShowCombat", LAYOUT_COMBAT);
        break;
    case LAYOUT_EXPLORATION:
        // MorphToCombat fires no event itself, unlike MorphToExploration, so the leaving of
        // exploration is announced here.
        MorphToCombat();
        _leftExplorationEvent.Trigger(this);
        break;
    default:
        break;
    }
}

void CLogFrameWidget::ShowAsExploration()
{
    switch (_layout)
    {
    case LAYOUT_NEVER_SHOWN:
    case LAYOUT_HIDDEN:
        ShowFromHidden("ShowExploration", LAYOUT_EXPLORATION);
        _explorationEvent.Trigger(this);
        break;
    case LAYOUT_COMBAT:
        MorphToExploration();
        break;
    default:
        break;
    }
}

void CLogFrameWidget::Hide()
{
    if (_layout == LAYOUT_HIDDEN)
    {
        return;
    }
    StopAnim();
    switch (_layout)
    {
    case LAYOUT_COMBAT:
        HideAsCombat();
        break;
    case LAYOUT_EXPLORATION:
        HideAsExploration();
        break;
    default:
        // Reached when the frame was never shown: there is nothing to animate, but the hidden
        // event below still fires once. A second Hide then returns at the top.
        _layout = LAYOUT_HIDDEN;
        break;
    }
    _selfHidden = true;
    OnHide();
    _hiddenEvent.Trigger(this);
}

void CLogFrameWidget::MorphToCombat()
{
    PlayAnim("MorphToCombat", false);
    _layout = LAYOUT_COMBAT;
}

void CLogFrameWidget::MorphToExploration()
{
    PlayAnim("MorphToExploration", false);
    _layout = LAYOUT_EXPLORATION;
    _explorationEvent.Trigger(this);
}

void CLogFrameWidget::HideAsCombat()
{
    PlayAnim("HideCombat", false);
    _layout = LAYOUT_HIDDEN;
}

void CLogFrameWidget::HideAsExploration()
{
    PlayAnim("HideExploration", false);
    _layout = LAYOUT_HIDDEN;
    _leftExplorationEvent.Trigger(this);
}
