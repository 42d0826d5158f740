// Feeds arbitrary bytes to the layout reader as a layout file: it must refuse
// or build, never crash or hang. What it builds is also animated: every
// animation is played and stepped by a short, a long and an absurd frame.

#include "cocos2d.h"
#include "Studio/LayoutReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The shared program states and fontconfig's tables live until the process
// ends and are not freed then; only those are not reported as leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:cocos2d::GLProgramState::getOrCreateWithGLProgram\nleak:libfontconfig.so\n";
}

// The font and program caches fill on first use and live to the end; filled
// here, they are not taken for a leak of the first input that makes a picture or a text.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    cocos2d::PoolManager::getInstance()->push();
    std::string error;
    cocos2d::CSLoader::createNodeFromText(
        "{\"node\": {\"children\": [{\"type\": \"Text\", \"text\": \"A\"}, {\"type\": \"ImageView\"},"
        " {\"type\": \"Sprite\"}, {\"type\": \"Scale9\"}, {\"type\": \"ParticleSystem\"}]}}",
        "Warm.csb", &error);
    cocos2d::PoolManager::getInstance()->pop();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace cocos2d;
    using cocostudio::timeline::ActionTimeline;

    const std::string text(reinterpret_cast<const char*>(data), size);
    PoolManager::getInstance()->push();
    std::string error;
    Node* root = CSLoader::createNodeFromText(text, "Fuzz.csb", &error);
    nlohmann::json document;
    if (root != nullptr && LayoutReader::parse(text, "Fuzz.csb", &document, &error))
    {
        ActionTimeline* timeline = LayoutReader::buildTimeline(document);
        timeline->startWithTarget(root);
        timeline->setFrameEventCallFunc([](cocostudio::timeline::Frame*) {});
        timeline->setLastFrameCallFunc([] {});
        for (int frame = 0; frame <= timeline->getDuration() && frame < 8; ++frame)
        {
            timeline->addFrameEndCallFunc(frame, "Fuzz", [] {});
        }
        const nlohmann::json& animations = document["timeline"]["animations"];
        for (const nlohmann::json& animation : animations)
        {
            for (bool loop : {false, true})
            {
                timeline->play(animation["name"].get<std::string>(), loop);
                for (float dt : {1.0f / 60.0f, 0.5f, 1000.0f})
                {
                    timeline->step(dt);
                }
            }
        }
        timeline->stop();
    }
    PoolManager::getInstance()->pop();
    return 0;
}
