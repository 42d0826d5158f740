/*
 * Creates a root node that takes its size from the director's window size.
 */
#include "Scene/Scene.h"

#include "Base/Director.h"

namespace cocos2d {

Scene* Scene::create()
{
    Scene* scene = new (std::nothrow) Scene();
    if (scene && scene->init())
    {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

Scene::Scene()
{
    // The position places the lower left corner, while scaling and rotation still pivot about the
    // middle.
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Scene::~Scene() {}

bool Scene::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace cocos2d
