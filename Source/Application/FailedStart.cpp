#include "Application/FailedStart.h"

#include <cctype>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>

#include "Application/ProgramLog.h"
#include "Base/Director.h"
#include "Platform/GLView.h"
#include "Platform/Windows/WindowsText.h"
#endif

const char* const InstallAgain = "; the game's folder is incomplete: unpack or install it again";

namespace
{
// The sentence as the player's system writes the paths it names: the program keeps them with "/",
// a Windows player knows them with backslashes, as Explorer shows them.
std::string InPlatformSeparators(std::string text)
{
#ifdef _WIN32
    for (char& c : text)
    {
        c = c == '/' ? '\\' : c;
    }
#endif
    return text;
}
} // namespace

void ReportFailedStart(const std::string& said)
{
    const std::string sentence = InPlatformSeparators(said);
    std::fprintf(stderr, "Galdmere: %s\n", sentence.c_str());
#ifdef _WIN32
    std::string text = sentence;
    if (!text.empty())
    {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    text += ".";
    const std::string log = CProgramLog::GetPath();
    if (!log.empty())
    {
        text += "\n\nThe program's lines are in " + InPlatformSeparators(log);
    }
    // The game's window, black, would stand behind the box with nothing to show.
    if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView())
    {
        view->end();
    }
    MessageBoxW(nullptr, NarrowToWide(text, CP_UTF8).c_str(), L"Galdmere", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
#endif
}
