#pragma once

#include <cstddef>
#include <vector>

namespace cocos2d {

class Ref;

// Objects whose creator's reference was handed over by autorelease(); each
// entry is released once when the pool is cleared.
class AutoreleasePool
{
public:
    AutoreleasePool();
    ~AutoreleasePool();

    void addObject(Ref* object);
    // Releases every entry once. Objects autoreleased while clearing land in
    // the pool again and wait for the next clear.
    void clear();
    bool contains(Ref* object) const;
    size_t size() const { return _managedObjects.size(); }

private:
    std::vector<Ref*> _managedObjects;
};

} // namespace cocos2d
