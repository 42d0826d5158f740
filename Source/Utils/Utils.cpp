/*
 * Formats the local time, measures text through labels, exchanges a layout's text node for a
 * label, and saves the running scene as a picture. SaveScreenshot draws the others in: it builds
 * its file name with GetTimestamp, queues the write with OnScreenshotSaved as its completion, then
 * runs the renderer so that the queued work is done before it returns. The picture lands in the
 * writable folder first and is moved into "Screenshots" afterwards. No function here keeps state
 * between calls.
 */
#include "Utils/Utils.h"

#include <cstdio>
#include <ctime>

std::string GetTimestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
#ifdef _WIN32
    // The two systems' calls take their arguments in opposite order. Both fill the caller's struct
    // instead of the shared buffer that std::localtime uses.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[64];
    // tm counts years from 1900 and months from 0, so tm_year 100 with tm_mon 0 prints as
    // "2000-1". Without padding, text order is not time order: hour 10 sorts before hour 9.
    std::snprintf(text, sizeof(text), "%d-%d-%d-%d-%d-%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// ---- Text measuring ----

#include "Scene/Label.h"
#include "UI/Text.h"

#include <cmath>

namespace
{
const char* const kBubbleFontFile = "VTC Letterer Pro Regular.ttf";
const float kBubbleFontSize = 42.0f;
// As the bubble sets its own label (CTextBubbleWidget), so that a text is measured as it is shown.
const int kBubbleOutlineSize = 2;
// Both margins are totals added once to the measured text, not amounts per side.
const float kBubbleMarginWidth = 55.0f;
const float kBubbleMarginHeight = 60.0f;
} // namespace

// Lays the text out in a throwaway label and reads its size back, so that wrapping is the engine's
// own. A text measured at 200 by 50 gives a bubble of 255 by 110. The label gets no parent and is
// autoreleased, so nothing has to free it here.
cocos2d::Size GetDynamicBubbleSize(const std::string& text, float maxLineWidth)
{
    using namespace cocos2d;
    Label* label = Label::createWithTTF(text, kBubbleFontFile, kBubbleFontSize, Size::ZERO, TextHAlignment::LEFT,
                                        TextVAlignment::TOP);
    Size size;
    // Without any font the text takes no room, and the bubble is its margins.
    if (label != nullptr)
    {
        label->setTextColor(Color4B::BLACK);
        label->enableOutline(Color4B::WHITE, kBubbleOutlineSize);
        label->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        // The style and wrap width have to be set before the size is read, because the size
        // follows from the settings in force at that moment.
        label->setMaxLineWidth(maxLineWidth);
        size = label->getContentSize();
    }
    return Size(size.width + kBubbleMarginWidth, size.height + kBubbleMarginHeight);
}

float TextTools::GetBaseSize(cocos2d::Label* label)
{
    return label->getTTFConfig().fontSize;
}

int TextTools::GetBaseLineCount(cocos2d::Label* label)
{
    const float lineHeight = label->getLineHeight();
    // A label without a font has no lines to count.
    if (!(lineHeight > 0.0f))
    {
        return 0;
    }
    // Rounds to the nearest whole line: a box 100 high with a line height of 40 gives 2.5, which
    // becomes 3.
    return static_cast<int>(std::lround(label->getContentSize().height / lineHeight));
}

// The label is autoreleased. Without `replace`, or when the node has no parent, it is attached to
// nothing, and the caller must add or retain it to keep it.
cocos2d::Label* TextTools::CreateWithTextWidget(cocos2d::ui::Text* textNode, bool replace)
{
    cocos2d::Node* parent = textNode->getParent();
    cocos2d::Label* label = cocos2d::Label::createWithTTF(
        textNode->getString(), textNode->getFontName(), textNode->getFontSize(), textNode->getContentSize(),
        textNode->getTextHorizontalAlignment(), textNode->getTextVerticalAlignment());
    if (label == nullptr)
    {
        return nullptr;
    }
    label->setName(textNode->getName());
    label->setTextColor(textNode->getTextColor());
    label->enableOutline(textNode->getEffectColor(), textNode->getOutlineSize());
    label->setAnchorPoint(textNode->getAnchorPoint());
    label->setPosition(textNode->getPosition());
    if (replace && parent != nullptr)
    {
        // Removal can destroy the node, so everything is copied from it beforehand, and its parent
        // was fetched at the top because a removed node no longer has one.
        textNode->removeFromParentAndCleanup(true);
        parent->addChild(label);
    }
    return label;
}

// ---- Screen and screenshot ----

#include "Base/Director.h"
#include "Platform/Desktop/GLViewImpl.h"
#include "Platform/FileUtils.h"
#include "Platform/GLView.h"
#include "Renderer/Renderer.h"
#include "Scene/RenderTexture.h"
#include "Scene/Scene.h"

#include <functional>

cocos2d::Size GetDeviceScreenSize()
{
    return cocos2d::GLViewImpl::getPrimaryScreenSize();
}

cocos2d::Vec2 GetDefaultScreenPosition()
{
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    return cocos2d::Vec2(visible.width / 2.0f, visible.height / 2.0f);
}

void SaveScreenshot()
{
    using namespace cocos2d;
    FileUtils* files = FileUtils::getInstance();
    const std::string writablePath = files->getWritablePath();
    const std::string folder = writablePath + "Screenshots";
    if (!files->isDirectoryExist(folder))
    {
        files->createDirectory(folder);
    }
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    Scene* scene = director->getRunningScene();
    // The folder is created before this test, so it can exist even when no picture is taken.
    if (view == nullptr || scene == nullptr)
    {
        return;
    }
    const Size frame = view->getFrameSize();
    RenderTexture* texture = RenderTexture::create(static_cast<int>(frame.width), static_cast<int>(frame.height));
    if (texture == nullptr)
    {
        return;
    }
    texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    scene->visit();
    texture->end();
    // The name is built once and bound by copy, so the completion looks for the same file that was
    // written, even if the second has changed since.
    const std::string fileName = "Screenshot_" + GetTimestamp() + ".png";
    // Without a GL context nothing can be read back; the renderer then has nothing queued.
    texture->saveToFile(fileName, Image::Format::PNG, false,
                        std::bind(&OnScreenshotSaved, std::placeholders::_1, fileName));
    // Until this call the clear, the scene's draws and the save are only queued. Rendering now
    // carries them out in that order.
    director->getRenderer()->render();
}

// Relies on SaveScreenshot having created the target folder. It stays silent only when the file is
// in neither place.
void OnScreenshotSaved(cocos2d::RenderTexture*, const std::string& fileName)
{
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string writablePath = files->getWritablePath();
    const std::string source = writablePath + fileName;
    const std::string target = writablePath + "Screenshots/" + fileName;
    // A failed move leaves the picture in the writable folder, which still counts as saved.
    files->renameFile(source, target);
    if (files->isFileExist(target) || files->isFileExist(source))
    {
        std::printf("%s saved.\n", fileName.c_str());
    }
}
