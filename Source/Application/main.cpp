#include <cstdio>
#include <cstdlib>

#include "Application/AppDelegate.h"
#include "Audio/OpenALAudioBackend.h"
#include "cocos2d.h"

namespace {

// The window library cannot reach a display without one of these; saying so before anything
// starts spares the user a library's message.
bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

} // namespace

int main(int argc, char** argv)
{
    // The diagnostic lines reach a file or a pipe as they are printed, not at exit.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    AppDelegate app(argc, argv);
    if (!HasDisplay())
    {
        AppDelegate::ReportNoDisplay();
        return 1;
    }
    // The program plays through the sound card (a machine without one gets the silent output);
    // without sound there is no reason to open the device at all.
    if (!app.IsNoSound())
    {
        cocos2d::experimental::AudioBackend* output = cocos2d::experimental::OpenALAudioBackend::create();
        if (output == nullptr)
        {
            AppDelegate::ReportNoSoundOutput();
        }
        cocos2d::experimental::AudioEngine::setBackend(output);
    }
    return cocos2d::Application::getInstance()->run();
}
