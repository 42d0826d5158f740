#include <gtest/gtest.h>

#include <map>

#include "Game/Plot/PlotAction.h"
#include "Support/PlotProbe.h"

namespace Story
{
namespace
{
// A row acts on its steps; one whose scene moves the story on also brings it to the next step.
int LastStepReached(const CPlot::SStoryRow& row)
{
    for (const CPlot::SAction& action : row.scene)
        if (action.MovesStepOn())
            return row.lastStep + 1;
    return row.lastStep;
}
} // namespace

TEST(ChapterSteps, EveryTableStaysWithinItsChaptersLastStepAndSomeRowReachesIt)
{
    std::map<int, int> reached;
    for (const auto& [name, rows] : SPlotProbe::Tables())
        for (const CPlot::SStoryRow& row : *rows)
        {
            // Rows of any chapter or any step belong to places that only one chapter opens.
            if (row.chapter == CPlot::AnyValue || row.firstStep == CPlot::AnyValue)
                continue;
            const int last = CPlot::GetLastStep(row.chapter);
            const std::string where =
                name + ": chapter " + std::to_string(row.chapter) + ", steps " + std::to_string(row.firstStep) + "-" +
                std::to_string(row.lastStep) + " (the chapter's last step is " + std::to_string(last) + ")";
            EXPECT_NE(last, CPlot::AnyValue) << where;
            EXPECT_LE(0, row.firstStep) << where;
            EXPECT_LE(row.firstStep, row.lastStep) << where;
            EXPECT_LE(LastStepReached(row), last) << where;
            reached[row.chapter] = std::max(reached[row.chapter], LastStepReached(row));
        }
    for (int chapter = CPlot::TutorialChapter; chapter <= CPlot::LastStoryChapter + 1; ++chapter)
        EXPECT_EQ(reached[chapter], CPlot::GetLastStep(chapter))
            << "chapter " << chapter << " states a last step that no row of the story brings it to";
    for (int chapter : {CPlot::AnyValue, CPlot::LastStoryChapter + 2})
        EXPECT_EQ(CPlot::GetLastStep(chapter), CPlot::AnyValue) << chapter;
}

} // namespace Story
