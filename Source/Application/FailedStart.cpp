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

void ReportFailedStart(const std::string& sentence)
{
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
        std::string shown = log;
        for (char& c : shown)
        {
            c = c == '/' ? '\\' : c;
        }
        text += "\n\nThe program's lines are in " + shown;
    }
    // The game's window, black, would stand behind the box with nothing to show.
    if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView())
    {
        view->end();
    }
    MessageBoxW(nullptr, NarrowToWide(text, CP_UTF8).c_str(), L"Galdmere", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
#endif
}
