#pragma once

#include "Actions/ActionInterval.h"
#include "Base/Vector.h"

namespace cocos2d {

// Runs actions one after another. Time left over when one ends within a step
// goes to the next, so a long frame can finish several of them at once, in order.
class Sequence : public ActionInterval
{
public:
    // The list ends with a null pointer.
    static Sequence* create(FiniteTimeAction* action1, ...);
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool initWithActions(const Vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    std::string description() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float time) override;
    // The running action's.
    float getQuietTime() const override;

protected:
    Sequence();

    Vector<FiniteTimeAction*> _actions;
    size_t _current;
    bool _currentStarted;
};

} // namespace cocos2d
