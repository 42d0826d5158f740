/*
 * Moves the selection circle between buttons by running one chain of timed moves on the root node.
 * Move builds the chain from the current position and the target, and restarts the particles as
 * the glide begins. Init has to find the nodes first.
 */
#include "GUI/Widgets/ButtonHighlightWidget.h"

#include "Actions/MoveTo.h"
#include "Actions/Sequence.h"
#include "Base/Vector.h"
#include "Scene/ParticleSystem.h"

const char* const CButtonHighlightWidget::LAYOUT_FILE = "Widgets/RightPanel/ButtonHighlightWidget.csb";

namespace {

// The point a fraction of the way from one position to another.
cocos2d::Vec2 Along(const cocos2d::Vec2& from, const cocos2d::Vec2& to, float fraction)
{
    return cocos2d::Vec2((1.0f - fraction) * from.x + fraction * to.x, (1.0f - fraction) * from.y + fraction * to.y);
}

// The glide: duration and fraction of the way for each eased step between wind-up and overshoot.
struct SGlideStep
{
    float duration;
    float fraction;
};
// Uneven fractions give the easing: the middle step covers half the way in 0.25 s, while the first
// and last cover a twentieth and a fifth in 0.1 s and 0.15 s.
const SGlideStep kGlide[] = {{0.1f, 0.05f}, {0.15f, 0.25f}, {0.25f, 0.75f}, {0.15f, 0.95f}};
const float kSwing = 10.0f;
const float kSwingDuration = 0.2f;
const float kArrivalDuration = 0.1f;

} // namespace

CButtonHighlightWidget::CButtonHighlightWidget()
    : CWidget(LAYOUT_FILE, false)
    , _selectionCircle(nullptr)
    , _particles(nullptr)
{
}

void CButtonHighlightWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _selectionCircle = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("SelectionCircle"));
    _particles = dynamic_cast<cocos2d::ParticleSystem*>(GetChildByName("SelectionParticle"));
}

// Declared beside the overload that takes a position, which alone would hide the inherited Show
// from callers of this class.
void CButtonHighlightWidget::Show()
{
    CWidget::Show();
}

void CButtonHighlightWidget::RegisterChildren()
{
}

void CButtonHighlightWidget::Show(const cocos2d::Vec2& position)
{
    _rootNode->setPosition(position);
    Show();
}

// From x 100 to 300 the circle goes to 90, 110, 150, 250, 290, 310 and then 300, in 1.15 s. With
// equal x the two swings drop out and 0.75 s remain.
void CButtonHighlightWidget::Move(const cocos2d::Vec2& target)
{
    const cocos2d::Vec2 from = _rootNode->getPosition();
    // Only a horizontal move swings back before it starts and past the target at its end.
    const float swing = from.x < target.x ? kSwing : (target.x < from.x ? -kSwing : 0.0f);
    cocos2d::Vector<cocos2d::FiniteTimeAction*> steps;
    if (swing != 0.0f)
        steps.pushBack(cocos2d::MoveTo::create(kSwingDuration, cocos2d::Vec2(from.x - swing, from.y)));
    for (const SGlideStep& step : kGlide)
        steps.pushBack(cocos2d::MoveTo::create(step.duration, Along(from, target, step.fraction)));
    if (swing != 0.0f)
        steps.pushBack(cocos2d::MoveTo::create(kSwingDuration, cocos2d::Vec2(target.x + swing, target.y)));
    steps.pushBack(cocos2d::MoveTo::create(kArrivalDuration, target));
    if (_particles != nullptr)
    {
        _particles->stopSystem();
        _particles->resetSystem();
    }
    _rootNode->runAction(cocos2d::Sequence::create(steps));
}
