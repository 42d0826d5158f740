#pragma once

#include <string>
#include <unordered_map>

namespace cocos2d {

class GLProgram;

// The programs by name, with the engine's own made on first access (see the
// SHADER_NAME_* constants of GLProgram).
class GLProgramCache
{
public:
    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgram* getGLProgram(const std::string& key) const;
    void addGLProgram(GLProgram* program, const std::string& key);

private:
    GLProgramCache();
    ~GLProgramCache();
    void loadDefaultGLPrograms();

    std::unordered_map<std::string, GLProgram*> _programs;
};

} // namespace cocos2d
