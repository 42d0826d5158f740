#pragma once

#include "Base/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace cocos2d {

// A GL shader program from a vertex and a fragment source. The sources and
// the attribute bindings are kept, and GL compiles and links them when the
// program is first used with a GL context current (again under a new
// context), so programs can be made before a window exists or without one.
class GLProgram : public Ref
{
public:
    // Names under which GLProgramCache keeps the engine's programs.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_GRAYSCALE;
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV;

    // Attribute names in the engine's vertex sources, and their locations.
    static const char* const ATTRIBUTE_NAME_POSITION;
    static const char* const ATTRIBUTE_NAME_COLOR;
    static const char* const ATTRIBUTE_NAME_TEX_COORD;
    enum
    {
        VERTEX_ATTRIB_POSITION = 0,
        VERTEX_ATTRIB_COLOR = 1,
        VERTEX_ATTRIB_TEX_COORD = 2,
    };
    // Uniforms the renderer sets: the projection from design coordinates to
    // the clip space, and the sampler of the drawn texture (unit 0).
    static const char* const UNIFORM_NAME_PROJECTION;
    static const char* const UNIFORM_NAME_SAMPLER0;

    static GLProgram* createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
    bool initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);

    void bindAttribLocation(const std::string& attributeName, unsigned int index);
    // Without a GL context the link is only recorded and happens on first use.
    bool link();
    // Looks up the renderer's uniforms; done by every link.
    void updateUniforms();
    // Makes the program current (compiling it first when needed).
    void use();

    // 0 without a GL context or when the sources do not compile.
    unsigned int getProgram();
    int getUniformLocation(const std::string& name);
    int getProjectionLocation() const { return _projectionLocation; }
    int getSampler0Location() const { return _sampler0Location; }
    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }

    GLProgram();
    ~GLProgram() override;

private:
    bool build();
    void releaseProgram();

    std::string _vertexSource;
    std::string _fragmentSource;
    std::vector<std::pair<std::string, unsigned int>> _attributes;
    unsigned int _program;
    unsigned int _generation;
    // A program that failed once is not compiled again under that context.
    bool _failed;
    int _projectionLocation;
    int _sampler0Location;
};

} // namespace cocos2d
