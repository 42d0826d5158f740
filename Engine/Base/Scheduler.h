#pragma once

#include "Base/Ref.h"

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cocos2d {

// Calls the per-frame updates (by priority, lowest first) and then the timed
// callbacks (in the order they were scheduled) once per frame. Callbacks may
// schedule and unschedule freely; new ones first run in the next frame.
class Scheduler : public Ref
{
public:
    // Runs before every other update: the actions advance first in a frame.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    // A member selector. repeat counts the calls after the first
    // (CC_REPEAT_FOREVER for no end); delay postpones the first call.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    // A function, known by its key within its target.
    void schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                  const std::string& key);

    // The target's update(float) every frame.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused)
    {
        schedulePerFrame([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void schedulePerFrame(const std::function<void(float)>& callback, void* target, int priority, bool paused);

    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    void unscheduleUpdate(void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;
    bool isScheduled(const std::string& key, void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Advances one frame by dt seconds.
    void update(float dt);

    // While `quiet` answers true, the target's per-frame calls (its update and its timers of
    // interval 0) do nothing but look for work that the main loop is woken for anyway (input, a
    // mark of the picture), so they do not keep the loop awake. Forgotten with the target's last
    // entry.
    void setQuietWhile(void* target, const std::function<bool()>& quiet);
    // Seconds until a call is due that may do something of its own: 0 for a per-frame call without
    // a quiet answer; a timer's time left; Action::kForever for none.
    float getQuietTime() const;

private:
    struct UpdateEntry
    {
        void* target;
        std::function<void(float)> callback;
        int priority;
        bool paused;
        bool removed;
    };

    struct Timer
    {
        void* target;
        Ref* selectorTarget;
        SEL_SCHEDULE selector;
        std::string key;
        std::function<void(float)> callback;
        float interval;
        float delay;
        unsigned int repeat;
        unsigned int timesExecuted;
        float elapsed;
        bool waitingForDelay;
        bool paused;
        bool removed;
    };

    bool isQuiet(void* target) const;
    Timer* findTimer(void* target, SEL_SCHEDULE selector, const std::string& key) const;
    Timer& addTimer(void* target, float interval, unsigned int repeat, float delay, bool paused);
    void runTimer(Timer& timer, float dt);
    void compact();

    // Pointers keep entries in place while callbacks add more.
    std::vector<UpdateEntry*> _updates;
    std::vector<Timer*> _timers;
    std::vector<std::pair<void*, std::function<bool()>>> _quietWhile;
    bool _updating;
    // Set when entries were removed or appended out of order.
    bool _needsCompact;
};

} // namespace cocos2d
