#pragma once

namespace cocos2d
{
class GLProgram;
}

// The three programs the interface draws with besides the engine's own use:
// the default sprite program, grey-scale for disabled controls, and the
// radial blur that fades out the old location background. Built once, on
// the first GetInstance, and kept for the whole run.
class CShaderSystem
{
public:
    static CShaderSystem* GetInstance();

    static cocos2d::GLProgram* GetDefault();
    static cocos2d::GLProgram* GetGrayscale();
    static cocos2d::GLProgram* GetRadialBlur();

    // The singleton lives until the process ends.
    ~CShaderSystem();

private:
    CShaderSystem();
    void Init();

    static CShaderSystem* _instance;
    static cocos2d::GLProgram* _shaderDefault;
    static cocos2d::GLProgram* _shaderGrayscale;
    static cocos2d::GLProgram* _shaderRadialBlur;
};

// Fragment source of the radial blur: the texture blurred towards its centre,
// more with the distance from the centre and with "u_time" (seconds since the
// background transition began), and faded out as time goes on.
extern const char* const gdmShaderRadialBlur;
