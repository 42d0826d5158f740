#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Game/Plot/PlotAction.h"

// The story's private state and tables, as the tests reach them (CPlot names it its friend).
struct SPlotProbe
{
    // The lesson and trade flags by their save names without "Taught" or "Traded".
    static bool& Lesson(CPlot& plot, const std::string& name)
    {
#define GALDMERE_PROBE_LESSON(Name, Restored) \
    if (name == #Name)                        \
        return plot._taught##Name;
        GALDMERE_PLOT_LESSONS(GALDMERE_PROBE_LESSON)
#undef GALDMERE_PROBE_LESSON
        ADD_FAILURE() << "no lesson " << name;
        static bool none = false;
        return none;
    }

    static bool& Trade(CPlot& plot, const std::string& name)
    {
#define GALDMERE_PROBE_TRADE(member, Name) \
    if (name == #Name)                     \
        return plot._##member##Traded;
        GALDMERE_PLOT_TRADES(GALDMERE_PROBE_TRADE)
#undef GALDMERE_PROBE_TRADE
        ADD_FAILURE() << "no trade " << name;
        static bool none = false;
        return none;
    }

    // Every table of the story's rows, by name.
    static std::vector<std::pair<std::string, const std::vector<CPlot::SStoryRow>*>> Tables()
    {
        return {
#define GALDMERE_PROBE_TABLE(Name) {#Name, &CPlot::Name()},
            GALDMERE_PLOT_TABLES(GALDMERE_PROBE_TABLE)
#undef GALDMERE_PROBE_TABLE
        };
    }

    // The story's own reactions to a location entered, run without a game manager to find it.
    static bool EnterLocation(CPlot& plot, const std::string& name)
    {
        return plot.RunRows(CPlot::OnEnterLocationRows(), name);
    }
};
