#pragma once

#include "Base/AutoreleasePool.h"

#include <vector>

namespace cocos2d {

class Ref;

// The stack of pools; the director clears the current one after each frame.
// A pushed pool catches the autoreleases of a scope that wants them freed early.
class PoolManager
{
public:
    static PoolManager* getInstance();
    static void destroyInstance();

    AutoreleasePool* getCurrentPool() const;
    void push();
    // Clears and drops the innermost pool; the bottom pool stays.
    void pop();
    bool isObjectInPools(Ref* object) const;

private:
    PoolManager();
    ~PoolManager();

    std::vector<AutoreleasePool*> _pools;
};

} // namespace cocos2d
