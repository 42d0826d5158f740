#pragma once

class CPlot;

// INTERIM seam. The story object does not offer GetChapter and OnAchievementUnlocked yet; until it
// does, the achievements reach those two members through this link, which the story's owner
// installs once. When CPlot has them, CAchievementPlotLink::GetChapter(plot) becomes
// plot->GetChapter(), OnAchievementUnlocked(plot) becomes plot->OnAchievementUnlocked(), and this
// class goes away.
class CAchievementPlotLink
{
public:
    using GetChapterFunction = int (*)(CPlot& plot);
    using OnAchievementUnlockedFunction = void (*)(CPlot& plot);

    static void Install(GetChapterFunction getChapter, OnAchievementUnlockedFunction onAchievementUnlocked);

    // The story's chapter; -1 (never the tutorial) while there is no story or no link.
    static int GetChapter(CPlot* plot);
    // Tells the story of an unlock; nothing while there is no story or no link.
    static void OnAchievementUnlocked(CPlot* plot);

private:
    static GetChapterFunction _getChapter;
    static OnAchievementUnlockedFunction _onAchievementUnlocked;
};
