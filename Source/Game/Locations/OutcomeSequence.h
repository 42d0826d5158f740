#pragma once

#include <string>

// One pending "sequence" of a location's outcome: the path of its list, the step read last and the
// number of steps. Pending sequences form a list from the outermost to the innermost.
struct SOutcomeSequence
{
    std::string Path;
    int Index = 0;
    unsigned int Length = 0;
    SOutcomeSequence* Next = nullptr;
};
