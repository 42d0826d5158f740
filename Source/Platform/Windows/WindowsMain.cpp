#ifdef _WIN32

#include <windows.h>

#include <cstdio>

#include "Application/AppDelegate.h"
#include "Application/ProgramLog.h"
#include "Platform/Windows/WindowsArguments.h"
#include "cocos2d.h"

#ifdef GALDMERE_PORTAUDIO
#include "Audio/PortAudioBackend.h"
#endif

// The GUI entry of the Windows program: the same start-up as the Linux entry, from the wide
// command-line text.
int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previousInstance*/, LPWSTR commandLine, int /*showCommand*/)
{
    // Everything the program prints from here on, the exit steps of the delegate included, is kept
    // in the per-user folder too, beside the saves: a GUI program's lines reach no console.
    const CProgramLog log(cocos2d::FileUtils::getInstance()->getWritablePath());
    // The diagnostic lines reach a file or a pipe as they are printed, not at exit (the Windows
    // C library buffers a line-buffered stream fully).
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    int argc = 0;
    char** argv = BuildArgumentVector(commandLine, &argc);
    // A vector that could not be built still gives the start-up its terminating null entry.
    char* none[] = {nullptr};
    AppDelegate app(argc, argv != nullptr ? argv : none);
    // The delegate parsed the options at once and kept nothing of the vector.
    FreeArgumentVector(argv, argc);
    // Without sound there is no reason to open the device at all.
    if (!app.IsNoSound())
    {
#ifdef GALDMERE_PORTAUDIO
        cocos2d::experimental::AudioBackend* output = cocos2d::experimental::PortAudioBackend::create();
#else
        cocos2d::experimental::AudioBackend* output = nullptr;
#endif
        if (output == nullptr)
        {
            AppDelegate::ReportNoSoundOutput();
        }
        cocos2d::experimental::AudioEngine::setBackend(output);
    }
    return cocos2d::Application::getInstance()->run();
}

#endif
