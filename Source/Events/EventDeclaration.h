#pragma once

// What the event catalogues (*.def) need to become classes: the payload types and the one
// macro that turns a catalogue entry into its class.

#include <string>
#include <vector>

#include "Events/EventGroups.h"
#include "Events/InterfaceEnumerations.h"
#include "Utils/MiscTools.h"
#include "Base/Vec2.h"

// Payloads point at these without owning them; the objects outlive the events.
class CWidget;
class CItem;
class CEffect;
class CPlace;

// The two payload shapes of the text-bubble events, always the whole payload, in this order.
#define GALDMERE_BUBBLE_PAYLOAD \
    cocos2d::Vec2 Position{};   \
    std::string Text;           \
    bool Modal{};

#define GALDMERE_ARROW_BUBBLE_PAYLOAD     \
    cocos2d::Vec2 Position{};             \
    cocos2d::Vec2 FirstArrowTarget{};     \
    cocos2d::Vec2 SecondArrowTarget{};    \
    std::string Text;                     \
    ARROW FirstArrow{};                   \
    ARROW SecondArrow{};                  \
    bool Modal{};                         \
    float LineWidth{};                    \
    /* A lesson: it stands in the room the screen in front leaves for lessons, else at Position. */ \
    bool Lesson{};

// One concrete event: its number, its group, and its payload members after `next` and
// `deferred`. GetType answers without a virtual call; `_type` lets templates name the number.
#define GALDMERE_DECLARE_EVENT(group, name, ...)                                      \
    class name : public group                                                         \
    {                                                                                 \
    public:                                                                           \
        static constexpr EEvent _type = EEvent::name;                                 \
        EEvent GetType() const { return _type; }                                      \
        EEvent GetCurrentType() const override { return _type; }                      \
        bool Is(EEvent type) const override { return type == EEvent::Any || type == _type; } \
        __VA_ARGS__                                                                   \
    };
