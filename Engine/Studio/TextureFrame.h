#pragma once

#include "Studio/ValueFrame.h"

#include <string>

namespace cocostudio {
namespace timeline {

// Swaps the picture of a sprite or an image view.
class TextureFrame : public ValueFrame<TextureFrame, std::string>
{
public:
    void setTextureName(const std::string& textureName) { _value = textureName; }
    const std::string& getTextureName() const { return _value; }

    using ValueFrame<TextureFrame, std::string>::blend;
    static void applyValue(cocos2d::Node* node, const std::string& textureName);

protected:
    friend class ValueFrame<TextureFrame, std::string>;
    TextureFrame() { _tween = false; }
};

} // namespace timeline
} // namespace cocostudio
