#include "Renderer/Renderer.h"

namespace cocos2d {

Renderer::~Renderer() {}

void Renderer::beginFrame() {}

void Renderer::endFrame() {}

} // namespace cocos2d
