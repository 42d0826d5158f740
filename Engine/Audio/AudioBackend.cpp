#include "Audio/AudioBackend.h"

namespace cocos2d {
namespace experimental {

AudioBackend::~AudioBackend() {}

void AudioBackend::update() {}

} // namespace experimental
} // namespace cocos2d
