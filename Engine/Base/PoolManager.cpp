/*
 * Owns the stack of autorelease pools behind one lazily created manager. The constructor pushes a
 * bottom pool and pop() never removes it, so getCurrentPool() can read the back of the vector
 * without an empty check.
 */
#include "Base/PoolManager.h"

namespace cocos2d {

namespace {
PoolManager* s_poolManager = nullptr;
}

PoolManager* PoolManager::getInstance()
{
    if (s_poolManager == nullptr)
    {
        s_poolManager = new PoolManager();
    }
    return s_poolManager;
}

void PoolManager::destroyInstance()
{
    // The pointer is reset only after the destructor has run, so a getInstance() call made during
    // the clearing still finds this manager.
    delete s_poolManager;
    s_poolManager = nullptr;
}

PoolManager::PoolManager()
{
    _pools.push_back(new AutoreleasePool());
}

PoolManager::~PoolManager()
{
    while (!_pools.empty())
    {
        AutoreleasePool* pool = _pools.back();
        pool->clear();
        _pools.pop_back();
        delete pool;
    }
}

AutoreleasePool* PoolManager::getCurrentPool() const
{
    return _pools.back();
}

void PoolManager::push()
{
    _pools.push_back(new AutoreleasePool());
}

void PoolManager::pop()
{
    if (_pools.size() <= 1)
    {
        _pools.back()->clear();
        return;
    }
    AutoreleasePool* pool = _pools.back();
    // Cleared while still on the stack, so that an autorelease() made meanwhile goes to this pool.
    pool->clear();
    _pools.pop_back();
    delete pool;
}

bool PoolManager::isObjectInPools(Ref* object) const
{
    for (const AutoreleasePool* pool : _pools)
    {
        if (pool->contains(object))
        {
            return true;
        }
    }
    return false;
}

} // namespace cocos2d
