#pragma once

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

// Loads layouts and their timelines by resource name ("Widgets/Foo.csb"),
// through the file search paths. Each file is read and checked once and kept;
// every call builds fresh nodes or a fresh timeline from it. A file that is
// missing or unsound gives null and its message (printed, and kept for
// getLastError). An instanced layout gets its own timeline run on it, shown
// at frame 0.
class CSLoader
{
public:
    static CSLoader* getInstance();

    static Node* createNode(const std::string& filename);
    // Null for a missing or unsound file; an empty timeline for a layout without one.
    static cocostudio::timeline::ActionTimeline* createTimeline(const std::string& filename);

    // The same from a text in hand, named fileName in messages; instances are still read from files.
    static Node* createNodeFromText(const std::string& text, const std::string& fileName, std::string* error);

    // The message of the last failed load, empty after a good one.
    static const std::string& getLastError();
    // Forgets the files read so far, so that changed files are read again.
    static void purgeCache();

    // What a label's written text shows as, for every layout built from now on (the game's text
    // table turns keys into the texts of the language); null shows the text as written.
    static void setTextResolver(const std::function<std::string(const std::string& text)>& resolver);

private:
    CSLoader() {}
};

} // namespace cocos2d
