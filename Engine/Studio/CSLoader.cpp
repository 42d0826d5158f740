/*
 * Turns layout files into node trees and timelines, keeping each parsed document in a process-wide
 * cache. createNode and createTimeline fetch the document through load and pass it to
 * LayoutReader. When the reader meets an instance it calls back into loadInstance, which loads the
 * named file and enters buildChecked again, so nested layouts recurse through these two functions.
 * The cache, the build stack and the last error are shared statics without a lock, so calls must
 * come from one thread.
 */
#include "Studio/CSLoader.h"

#include "Platform/FileUtils.h"
#include "Scene/Node.h"
#include "Studio/ActionTimeline.h"
#include "Studio/LayoutReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace cocos2d {

namespace timeline = cocostudio::timeline;

namespace {

// Instances nested deeper than this are taken for a loop the name check missed.
constexpr size_t kMaxInstanceDepth = 16;

// The game's largest layout is a few tens of kilobytes.
const FileUtils::Kind kLayoutFile = {"layout", 16u * 1024u * 1024u};

// The outcome of one read. Found but not valid means the file is there but could not be read or
// failed its checks; createTimeline relies on that difference.
struct LoadedLayout
{
    bool found = false;
    bool valid = false;
    std::string error;
    nlohmann::json document;
};

std::map<std::string, std::shared_ptr<const LoadedLayout>>& cache()
{
    static std::map<std::string, std::shared_ptr<const LoadedLayout>> loaded;
    return loaded;
}

std::string& lastError()
{
    static std::string message;
    return message;
}

// The files being built, outermost first, to catch a layout that instances itself.
std::vector<std::string>& buildStack()
{
    static std::vector<std::string> stack;
    return stack;
}

// Never returns null; callers test valid. A file that exists but fails is cached with its error,
// so a corrected one is read only after purgeCache.
std::shared_ptr<const LoadedLayout> load(const std::string& filename)
{
    auto found = cache().find(filename);
    if (found != cache().end())
    {
        return found->second;
    }
    auto loaded = std::make_shared<LoadedLayout>();
    FileUtils* files = FileUtils::getInstance();
    if (!filename.empty() && files->isFileExist(filename))
    {
        loaded->found = true;
        std::string fault;
        const std::string text = files->getStringFromFile(filename, kLayoutFile, &fault);
        if (fault.empty())
            loaded->valid = LayoutReader::parse(text, filename, &loaded->document, &loaded->error);
        else
            loaded->error = filename + ": the layout file is not read (" + fault + ")";
    }
    else
    {
        // Not kept: the file may be found once the search paths are set (a layout asked for before
        // the game's resource root was known stayed missing for the whole process).
        loaded->error = filename + ": no such layout file in " + files->describeSearchPaths();
        return loaded;
    }
    // Callers hold the shared pointer while they build, so the document outlives a purgeCache in
    // between.
    cache()[filename] = loaded;
    return loaded;
}

// An empty message clears the last error and prints nothing.
void report(const std::string& message)
{
    lastError() = message;
    if (!message.empty())
    {
        std::fprintf(stderr, "Layout: %s\n", message.c_str());
    }
}

// Declared ahead because it and loadInstance call each other.
Node* buildChecked(const nlohmann::json& document, const std::string& fileName, std::string* error);

Node* loadInstance(const std::string& fileName, std::string* error)
{
    const std::vector<std::string>& stack = buildStack();
    // If A instances B and B instances A, the stack holds A and B when A is asked for again, and
    // it is refused. Two instances of one file side by side are fine, as the first is popped
    // before the second loads.
    if (std::find(stack.begin(), stack.end(), fileName) != stack.end() || stack.size() >= kMaxInstanceDepth)
    {
        *error = fileName + ": the layout instances itself";
        return nullptr;
    }
    std::shared_ptr<const LoadedLayout> loaded = load(fileName);
    if (!loaded->valid)
    {
        *error = loaded->error;
        return nullptr;
    }
    Node* node = buildChecked(loaded->document, fileName, error);
    if (node != nullptr)
    {
        timeline::ActionTimeline* timeline = LayoutReader::buildTimeline(loaded->document);
        // A layout without tracks has nothing to animate, so it gets no action.
        if (timeline != nullptr && !timeline->getTimelines().empty())
        {
            node->runAction(timeline);
            // Comes after runAction, which gives the timeline its target; before that the tracks
            // have no nodes to apply frame 0 to.
            timeline->gotoFrameAndPause(0);
        }
    }
    return node;
}

Node* buildChecked(const nlohmann::json& document, const std::string& fileName, std::string* error)
{
    // The name must stay on the stack for the whole build, because the instances inside are
    // checked against it.
    buildStack().push_back(fileName);
    Node* node = LayoutReader::buildNode(document, fileName, loadInstance, error);
    buildStack().pop_back();
    return node;
}

} // namespace

CSLoader* CSLoader::getInstance()
{
    static CSLoader instance;
    return &instance;
}

Node* CSLoader::createNode(const std::string& filename)
{
    std::shared_ptr<const LoadedLayout> loaded = load(filename);
    if (!loaded->valid)
    {
        report(loaded->error);
        return nullptr;
    }
    std::string error;
    Node* node = buildChecked(loaded->document, filename, &error);
    report(node != nullptr ? std::string() : error);
    return node;
}

cocostudio::timeline::ActionTimeline* CSLoader::createTimeline(const std::string& filename)
{
    std::shared_ptr<const LoadedLayout> loaded = load(filename);
    if (!loaded->found)
    {
        // Widgets ask for the timelines of layouts that have none on purpose: not an error.
        lastError().clear();
        return nullptr;
    }
    if (!loaded->valid)
    {
        report(loaded->error);
        return nullptr;
    }
    lastError().clear();
    return LayoutReader::buildTimeline(loaded->document);
}

Node* CSLoader::createNodeFromText(const std::string& text, const std::string& fileName, std::string* error)
{
    nlohmann::json document;
    std::string message;
    Node* node = nullptr;
    // This document is not cached, and the last error is left alone: the message goes only to the
    // caller, who may pass null for it.
    if (LayoutReader::parse(text, fileName, &document, &message))
    {
        node = buildChecked(document, fileName, &message);
    }
    if (error != nullptr)
    {
        *error = node != nullptr ? std::string() : message;
    }
    return node;
}

const std::string& CSLoader::getLastError()
{
    return lastError();
}

void CSLoader::purgeCache()
{
    cache().clear();
}

void CSLoader::setTextResolver(const std::function<std::string(const std::string& text)>& resolver)
{
    LayoutReader::setTextResolver(resolver);
}

} // namespace cocos2d
