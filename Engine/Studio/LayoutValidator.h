#pragma once

#include <string>
#include <vector>

namespace cocos2d {

// Checks a layout file against what the code that binds to it relies on:
// it loads (with its instances), holds every required node and its timeline
// every required animation. A required node is a name found anywhere in the
// tree, or a path of names ("Root/Panel") from the layout's root node.
class LayoutValidator
{
public:
    // The problems found, one message each; empty when the layout is sound.
    static std::vector<std::string> validate(const std::string& filename, const std::vector<std::string>& requiredNodes,
                                             const std::vector<std::string>& requiredAnimations);
};

} // namespace cocos2d
