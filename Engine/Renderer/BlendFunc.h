#pragma once

namespace cocos2d {

// How a drawn fragment is combined with what is already there: the GL source
// and destination factors. Values are GL's own enumerants, so that callers
// may also pass GL_ONE and the like from Renderer/GLHeaders.h.
struct BlendFunc
{
    unsigned int src;
    unsigned int dst;

    bool operator==(const BlendFunc& other) const { return src == other.src && dst == other.dst; }
    bool operator!=(const BlendFunc& other) const { return !(*this == other); }

    // Opaque: the source replaces the destination.
    static const BlendFunc DISABLE;
    // Colours already multiplied by their alpha.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // Straight alpha, as textures are kept here.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // Adds the source to the destination, weighted by the source's alpha.
    static const BlendFunc ADDITIVE;
};

} // namespace cocos2d
