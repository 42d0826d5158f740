/*
 * Holds the GLSL text of one vertex stage and three fragment stages for textured quads: tinted,
 * grey and alpha-tested. The stages meet in v_fragmentColor and v_texCoord, so a varying renamed
 * in one must be renamed in all. The grey stage takes only the alpha of the vertex colour and
 * ignores its rgb.
 */
#include "Renderer/Shaders.h"

namespace cocos2d {

// GLSL 1.10 / GLSL ES 1.00: precision qualifiers only where GL ES wants them.
#define GDM_PRECISION "#ifdef GL_ES\nprecision mediump float;\n#endif\n"

// The \n at each line's end matters: preprocessor lines such as #ifdef must stand on lines of
// their own.
const char* const shaderPositionTextureColorNoMvpVert =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "uniform mat4 u_projection;\n"
    "#ifdef GL_ES\n"
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "#else\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "#endif\n"
    "void main()\n"
    "{\n"
    "    gl_Position = u_projection * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";

// The precision block comes first because GL ES fragment stages have no default float precision.
const char* const shaderPositionTextureColorFrag =
    GDM_PRECISION
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
    "}\n";

// Rec. 601 luma weights.
const char* const shaderPositionTextureGrayscaleFrag =
    GDM_PRECISION
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    vec4 color = texture2D(u_texture, v_texCoord);\n"
    "    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));\n"
    "    gl_FragColor = vec4(grey, grey, grey, color.a * v_fragmentColor.a);\n"
    "}\n";

const char* const shaderPositionTextureAlphaTestFrag =
    GDM_PRECISION
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "uniform float u_alphaValue;\n"
    "void main()\n"
    "{\n"
    "    vec4 color = texture2D(u_texture, v_texCoord);\n"
    "    if (color.a <= u_alphaValue)\n"
    "        discard;\n"
    "    gl_FragColor = color * v_fragmentColor;\n"
    "}\n";

#undef GDM_PRECISION

} // namespace cocos2d
