#ifdef _WIN32

#include <windows.h>

#include "Application/AppDelegate.h"
#include "Platform/Windows/WindowsArguments.h"
#include "cocos2d.h"

// The GUI entry of the Windows program: the same start-up as the other platforms' main, from the
// wide command-line text.
int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previousInstance*/, LPWSTR commandLine, int /*showCommand*/)
{
    int argc = 0;
    char** argv = BuildArgumentVector(commandLine, &argc);
    // A vector that could not be built still gives the start-up its terminating null entry.
    char* none[] = {nullptr};
    AppDelegate app(argc, argv != nullptr ? argv : none);
    // The delegate parsed the options at once and kept nothing of the vector.
    FreeArgumentVector(argv, argc);
    return cocos2d::Application::getInstance()->run();
}

#endif
