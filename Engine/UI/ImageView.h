#pragma once

#include "Base/Rect.h"
#include "UI/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {

class Scale9Sprite;

// A picture. Its renderer is a scale-9 sprite filling the content size; by
// default the content size follows the picture's size, and a size set in the
// layout (custom size) stretches the picture instead.
class ImageView : public Widget
{
public:
    CREATE_FUNC(ImageView)
    static ImageView* create(const std::string& imageFileName, TextureResType texType = TextureResType::LOCAL);
    bool init() override;

    // A file that cannot be read leaves the picture as it was.
    void loadTexture(const std::string& fileName, TextureResType texType = TextureResType::LOCAL);
    // The file last asked for.
    const std::string& getTextureFile() const { return _textureFile; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }

    void setContentSize(const Size& contentSize) override;
    Node* getVirtualRenderer() override;

    ImageView();

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void fitRenderer();

    Scale9Sprite* _imageRenderer;
    std::string _textureFile;
    Rect _capInsets;
    bool _scale9Enabled;
    bool _ignoreSize;
};

} // namespace ui
} // namespace cocos2d
