#pragma once

// What the achievements ask of the story: whether the tutorial (chapter 0) runs, and word of each
// unlock, after the unlock's own events are queued. CPlot is the one story; the achievement tests
// stand in for it with a chapter of their choosing.
class IAchievementStory
{
public:
    virtual int GetChapter() const = 0;
    virtual void OnAchievementUnlocked() = 0;

protected:
    ~IAchievementStory() = default;
};
