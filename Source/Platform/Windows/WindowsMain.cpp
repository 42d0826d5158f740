#ifdef _WIN32

#include <windows.h>

#include "Application/AppDelegate.h"
#include "Platform/Windows/WindowsArguments.h"
#include "cocos2d.h"

#ifdef GALDMERE_OPENAL
#include "Audio/OpenALAudioBackend.h"
#endif

// The GUI entry of the Windows program: the same start-up as the Linux entry, from the wide
// command-line text.
int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previousInstance*/, LPWSTR commandLine, int /*showCommand*/)
{
    int argc = 0;
    char** argv = BuildArgumentVector(commandLine, &argc);
    // A vector that could not be built still gives the start-up its terminating null entry.
    char* none[] = {nullptr};
    AppDelegate app(argc, argv != nullptr ? argv : none);
    // The delegate parsed the options at once and kept nothing of the vector.
    FreeArgumentVector(argv, argc);
#ifdef GALDMERE_OPENAL
    // Without sound there is no reason to open the device at all.
    if (!app.IsNoSound())
    {
        cocos2d::experimental::AudioEngine::setBackend(cocos2d::experimental::OpenALAudioBackend::create());
    }
#endif
    return cocos2d::Application::getInstance()->run();
}

#endif
