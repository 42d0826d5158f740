/*
 * Holds raw pointers without retaining them and gives up one reference for each entry on clearing.
 */
#include "Base/AutoreleasePool.h"

#include "Base/Ref.h"

namespace cocos2d {

AutoreleasePool::AutoreleasePool() {}

AutoreleasePool::~AutoreleasePool()
{
    clear();
}

void AutoreleasePool::addObject(Ref* object)
{
    // Duplicates are kept: an object added twice is released twice.
    _managedObjects.push_back(object);
}

void AutoreleasePool::clear()
{
    // Swap first: a destructor may autorelease new objects into this pool.
    std::vector<Ref*> releasing;
    releasing.swap(_managedObjects);
    for (Ref* object : releasing)
    {
        object->release();
    }
}

bool AutoreleasePool::contains(Ref* object) const
{
    // Entries that clear() is releasing are already swapped out, so they are not found.
    for (const Ref* managed : _managedObjects)
    {
        if (managed == object)
        {
            return true;
        }
    }
    return false;
}

} // namespace cocos2d
