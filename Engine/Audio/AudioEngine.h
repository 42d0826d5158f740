#pragma once

#include <functional>
#include <map>
#include <string>

namespace cocos2d {
namespace experimental {

class AudioBackend;

// Plays sound files by id. The output is a backend; without one set, the
// null backend is used, so headless runs behave like a machine without a
// sound card that still accepts every existing file.
class AudioEngine
{
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    // Returns the new sound's id, or INVALID_AUDIO_ID when the file is not
    // found or the backend cannot play it.
    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f);
    // Called once, when the sound reaches its end; not when it is stopped.
    static void setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback);
    static void setVolume(int audioID, float volume);
    static float getVolume(int audioID);
    static void pause(int audioID);
    static void pauseAll();
    static void resume(int audioID);
    static void resumeAll();
    static void stop(int audioID);
    static void stopAll();
    static bool isPlaying(int audioID);

    // Hands the output to a backend (owned from then on); null restores the null backend.
    static void setBackend(AudioBackend* backend);
    static AudioBackend* getBackend();
    // Drops every sound and the backend.
    static void end();

    // Called by the director once per frame.
    static void update();
    // 0 while sounds ended that update() has yet to deliver, else Action::kForever.
    static float getQuietTime();
    // For backends: the sound played to its end.
    static void onSoundFinished(int audioID);

private:
    struct Sound
    {
        std::string filePath;
        float volume;
        bool paused;
        std::function<void(int, const std::string&)> finishCallback;
    };

    static std::map<int, Sound>& sounds();
};

} // namespace experimental
} // namespace cocos2d
