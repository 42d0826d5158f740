#pragma once

#include <string>

namespace cocostudio {
namespace timeline {

// A named animation of a timeline: the frames from start to end, both included.
struct AnimationInfo
{
    AnimationInfo() : startIndex(0), endIndex(0) {}
    AnimationInfo(const std::string& otherName, int otherStartIndex, int otherEndIndex)
        : name(otherName), startIndex(otherStartIndex), endIndex(otherEndIndex)
    {
    }

    std::string name;
    int startIndex;
    int endIndex;
};

} // namespace timeline
} // namespace cocostudio
