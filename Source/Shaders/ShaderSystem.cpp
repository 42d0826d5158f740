/*
 * Builds three GL programs and hands them out through static getters. The first GetInstance call
 * creates the object and runs Init, which fills the static pointers; until then the getters return
 * null, so GetInstance must come first, with a GL context current. The default program comes from
 * the engine's cache, while the other two pair the engine's vertex source with a different
 * fragment source.
 */
#include "Shaders/ShaderSystem.h"

#include "Renderer/GLProgram.h"
#include "Renderer/GLProgramCache.h"
#include "Renderer/Shaders.h"

using cocos2d::GLProgram;

// Ten samples lie on the line through the fragment and the centre, up to 0.08 in texture
// coordinates to either side; the division by 11 counts the fragment's own colour too. At a
// distance of 0.4 with u_time 0.25 the blend is 0.4 * 0.25 * 5 = 0.5 and the alpha is 1 - 0.8 *
// 0.25 = 0.8.
const char* const gdmShaderRadialBlur =
    "#ifdef GL_ES\n"
    "precision mediump float;\n"
    "#endif\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "uniform float u_time;\n"
    "const float sampleDistance = 1.0;\n"
    "const float sampleStrength = 5.0;\n"
    "void main()\n"
    "{\n"
    "    float samples[10];\n"
    "    samples[0] = -0.08;\n"
    "    samples[1] = -0.05;\n"
    "    samples[2] = -0.03;\n"
    "    samples[3] = -0.02;\n"
    "    samples[4] = -0.01;\n"
    "    samples[5] = 0.01;\n"
    "    samples[6] = 0.02;\n"
    "    samples[7] = 0.03;\n"
    "    samples[8] = 0.05;\n"
    "    samples[9] = 0.08;\n"
    "    vec2 dir = vec2(0.5, 0.5) - v_texCoord;\n"
    "    float dist = length(dir);\n"
    // At the very centre there is no direction: the samples all fall on the fragment itself.
    "    if (dist > 0.0)\n"
    "        dir = dir / dist;\n"
    "    vec4 color = texture2D(u_texture, v_texCoord);\n"
    "    vec4 sum = color;\n"
    "    for (int i = 0; i < 10; i++)\n"
    "        sum += texture2D(u_texture, v_texCoord + dir * samples[i] * sampleDistance);\n"
    "    sum = sum / 11.0;\n"
    "    float t = clamp(dist * u_time * sampleStrength, 0.0, 1.0);\n"
    "    gl_FragColor = vec4(mix(color, sum, t).rgb, 1.0 - 0.8 * u_time);\n"
    "}\n";

CShaderSystem* CShaderSystem::_instance = nullptr;
GLProgram* CShaderSystem::_shaderDefault = nullptr;
GLProgram* CShaderSystem::_shaderGrayscale = nullptr;
GLProgram* CShaderSystem::_shaderRadialBlur = nullptr;

CShaderSystem::CShaderSystem() {}

CShaderSystem::~CShaderSystem() {}

CShaderSystem* CShaderSystem::GetInstance()
{
    if (_instance == nullptr)
    {
        _instance = new CShaderSystem();
        _instance->Init();
    }
    return _instance;
}

GLProgram* CShaderSystem::GetDefault()
{
    return _shaderDefault;
}

GLProgram* CShaderSystem::GetGrayscale()
{
    return _shaderGrayscale;
}

GLProgram* CShaderSystem::GetRadialBlur()
{
    return _shaderRadialBlur;
}

void CShaderSystem::Init()
{
    _shaderDefault =
        cocos2d::GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    // The cache hands out a borrowed pointer; this reference keeps the program alive even if the
    // cache lets go of it.
    _shaderDefault->retain();

    _shaderGrayscale = GLProgram::createWithByteArrays(cocos2d::shaderPositionTextureColorNoMvpVert,
                                                       cocos2d::shaderPositionTextureGrayscaleFrag);
    _shaderGrayscale->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    _shaderGrayscale->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
    _shaderGrayscale->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
    // Attribute bindings take effect only at a link, so this follows them; uniform locations are
    // looked up afterwards because a link may change them.
    _shaderGrayscale->link();
    _shaderGrayscale->updateUniforms();
    // A created program is autoreleased: without this reference the static pointer would dangle
    // once the pool drains.
    _shaderGrayscale->retain();

    // The blur reads no vertex colour.
    _shaderRadialBlur = GLProgram::createWithByteArrays(cocos2d::shaderPositionTextureColorNoMvpVert,
                                                        gdmShaderRadialBlur);
    _shaderRadialBlur->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    _shaderRadialBlur->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
    _shaderRadialBlur->link();
    _shaderRadialBlur->updateUniforms();
    _shaderRadialBlur->retain();
}
