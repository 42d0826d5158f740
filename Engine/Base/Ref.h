#pragma once

#include "Base/Macros.h"

#include <new>

namespace cocos2d {

// Intrusive reference count shared by every engine object. A new object
// starts with one reference owned by its creator; autorelease() hands that
// reference to the current pool, which drops it at the end of the frame.
class Ref
{
public:
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Queues one release for the end of the current frame.
    Ref* autorelease();

    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref();
    // Copies start with a fresh count: the count belongs to the object, not its value.
    Ref(const Ref&);
    Ref& operator=(const Ref&);

private:
    unsigned int _referenceCount;
};

typedef void (Ref::*SEL_SCHEDULE)(float);
typedef void (Ref::*SEL_CallFunc)();
typedef void (Ref::*SEL_CallFuncN)(class Node*);

#define CC_SCHEDULE_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_SCHEDULE>(&_SELECTOR)
#define schedule_selector(_SELECTOR) CC_SCHEDULE_SELECTOR(_SELECTOR)
#define CC_CALLFUNC_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_CallFunc>(&_SELECTOR)
#define callfunc_selector(_SELECTOR) CC_CALLFUNC_SELECTOR(_SELECTOR)

} // namespace cocos2d
