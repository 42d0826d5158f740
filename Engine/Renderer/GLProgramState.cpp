/*
 * Stores uniform values by name beside a program and sends them to GL when something is drawn. The
 * setters touch only the stored values, the version and the redraw mark, so they work without a GL
 * context; apply does all the GL work and looks the names up afresh. A state comes from create, or
 * from the shared map, which gives the same object for the same program until purgeSharedStates.
 * apply needs the program that create puts in.
 */
#include "Renderer/GLProgramState.h"

#include "Base/Macros.h"
#include "Base/Redraw.h"
#include "Renderer/GLHeaders.h"
#include "Renderer/GLProgram.h"
#include "Renderer/Texture2D.h"

#include <new>
#include <unordered_map>

namespace cocos2d {

namespace {
// The shared state of each program; both are retained here. Never destroyed, so that nodes
// released during the process's exit still find it.
std::unordered_map<GLProgram*, GLProgramState*>& sharedStates()
{
    static auto* states = new std::unordered_map<GLProgram*, GLProgramState*>();
    return *states;
}
} // namespace

GLProgramState::GLProgramState() : _program(nullptr), _version(0) {}

GLProgramState::~GLProgramState()
{
    for (SUniform& uniform : _uniforms)
    {
        CC_SAFE_RELEASE(uniform.texture);
    }
    CC_SAFE_RELEASE(_program);
}

GLProgramState* GLProgramState::create(GLProgram* program)
{
    if (program == nullptr)
    {
        return nullptr;
    }
    GLProgramState* state = new (std::nothrow) GLProgramState();
    if (state == nullptr)
    {
        return nullptr;
    }
    program->retain();
    state->_program = program;
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program)
{
    if (program == nullptr)
    {
        return nullptr;
    }
    auto& states = sharedStates();
    auto found = states.find(program);
    if (found != states.end())
    {
        return found->second;
    }
    GLProgramState* state = create(program);
    if (state != nullptr)
    {
        // The map's own reference to the key, besides the one the state holds: the program's
        // address cannot pass to another program while the entry stands.
        program->retain();
        state->retain();
        states[program] = state;
    }
    return state;
}

void GLProgramState::purgeSharedStates()
{
    auto& states = sharedStates();
    for (auto& entry : states)
    {
        entry.second->release();
        entry.first->release();
    }
    states.clear();
}

GLProgramState::SUniform& GLProgramState::uniformNamed(const std::string& name)
{
    for (SUniform& uniform : _uniforms)
    {
        if (uniform.name == name)
        {
            return uniform;
        }
    }
    // A new name starts at 0 without a texture. push_back may move the elements, so a reference
    // returned earlier is no longer valid after this.
    _uniforms.push_back(SUniform{name, 0.0f, nullptr});
    return _uniforms.back();
}

void GLProgramState::setUniformFloat(const std::string& name, float value)
{
    SUniform& uniform = uniformNamed(name);
    if (uniform.value != value)
    {
        uniform.value = value;
        ++_version;
        Redraw::mark();
    }
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture)
{
    SUniform& uniform = uniformNamed(name);
    // Retained first, so that setting the texture already stored cannot free it in between.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(uniform.texture);
    uniform.texture = texture;
    ++_version;
    Redraw::mark();
}

float GLProgramState::getUniformFloat(const std::string& name, float fallback) const
{
    for (const SUniform& uniform : _uniforms)
    {
        if (uniform.name == name)
        {
            return uniform.value;
        }
    }
    return fallback;
}

bool GLProgramState::apply()
{
    GLuint program = _program->getProgram();
    if (program == 0)
    {
        return false;
    }
    glUseProgram(program);
    GLint nextUnit = 1;
    for (SUniform& uniform : _uniforms)
    {
        // A uniform the linked program does not use has location -1; it is skipped and takes no
        // texture unit.
        GLint location = glGetUniformLocation(program, uniform.name.c_str());
        if (location < 0)
        {
            continue;
        }
        if (uniform.texture == nullptr)
        {
            glUniform1f(location, uniform.value);
            continue;
        }
        // Textures set for u_a, the main sampler and u_b, in that order, get units 1, 0 and 2.
        // Unit 0 already holds the drawn texture, so only the main sampler's name replaces it.
        GLint unit = uniform.name == GLProgram::UNIFORM_NAME_SAMPLER0 ? 0 : nextUnit++;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, uniform.texture->getName());
        glUniform1i(location, unit);
    }
    // Code that binds a texture after this expects unit 0 to be the active one.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

} // namespace cocos2d
