/*
 * Swaps the picture of a place below the slot's root node, keeping at most one at a time.
 */
#include "GUI/Widgets/PlaceSlot.h"

#include "Platform/FileUtils.h"
#include "Scene/Node.h"
#include "Studio/CSLoader.h"

const char* const CPlaceSlot::PLACE_NODES_FOLDER = "Places/Nodes/";
const char* const CPlaceSlot::DEFAULT_PLACE_NODE = "Places/Nodes/DefaultNode.csb";

CPlaceSlot::CPlaceSlot()
    : CWidget(std::string(), false)
    , _placeNode(nullptr)
{
}

void CPlaceSlot::Set(const std::string& nodeName)
{
    // The old picture goes first, or two would lie on top of each other.
    Clear();
    if (_rootNode == nullptr)
        return;
    std::string file = PLACE_NODES_FOLDER + nodeName + ".csb";
    if (!cocos2d::FileUtils::getInstance()->isFileExist(file))
        file = DEFAULT_PLACE_NODE;
    // A place without any picture, not even the default one, leaves the slot empty.
    _placeNode = cocos2d::CSLoader::createNode(file);
    if (_placeNode != nullptr)
        _rootNode->addChild(_placeNode);
}

void CPlaceSlot::Clear()
{
    if (_placeNode == nullptr)
        return;
    _placeNode->removeFromParentAndCleanup(true);
    // The removal may free the node, so the pointer must not be kept.
    _placeNode = nullptr;
}
