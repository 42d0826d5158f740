/*
 * Gives the engine's code its shared macros: deleting and reference-count helpers, std::bind
 * wrappers for member callbacks, the create() generator and angle conversions. The release and
 * retain helpers and CREATE_FUNC expect a type with the retain(), release() and autorelease() of
 * Ref. The do/while(0) wrapping makes each helper a single statement, so it can stand in an
 * unbraced if/else. Their argument is expanded more than once, so it must have no side effects.
 */
#pragma once

#include <climits>
#include <functional>

// Helpers the game's code is written against: safe release, binding of
// member callbacks, and the two-phase create of engine objects.

#define CC_SAFE_DELETE(p) do { delete (p); (p) = nullptr; } while (0)
// Only for memory from new[]; the pointer must be assignable because it is set to null.
#define CC_SAFE_DELETE_ARRAY(p) do { delete[] (p); (p) = nullptr; } while (0)
// Leaves the pointer as it was, so it may dangle afterwards; CC_SAFE_RELEASE_NULL also resets it.
#define CC_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)
#define CC_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)

#define CC_CALLBACK_0(__selector__, __target__, ...) std::bind(&__selector__, __target__, ##__VA_ARGS__)
// The number in the name counts the arguments the caller supplies; extra macro arguments are bound
// now and passed after those. The target is stored as given, without a retain.
#define CC_CALLBACK_1(__selector__, __target__, ...) \
    std::bind(&__selector__, __target__, std::placeholders::_1, ##__VA_ARGS__)
#define CC_CALLBACK_2(__selector__, __target__, ...) \
    std::bind(&__selector__, __target__, std::placeholders::_1, std::placeholders::_2, ##__VA_ARGS__)
#define CC_CALLBACK_3(__selector__, __target__, ...) \
    std::bind(&__selector__, __target__, std::placeholders::_1, std::placeholders::_2, \
              std::placeholders::_3, ##__VA_ARGS__)

// Allocation without throwing, init(), then autorelease; null when init fails.
#define CREATE_FUNC(__TYPE__)                                 \
    static __TYPE__* create()                                 \
    {                                                         \
        __TYPE__* created = new (std::nothrow) __TYPE__();    \
        if (created && created->init())                       \
        {                                                     \
            created->autorelease();                           \
            return created;                                   \
        }                                                     \
        delete created;                                       \
        return nullptr;                                       \
    }

// A marker rather than a count: the scheduler tests for equality with it and then never ends the
// timer.
#define CC_REPEAT_FOREVER (UINT_MAX - 1)

// The factor is pi / 180, so 180 degrees give about 3.14159.
#define CC_DEGREES_TO_RADIANS(__ANGLE__) ((__ANGLE__) * 0.01745329252f)
#define CC_RADIANS_TO_DEGREES(__ANGLE__) ((__ANGLE__) * 57.29577951f)

#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }
#define USING_NS_CC using namespace cocos2d

namespace cocos2d {
typedef unsigned char GLubyte;
}
