/*
 * Implements the reference count: objects start at 1, and the release() that reaches 0 deletes
 * them, so they must live on the heap.
 */
#include "Base/Ref.h"

#include "Base/PoolManager.h"

#include <cassert>

namespace cocos2d {

Ref::Ref() : _referenceCount(1) {}

Ref::Ref(const Ref&) : _referenceCount(1) {}

Ref& Ref::operator=(const Ref&)
{
    // Assignment leaves both counts alone, since the holders of each object stay the same.
    return *this;
}

Ref::~Ref() {}

void Ref::retain()
{
    assert(_referenceCount > 0 && "retain on a released object");
    ++_referenceCount;
}

void Ref::release()
{
    assert(_referenceCount > 0 && "release on a released object");
    --_referenceCount;
    if (_referenceCount == 0)
    {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

} // namespace cocos2d
