/*
 * Holds either a function object or a target with a member function, depending on which create()
 * was used.
 */
#pragma once

#include "Actions/ActionInstant.h"

#include <functional>

namespace cocos2d {

// Calls a function once, when the action is reached.
class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(const std::function<void()>& func);
    static CallFunc* create(Ref* target, SEL_CallFunc selector);

    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    std::string description() const override;
    void update(float time) override;
    virtual void execute();

protected:
    CallFunc();
    ~CallFunc() override;

    std::function<void()> _function;
    // Retained until the action is destroyed; null in the function form.
    Ref* _selectorTarget;
    SEL_CallFunc _selector;
};

} // namespace cocos2d
