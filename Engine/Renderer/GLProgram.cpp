/*
 * Keeps shader sources and attribute bindings, and builds the GL program from them on demand.
 * Creation only stores the sources; getProgram, which use and getUniformLocation go through,
 * compiles and links at the first need and again after the context has changed. link drops the
 * built program and rebuilds at once if a context is current. _program counts only while
 * _generation matches GLContext's, and _failed keeps broken sources from being compiled again at
 * every use.
 */
#include "Renderer/GLProgram.h"

#include "Renderer/GLContext.h"
#include "Renderer/GLHeaders.h"

#include <cstdio>
#include <new>

namespace cocos2d {

const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_GRAYSCALE = "ShaderPositionTextureGrayscale";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV = "ShaderPositionTextureAlphaTest_NoMV";
// Shaders must declare their inputs under exactly these names for the default layout and
// updateUniforms to find them.
const char* const GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* const GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* const GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
const char* const GLProgram::UNIFORM_NAME_PROJECTION = "u_projection";
const char* const GLProgram::UNIFORM_NAME_SAMPLER0 = "u_texture";

namespace {

// A compiled shader, or 0 with the compiler's log printed.
GLuint compileShader(GLenum type, const std::string& source)
{
    GLuint shader = glCreateShader(type);
    const GLchar* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE)
    {
        return shader;
    }
    // Zeroed, so it prints as an empty string if GL writes no log.
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
    std::printf("GLProgram: %s shader does not compile: %s\n", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                log);
    glDeleteShader(shader);
    return 0;
}

} // namespace

GLProgram::GLProgram()
    : _program(0), _generation(0), _failed(false), _projectionLocation(-1), _sampler0Location(-1)
{
}

GLProgram::~GLProgram()
{
    releaseProgram();
}

GLProgram* GLProgram::createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray)
{
    GLProgram* program = new (std::nothrow) GLProgram();
    // Fails only on a null source or a failed allocation. A shader that does not compile shows up
    // later, in build.
    if (program != nullptr && program->initWithByteArrays(vShaderByteArray, fShaderByteArray))
    {
        // The program is usable as soon as it is made: attributes are bound
        // by the caller before the link they ask for, or by default here.
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

bool GLProgram::initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray)
{
    if (vShaderByteArray == nullptr || fShaderByteArray == nullptr)
    {
        return false;
    }
    // The old program belongs to the old sources, so it goes before they are replaced.
    releaseProgram();
    _vertexSource = vShaderByteArray;
    _fragmentSource = fShaderByteArray;
    _attributes.clear();
    _failed = false;
    return true;
}

void GLProgram::bindAttribLocation(const std::string& attributeName, unsigned int index)
{
    // A name given twice keeps one entry with the newer index.
    for (auto& attribute : _attributes)
    {
        if (attribute.first == attributeName)
        {
            attribute.second = index;
            return;
        }
    }
    _attributes.emplace_back(attributeName, index);
    if (_program != 0 && _generation == GLContext::generation())
    {
        // GL applies a binding only at the next link, so the built program keeps its present
        // layout until then.
        glBindAttribLocation(_program, index, attributeName.c_str());
    }
}

bool GLProgram::link()
{
    // A program that was built already is built again with the new bindings.
    releaseProgram();
    _failed = false;
    if (!GLContext::isCurrent())
    {
        // Without a context, true means only that the build is put off until getProgram finds one.
        return true;
    }
    return build();
}

void GLProgram::updateUniforms()
{
    if (_program == 0)
    {
        return;
    }
    _projectionLocation = glGetUniformLocation(_program, UNIFORM_NAME_PROJECTION);
    _sampler0Location = glGetUniformLocation(_program, UNIFORM_NAME_SAMPLER0);
    // glUniform1i writes to the program in use, so this one must be made current first; it stays
    // in use afterwards.
    glUseProgram(_program);
    // Location 0 is valid; -1 means the linked program has no such active uniform.
    if (_sampler0Location >= 0)
    {
        // The value is a texture unit, so the sampler reads whatever is bound to unit 0.
        glUniform1i(_sampler0Location, 0);
    }
}

void GLProgram::use()
{
    GLuint program = getProgram();
    // With no program to offer, the one used before stays in use.
    if (program != 0)
    {
        glUseProgram(program);
    }
}

unsigned int GLProgram::getProgram()
{
    if (!GLContext::isCurrent())
    {
        return 0;
    }
    if (_generation != GLContext::generation())
    {
        // Names of an earlier context are gone with it.
        _program = 0;
        // A failure under the old context does not count in the new one, so the sources get
        // another try.
        _failed = false;
        _generation = GLContext::generation();
    }
    if (_program == 0 && !_failed)
    {
        // The result can be ignored: after a failure _program is still 0, which tells the caller.
        build();
    }
    return _program;
}

int GLProgram::getUniformLocation(const std::string& name)
{
    GLuint program = getProgram();
    return program != 0 ? glGetUniformLocation(program, name.c_str()) : -1;
}

bool GLProgram::build()
{
    // Set before compiling so that a failure is remembered for this context. Otherwise, after a
    // failed link, getProgram could see an older generation, clear _failed and compile again.
    _generation = GLContext::generation();
    GLuint vertex = compileShader(GL_VERTEX_SHADER, _vertexSource);
    // Skipped when the vertex shader failed, so a fragment of 0 stands for either failure.
    GLuint fragment = vertex != 0 ? compileShader(GL_FRAGMENT_SHADER, _fragmentSource) : 0;
    if (fragment == 0)
    {
        if (vertex != 0)
        {
            glDeleteShader(vertex);
        }
        _failed = true;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // One explicit binding switches the whole default layout off: binding only a_position leaves
    // the colour and texture coordinate locations to GL.
    if (_attributes.empty())
    {
        // Programs made without explicit bindings get the engine's layout.
        glBindAttribLocation(program, VERTEX_ATTRIB_POSITION, ATTRIBUTE_NAME_POSITION);
        glBindAttribLocation(program, VERTEX_ATTRIB_COLOR, ATTRIBUTE_NAME_COLOR);
        glBindAttribLocation(program, VERTEX_ATTRIB_TEX_COORD, ATTRIBUTE_NAME_TEX_COORD);
    }
    for (const auto& attribute : _attributes)
    {
        glBindAttribLocation(program, attribute.second, attribute.first.c_str());
    }
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status != GL_TRUE)
    {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
        std::printf("GLProgram: program does not link: %s\n", log);
        glDeleteProgram(program);
        _failed = true;
        return false;
    }
    // Stored only after a successful link, and before updateUniforms, which reads it.
    _program = program;
    updateUniforms();
    return true;
}

void GLProgram::releaseProgram()
{
    // A name from an earlier context is forgotten without deleting it, since the same number may
    // belong to another program in the current one.
    if (_program != 0 && GLContext::isCurrent() && _generation == GLContext::generation())
    {
        glDeleteProgram(_program);
    }
    _program = 0;
}

} // namespace cocos2d
