/*
 * Changes the picture of the icon inherited from the button. The cast gives null when the icon is
 * missing or is not an image view, and then nothing is loaded.
 */
#include "GUI/Widgets/LocationButtonBig.h"

#include "Platform/FileUtils.h"
#include "UI/ImageView.h"

const char* const CLocationButtonBig::LAYOUT_FILE = "Widgets/LocationButtonBigNode.csb";

CLocationButtonBig::CLocationButtonBig()
    : CButtonWidget(LAYOUT_FILE)
{
}

void CLocationButtonBig::SetLocationIcon(const std::string& iconFile)
{
    auto* icon = dynamic_cast<cocos2d::ui::ImageView*>(_icon);
    const std::string path = "Locations/Gfx/" + iconFile;
    if (icon != nullptr && cocos2d::FileUtils::getInstance()->isFileExist(path))
        icon->loadTexture(path);
}
