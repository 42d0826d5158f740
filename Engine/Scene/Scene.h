#pragma once

#include "Scene/Node.h"

namespace cocos2d {

// The root of a drawn tree: covers the window in design coordinates.
class Scene : public Node
{
public:
    static Scene* create();
    bool init() override;

    Scene();
    ~Scene() override;
};

} // namespace cocos2d
