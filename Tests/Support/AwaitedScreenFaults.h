#pragma once

#include <string>
#include <vector>

// The screen faults whose mending is under way on another branch, the one place that lists them.
// While a fault of this table is found, the roads and the window screens pass; any other fault fails
// them. Empty the table as those branches land: then every fault fails.
struct SAwaitedScreenFault
{
    // Who mends it.
    const char* branch;
    // The fault's kind, the start of its node's path, and a text its detail holds ("" for any).
    const char* kind;
    const char* node;
    const char* detail;
};

const std::vector<SAwaitedScreenFault>& AwaitedScreenFaults();

// The entry of the table that a finding, as the bot reports it ("STEP SCREEN: kind: node: detail"),
// belongs to; null when it is a fault of its own.
const SAwaitedScreenFault* FindAwaitedScreenFault(const std::string& finding);
