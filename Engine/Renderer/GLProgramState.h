#pragma once

#include "Base/Ref.h"

#include <string>
#include <vector>

namespace cocos2d {

class GLProgram;
class Texture2D;

// A program together with values for its own uniforms. A node drawn with a
// state gets these values set each time it is drawn.
class GLProgramState : public Ref
{
public:
    static GLProgramState* create(GLProgram* program);
    // One shared state per program, made on first request.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // Forgets the shared states (they are released).
    static void purgeSharedStates();

    GLProgram* getGLProgram() const { return _program; }

    void setUniformFloat(const std::string& name, float value);
    // The texture is bound to a unit of its own; naming the program's main
    // sampler replaces the drawn node's texture.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    // The value last set, or fallback when the uniform was never set.
    float getUniformFloat(const std::string& name, float fallback = 0.0f) const;
    // Grows with every change of a uniform, so that what is drawn with the state is known to change.
    unsigned int getVersion() const { return _version; }

    // Makes the program current and sets every stored uniform; false when the
    // program cannot be used (no context, or it did not compile).
    bool apply();

    GLProgramState();
    ~GLProgramState() override;

private:
    struct SUniform
    {
        std::string name;
        float value;
        Texture2D* texture;
    };
    SUniform& uniformNamed(const std::string& name);

    GLProgram* _program;
    std::vector<SUniform> _uniforms;
    unsigned int _version;
};

} // namespace cocos2d
