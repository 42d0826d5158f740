/*
 * Keeps two lists of heap-allocated entries, per-frame updates sorted by priority and timers in
 * scheduling order, and walks both once per update(dt). During the walk _updating is set and
 * nothing is erased: removal only flags an entry and additions go to the end, so indexes and the
 * running entry stay valid. compact() then frees the flagged entries and restores the priority
 * order. Targets are plain pointers that are not retained, so a target must be unscheduled before
 * it is destroyed.
 */
#include "Base/Scheduler.h"

#include "Actions/Action.h"

#include <algorithm>

namespace cocos2d {

Scheduler::Scheduler() : _updating(false), _needsCompact(false) {}

Scheduler::~Scheduler()
{
    unscheduleAll();
    compact();
}

// Matches target, selector and key together. Selector timers have an empty key and function timers
// a null selector, so one search serves both kinds. Flagged timers are skipped, which lets a
// callback that was just removed be scheduled again as a fresh timer.
Scheduler::Timer* Scheduler::findTimer(void* target, SEL_SCHEDULE selector, const std::string& key) const
{
    for (Timer* timer : _timers)
    {
        if (!timer->removed && timer->target == target && timer->selector == selector && timer->key == key)
        {
            return timer;
        }
    }
    return nullptr;
}

// Fills in what both kinds of timer share; the caller then sets either the selector or the key and
// callback. The returned reference survives later growth of _timers, because the vector holds
// pointers.
Scheduler::Timer& Scheduler::addTimer(void* target, float interval, unsigned int repeat, float delay, bool paused)
{
    Timer* timer = new Timer();
    timer->target = target;
    timer->selectorTarget = nullptr;
    timer->selector = nullptr;
    timer->interval = interval > 0.0f ? interval : 0.0f;
    timer->delay = delay > 0.0f ? delay : 0.0f;
    timer->repeat = repeat;
    timer->timesExecuted = 0;
    timer->elapsed = 0.0f;
    // Without a delay the first call comes after one full interval: interval 2 and delay 0 first
    // fire at 2 seconds.
    timer->waitingForDelay = delay > 0.0f;
    timer->paused = paused;
    timer->removed = false;
    _timers.push_back(timer);
    return *timer;
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused)
{
    if (selector == nullptr || target == nullptr)
    {
        return;
    }
    Timer* existing = findTimer(target, selector, std::string());
    if (existing != nullptr)
    {
        // Scheduling again only changes the interval.
        existing->interval = interval > 0.0f ? interval : 0.0f;
        return;
    }
    Timer& timer = addTimer(target, interval, repeat, delay, paused);
    timer.selectorTarget = target;
    timer.selector = selector;
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused)
{
    schedule(selector, target, interval, CC_REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key)
{
    if (!callback || target == nullptr)
    {
        return;
    }
    Timer* existing = findTimer(target, nullptr, key);
    if (existing != nullptr)
    {
        // The elapsed time is kept, so a timer 3 seconds into an interval of 5 that is changed to
        // 2 fires at the next step.
        existing->interval = interval > 0.0f ? interval : 0.0f;
        return;
    }
    Timer& timer = addTimer(target, interval, repeat, delay, paused);
    timer.key = key;
    timer.callback = callback;
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(callback, target, interval, CC_REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::schedulePerFrame(const std::function<void(float)>& callback, void* target, int priority,
                                 bool paused)
{
    for (UpdateEntry* entry : _updates)
    {
        if (entry->target == target && !entry->removed)
        {
            if (entry->priority == priority)
            {
                // With an equal priority the present entry keeps its callback and paused state,
                // and the arguments of this call are ignored.
                return;
            }
            // A new priority moves the entry: drop it and add it again below.
            entry->removed = true;
            _needsCompact = true;
        }
    }
    UpdateEntry* entry = new UpdateEntry{target, callback, priority, paused, false};
    // After every entry of lower or equal priority.
    auto position = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                     [](int value, const UpdateEntry* other) { return value < other->priority; });
    if (_updating)
    {
        // Inserting would shift the entries being walked; append and sort after the frame.
        _updates.push_back(entry);
        _needsCompact = true;
    }
    else
    {
        // Entries flagged as removed keep their priority, so the list searched is still sorted.
        // With priorities 0, 0, 5 a new 0 goes to index 2, behind its equals.
        _updates.insert(position, entry);
    }
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    Timer* timer = findTimer(target, selector, std::string());
    if (timer != nullptr)
    {
        timer->removed = true;
        _needsCompact = true;
    }
    // Inside a frame this waits for the end of update(): erasing now would shift the entries being
    // walked and could free the timer whose callback is running.
    if (!_updating)
    {
        compact();
    }
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    Timer* timer = findTimer(target, nullptr, key);
    if (timer != nullptr)
    {
        timer->removed = true;
        _needsCompact = true;
    }
    if (!_updating)
    {
        compact();
    }
}

void Scheduler::unscheduleUpdate(void* target)
{
    // Goes through the whole list, since a change of priority can leave a flagged entry beside the
    // live one.
    for (UpdateEntry* entry : _updates)
    {
        if (entry->target == target)
        {
            entry->removed = true;
            _needsCompact = true;
        }
    }
    if (!_updating)
    {
        compact();
    }
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (Timer* timer : _timers)
    {
        if (timer->target == target)
        {
            timer->removed = true;
            _needsCompact = true;
        }
    }
    // Also compacts when no frame is running, which frees the timers flagged above.
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll()
{
    for (Timer* timer : _timers)
    {
        timer->removed = true;
        _needsCompact = true;
    }
    for (UpdateEntry* entry : _updates)
    {
        entry->removed = true;
        _needsCompact = true;
    }
    if (!_updating)
    {
        compact();
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const
{
    return findTimer(target, selector, std::string()) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, void* target) const
{
    return findTimer(target, nullptr, key) != nullptr;
}

// update() skips paused entries, so a timer's elapsed time stands still and continues from there
// after resumeTarget(). Entries added later follow their own paused argument.
void Scheduler::pauseTarget(void* target)
{
    for (Timer* timer : _timers)
    {
        if (timer->target == target)
        {
            timer->paused = true;
        }
    }
    for (UpdateEntry* entry : _updates)
    {
        if (entry->target == target)
        {
            entry->paused = true;
        }
    }
}

void Scheduler::resumeTarget(void* target)
{
    for (Timer* timer : _timers)
    {
        if (timer->target == target)
        {
            timer->paused = false;
        }
    }
    for (UpdateEntry* entry : _updates)
    {
        if (entry->target == target)
        {
            entry->paused = false;
        }
    }
}

// The first live entry answers for the target, timers before updates; a target with nothing
// scheduled counts as not paused.
bool Scheduler::isTargetPaused(void* target) const
{
    for (const Timer* timer : _timers)
    {
        if (timer->target == target && !timer->removed)
        {
            return timer->paused;
        }
    }
    for (const UpdateEntry* entry : _updates)
    {
        if (entry->target == target && !entry->removed)
        {
            return entry->paused;
        }
    }
    return false;
}

// Adds dt and calls the timer at most once per step, however many intervals dt spans. The first
// call waits for the delay, if there is one, and later calls for the interval. With delay 1,
// interval 0.5 and steps of 0.4 the first call comes at 1.2, and the next two steps later.
void Scheduler::runTimer(Timer& timer, float dt)
{
    timer.elapsed += dt;
    if (timer.waitingForDelay)
    {
        if (timer.elapsed < timer.delay)
        {
            return;
        }
        timer.waitingForDelay = false;
    }
    else if (timer.elapsed < timer.interval)
    {
        return;
    }
    // The callback receives the whole time since its last call, and the excess is not carried
    // over: interval 0.5 with steps of 0.2 passes 0.6 and then counts from 0.
    float passed = timer.elapsed;
    timer.elapsed = 0.0f;
    ++timer.timesExecuted;
    // repeat excludes the first call: with repeat 2 the third call makes timesExecuted 3, which is
    // greater than 2, and is the last.
    bool last = timer.repeat != CC_REPEAT_FOREVER && timer.timesExecuted > timer.repeat;
    if (last)
    {
        // Marked before the call, so the callback may schedule itself again.
        timer.removed = true;
        _needsCompact = true;
    }
    if (timer.selector != nullptr)
    {
        (timer.selectorTarget->*timer.selector)(passed);
    }
    else
    {
        // Copied: the callback may unschedule itself and so clear the stored function.
        std::function<void(float)> callback = timer.callback;
        callback(passed);
    }
}

void Scheduler::update(float dt)
{
    _updating = true;
    // Fixing the count keeps updates appended by callbacks out of this walk. Entries are fetched
    // by index because push_back may move the vector's storage.
    size_t updateCount = _updates.size();
    for (size_t i = 0; i < updateCount; ++i)
    {
        UpdateEntry* entry = _updates[i];
        if (!entry->removed && !entry->paused)
        {
            std::function<void(float)> callback = entry->callback;
            callback(dt);
        }
    }
    size_t timerCount = _timers.size();
    for (size_t i = 0; i < timerCount; ++i)
    {
        Timer* timer = _timers[i];
        if (!timer->removed && !timer->paused)
        {
            runTimer(*timer, dt);
        }
    }
    // Must be reset before compacting, as from here on the lists may be changed directly again.
    _updating = false;
    compact();
}

// Frees flagged entries, so it must not run while update() walks the lists. The predicates delete
// as they test, which works because std::remove_if applies them exactly once per element and the
// leftover tail is erased unread.
void Scheduler::compact()
{
    if (!_needsCompact)
    {
        return;
    }
    _needsCompact = false;
    auto removedUpdate = [](UpdateEntry* entry) {
        if (entry->removed)
        {
            delete entry;
            return true;
        }
        return false;
    };
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), removedUpdate), _updates.end());
    // A stable sort moves entries appended during the frame to their priority while keeping the
    // order of addition among equals.
    std::stable_sort(_updates.begin(), _updates.end(),
                     [](const UpdateEntry* a, const UpdateEntry* b) { return a->priority < b->priority; });
    auto removedTimer = [](Timer* timer) {
        if (timer->removed)
        {
            delete timer;
            return true;
        }
        return false;
    };
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), removedTimer), _timers.end());
    // A quiet answer may refer to its target, which may be gone once nothing of it is scheduled.
    auto unscheduled = [this](const std::pair<void*, std::function<bool()>>& quiet) {
        return std::none_of(_updates.begin(), _updates.end(), [&](const UpdateEntry* entry) { return entry->target == quiet.first; }) &&
               std::none_of(_timers.begin(), _timers.end(), [&](const Timer* timer) { return timer->target == quiet.first; });
    };
    _quietWhile.erase(std::remove_if(_quietWhile.begin(), _quietWhile.end(), unscheduled), _quietWhile.end());
}

// Holds one answer per target; a later call replaces it. Schedule the target first, because a
// compaction drops answers whose target has no entry.
void Scheduler::setQuietWhile(void* target, const std::function<bool()>& quiet)
{
    for (auto& entry : _quietWhile)
    {
        if (entry.first == target)
        {
            entry.second = quiet;
            return;
        }
    }
    _quietWhile.emplace_back(target, quiet);
}

bool Scheduler::isQuiet(void* target) const
{
    for (const auto& entry : _quietWhile)
    {
        if (entry.first == target)
        {
            return entry.second();
        }
    }
    return false;
}

// One live update without a quiet answer settles the result at 0; otherwise the nearest timer
// decides. Flagged and paused entries do not count.
float Scheduler::getQuietTime() const
{
    float quiet = Action::kForever;
    for (const UpdateEntry* entry : _updates)
    {
        if (!entry->removed && !entry->paused && !isQuiet(entry->target))
        {
            return 0.0f;
        }
    }
    for (const Timer* timer : _timers)
    {
        if (timer->removed || timer->paused)
        {
            continue;
        }
        const float due = timer->waitingForDelay ? timer->delay : timer->interval;
        // Quiet answers excuse only timers that are due every frame; one with a real wait still
        // limits the result.
        if (due <= 0.0f && isQuiet(timer->target))
        {
            continue;
        }
        // Interval 2 with 0.5 elapsed leaves 1.5. The lower bound of 0 covers a timer already
        // overdue, for example after its interval was shortened.
        quiet = std::min(quiet, std::max(0.0f, due - timer->elapsed));
    }
    return quiet;
}

} // namespace cocos2d
