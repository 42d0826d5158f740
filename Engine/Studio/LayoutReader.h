#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace cocos2d {
class Node;
}

namespace cocostudio {
namespace timeline {
class ActionTimeline;
}
} // namespace cocostudio

namespace cocos2d {

// Reads our layout format (Engine/Studio/LayoutFormat.md): checks a whole
// document once, then builds node trees and timelines from a checked one.
// Nothing here throws; every problem comes back as one message naming the
// file and the place in it.
class LayoutReader
{
public:
    // Builds the layout of an instanced file; false with a message when it cannot.
    typedef std::function<Node*(const std::string& fileName, std::string* error)> InstanceLoader;

    // Parses and checks a document; false with the message when it is unsound.
    static bool parse(const std::string& text, const std::string& fileName, nlohmann::json* document,
                      std::string* error);

    // The node tree of a checked document; null with a message when an instance fails.
    static Node* buildNode(const nlohmann::json& document, const std::string& fileName,
                           const InstanceLoader& loadInstance, std::string* error);

    // The timeline of a checked document (empty when it has none).
    static cocostudio::timeline::ActionTimeline* buildTimeline(const nlohmann::json& document);

    // Turns a label's text as the layout writes it into the text shown (the game looks its keys up
    // in the text table); none set, the text is shown as written.
    typedef std::function<std::string(const std::string& text)> TextResolver;
    static void setTextResolver(const TextResolver& resolver);
};

} // namespace cocos2d
