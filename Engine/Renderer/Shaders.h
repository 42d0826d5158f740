#pragma once

namespace cocos2d {

// The engine's shader sources (GLSL for desktop GL and GL ES 2).
// Vertex: a_position (design coordinates), a_color, a_texCoord; the
// positions are already in world space, so only the projection is applied;
// it passes v_fragmentColor and v_texCoord.
extern const char* const shaderPositionTextureColorNoMvpVert;
// The texture at v_texCoord tinted by v_fragmentColor.
extern const char* const shaderPositionTextureColorFrag;
// The texture's luminance as grey, with the texture's alpha.
extern const char* const shaderPositionTextureGrayscaleFrag;
// As the colour program, but leaves out fragments whose alpha is not above
// u_alphaValue; the clipping mask is drawn with it.
extern const char* const shaderPositionTextureAlphaTestFrag;

} // namespace cocos2d
