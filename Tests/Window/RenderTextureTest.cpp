// Off-screen drawing, its read-back, and the screenshot helper built on it.
#include "Support/WindowFixture.h"

#include "Utils/Utils.h"

#include <cstdio>
#include <ftw.h>
#include <string>
#include <unistd.h>

using namespace cocos2d;
using namespace WindowTest;

namespace
{
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return std::remove(path);
}

// A writable folder of its own for each test, removed afterwards.
class CTemporaryWritable
{
public:
    CTemporaryWritable()
    {
        char pattern[] = "/tmp/galdmere-window-XXXXXX";
        _path = std::string(mkdtemp(pattern)) + "/";
        _previous = FileUtils::getInstance()->getWritablePath();
        FileUtils::getInstance()->setWritablePath(_path);
    }
    ~CTemporaryWritable()
    {
        FileUtils::getInstance()->setWritablePath(_previous);
        nftw(_path.c_str(), RemoveEntry, 8, FTW_DEPTH | FTW_PHYS);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    std::string _previous;
};
} // namespace

class WindowRenderTextureTest : public CWindowFixture
{
protected:
    // Red above, green below the middle of the design area.
    void AddHalves()
    {
        _scene->addChild(SpriteAt(SolidTexture(kRed), 0, kHeight / 2, kWidth, kHeight / 2));
        _scene->addChild(SpriteAt(SolidTexture(kGreen), 0, 0, kWidth, kHeight / 2));
    }
};

TEST_F(WindowRenderTextureTest, ReadBackIsUprightAndItsSpriteShowsItUpright)
{
    AddHalves();
    RenderTexture* target = RenderTexture::create(kWidth / 2, kHeight / 2);
    target->beginWithClear(0, 0, 0, 0);
    _scene->visit();
    target->end();
    Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    unsigned char rgba[4];
    ASSERT_TRUE(image->getPixel(80, 10, rgba)); // image rows from the top: red first
    EXPECT_TRUE(Near(Color4B(rgba[0], rgba[1], rgba[2], 255), kRed));
    ASSERT_TRUE(image->getPixel(80, 110, rgba));
    EXPECT_TRUE(Near(Color4B(rgba[0], rgba[1], rgba[2], 255), kGreen));
    image->release();

    // The render texture shown in the window, over the whole of it.
    _scene->removeAllChildren();
    target->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    target->setScale(2.0f);
    _scene->addChild(target);
    SFrame frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(160, 200), kRed));
    EXPECT_TRUE(Near(frame.At(160, 40), kGreen));
}

TEST_F(WindowRenderTextureTest, ScreenshotIsWrittenIntoItsFolderWithoutAlpha)
{
    CTemporaryWritable folder;
    AddHalves();
    testing::internal::CaptureStdout();
    SaveScreenshot();
    std::string output = testing::internal::GetCapturedStdout();

    // The clock may have moved on since the picture was named: take the name from the line.
    size_t start = output.find("Screenshot_");
    ASSERT_NE(start, std::string::npos) << output;
    std::string name = output.substr(start, output.find(" saved.\n") - start);
    EXPECT_EQ(output, name + " saved.\n");
    std::string path = folder.Path() + "Screenshots/" + name;
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(folder.Path() + name));
    Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), kWidth);
    EXPECT_EQ(image.getHeight(), kHeight);
    EXPECT_FALSE(image.hasAlpha());
    unsigned char rgba[4];
    ASSERT_TRUE(image.getPixel(10, 10, rgba));
    EXPECT_TRUE(Near(Color4B(rgba[0], rgba[1], rgba[2], 255), kRed));
    ASSERT_TRUE(image.getPixel(10, kHeight - 10, rgba));
    EXPECT_TRUE(Near(Color4B(rgba[0], rgba[1], rgba[2], 255), kGreen));
}

// Without a window nothing can be drawn: the folder is made, no file is claimed.
TEST(WindowScreenshotHeadless, NullViewWritesNothingAndSaysNothing)
{
    CTemporaryWritable folder;
    Director* director = Director::getInstance();
    NullGLView* view = NullGLView::create("Headless", Size(320, 240));
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    scene->addChild(SpriteAt(SolidTexture(kRed), 0, 0, 320, 240));
    director->runWithScene(scene);
    testing::internal::CaptureStdout();
    SaveScreenshot();
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("saved"), std::string::npos) << output;
    EXPECT_TRUE(FileUtils::getInstance()->isDirectoryExist(folder.Path() + "Screenshots"));
    director->end();
    director->mainLoop(0.0f);
}
