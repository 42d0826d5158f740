#include "Studio/TextureFrame.h"

#include "Scene/Sprite.h"
#include "UI/ImageView.h"

namespace cocostudio {
namespace timeline {

void TextureFrame::applyValue(cocos2d::Node* node, const std::string& textureName)
{
    if (cocos2d::ui::ImageView* image = dynamic_cast<cocos2d::ui::ImageView*>(node))
    {
        // Only on a change: every crossed frame applies its track again.
        if (image->getTextureFile() != textureName)
        {
            image->loadTexture(textureName);
        }
    }
    else if (cocos2d::Sprite* sprite = dynamic_cast<cocos2d::Sprite*>(node))
    {
        sprite->setTexture(textureName);
    }
}

} // namespace timeline
} // namespace cocostudio
