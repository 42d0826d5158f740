/*
 * Keeps programs by name in a single shared map and fills it with the engine's three programs on
 * first access. Those three share one vertex source and differ in their fragment source. The map
 * owns a reference to every program in it, taken on adding and given back on replacement or
 * destruction, so getGLProgram returns a borrowed pointer that a caller must retain to keep.
 */
#include "Renderer/GLProgramCache.h"

#include "Renderer/GLProgram.h"
#include "Renderer/Shaders.h"

namespace cocos2d {

namespace {
GLProgramCache* s_programCache = nullptr;
}

GLProgramCache* GLProgramCache::getInstance()
{
    if (s_programCache == nullptr)
    {
        s_programCache = new GLProgramCache();
        s_programCache->loadDefaultGLPrograms();
    }
    return s_programCache;
}

void GLProgramCache::destroyInstance()
{
    delete s_programCache;
    // With the pointer cleared, a later getInstance builds a new cache and loads the defaults
    // again.
    s_programCache = nullptr;
}

GLProgramCache::GLProgramCache() {}

GLProgramCache::~GLProgramCache()
{
    for (auto& entry : _programs)
    {
        entry.second->release();
    }
}

void GLProgramCache::loadDefaultGLPrograms()
{
    struct SDefault
    {
        const char* key;
        const char* fragment;
    };
    static const SDefault defaults[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, shaderPositionTextureColorFrag},
        {GLProgram::SHADER_NAME_POSITION_GRAYSCALE, shaderPositionTextureGrayscaleFrag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV, shaderPositionTextureAlphaTestFrag},
    };
    for (const SDefault& entry : defaults)
    {
        GLProgram* program = GLProgram::createWithByteArrays(shaderPositionTextureColorNoMvpVert, entry.fragment);
        // GL reads these bindings when it links, so they must come before link. The renderer's
        // vertex pointers rely on the same fixed locations.
        program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
        program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
        program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
        program->link();
        program->updateUniforms();
        addGLProgram(program, entry.key);
    }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const
{
    auto found = _programs.find(key);
    return found != _programs.end() ? found->second : nullptr;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key)
{
    if (program == nullptr)
    {
        return;
    }
    // Retained before the old entry is released, so adding the program already stored under this
    // key cannot free it.
    program->retain();
    auto found = _programs.find(key);
    if (found != _programs.end())
    {
        found->second->release();
        found->second = program;
        return;
    }
    _programs[key] = program;
}

} // namespace cocos2d
