/*
 * Makes a plain function or a member function of a counted object run as an instant action,
 * through the inherited step(), then update(), then execute().
 */
#include "Actions/CallFunc.h"

namespace cocos2d {

CallFunc::CallFunc() : _selectorTarget(nullptr), _selector(nullptr) {}

CallFunc::~CallFunc()
{
    CC_SAFE_RELEASE(_selectorTarget);
}

CallFunc* CallFunc::create(const std::function<void()>& func)
{
    CallFunc* action = new (std::nothrow) CallFunc();
    if (action == nullptr)
    {
        return nullptr;
    }
    action->_function = func;
    action->autorelease();
    return action;
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector)
{
    CallFunc* action = new (std::nothrow) CallFunc();
    if (action == nullptr)
    {
        return nullptr;
    }
    // The target must outlive the pending call.
    CC_SAFE_RETAIN(target);
    action->_selectorTarget = target;
    action->_selector = selector;
    action->autorelease();
    return action;
}

CallFunc* CallFunc::clone() const
{
    // The two forms exclude each other, so the target tells which one to copy.
    if (_selectorTarget != nullptr)
    {
        return create(_selectorTarget, _selector);
    }
    return create(_function);
}

CallFunc* CallFunc::reverse() const
{
    // A call has no opposite; reversed, it is simply made again.
    return clone();
}

std::string CallFunc::description() const
{
    return "<CallFunc>";
}

void CallFunc::update(float)
{
    execute();
}

void CallFunc::execute()
{
    // An empty function falls through to the selector, and with neither set nothing happens.
    if (_function)
    {
        _function();
    }
    else if (_selectorTarget != nullptr && _selector != nullptr)
    {
        (_selectorTarget->*_selector)();
    }
}

} // namespace cocos2d
