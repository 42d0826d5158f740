/*
 * Defines the ready-made blends, source factor first.
 */
#include "Renderer/BlendFunc.h"

#include "Renderer/GLHeaders.h"

namespace cocos2d {

const BlendFunc BlendFunc::DISABLE = {GL_ONE, GL_ZERO};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
// Source alpha 0.25 gives a quarter source and three quarters destination.
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE = {GL_SRC_ALPHA, GL_ONE};

} // namespace cocos2d
