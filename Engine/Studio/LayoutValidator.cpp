/*
 * Builds the layout once inside an autorelease pool of its own, then looks for each required node
 * and animation in the result and turns every miss into a message. A layout that fails to load
 * ends the check with the loader's message alone. Both exits pop the pool pushed at the start, so
 * the pushes and pops stay paired.
 */
#include "Studio/LayoutValidator.h"

#include "Base/AutoreleasePool.h"
#include "Base/PoolManager.h"
#include "Scene/Node.h"
#include "Studio/ActionTimeline.h"
#include "Studio/CSLoader.h"

#include <deque>

namespace cocos2d {

namespace {

// Searches level by level with a queue, the root itself included.
bool hasNamedNode(Node* root, const std::string& name)
{
    std::deque<Node*> queue;
    queue.push_back(root);
    while (!queue.empty())
    {
        Node* node = queue.front();
        queue.pop_front();
        if (node->getName() == name)
        {
            return true;
        }
        for (Node* child : node->getChildren())
        {
            queue.push_back(child);
        }
    }
    return false;
}

// Takes the path one name at a time, each looked up from the node the one before it gave. The
// first name is sought below the root, so the root's own name is no part of the path.
bool hasPath(Node* root, const std::string& path)
{
    Node* node = root;
    size_t begin = 0;
    while (node != nullptr && begin <= path.size())
    {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
        {
            end = path.size();
        }
        node = node->getChildByName(path.substr(begin, end - begin));
        // For "Root/Panel" begin goes 0, 5, 11; 11 is past the length of 10, which ends the walk
        // after the last name.
        begin = end + 1;
    }
    return node != nullptr;
}

} // namespace

std::vector<std::string> LayoutValidator::validate(const std::string& filename,
                                                   const std::vector<std::string>& requiredNodes,
                                                   const std::vector<std::string>& requiredAnimations)
{
    std::vector<std::string> problems;
    // The nodes built for the check are freed here, not at the end of some later frame.
    PoolManager::getInstance()->push();
    Node* root = CSLoader::createNode(filename);
    if (root == nullptr)
    {
        problems.push_back(CSLoader::getLastError());
        PoolManager::getInstance()->pop();
        return problems;
    }
    for (const std::string& name : requiredNodes)
    {
        bool found = name.find('/') == std::string::npos ? hasNamedNode(root, name) : hasPath(root, name);
        if (!found)
        {
            problems.push_back(filename + ": the node \"" + name + "\" is missing");
        }
    }
    cocostudio::timeline::ActionTimeline* timeline = CSLoader::createTimeline(filename);
    for (const std::string& animation : requiredAnimations)
    {
        // Without a timeline every required animation counts as missing.
        if (timeline == nullptr || !timeline->IsAnimationInfoExists(animation))
        {
            problems.push_back(filename + ": the animation \"" + animation + "\" is missing");
        }
    }
    PoolManager::getInstance()->pop();
    return problems;
}

} // namespace cocos2d
