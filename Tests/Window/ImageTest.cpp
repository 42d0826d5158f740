// Pictures without a window: PNG reading and writing, textures and sprites
// sized from them, and the texture cache.
#include "cocos2d.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace cocos2d;

namespace
{
class ImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/galdmere-image-XXXXXX";
        _folder = std::string(mkdtemp(pattern)) + "/";
        _searchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath(_folder, true);
    }
    void TearDown() override
    {
        Director::getInstance()->getTextureCache()->removeAllTextures();
        FileUtils::getInstance()->setSearchPaths(_searchPaths);
        for (const std::string& name : _written)
        {
            std::remove((_folder + name).c_str());
        }
        rmdir(_folder.c_str());
    }
    // A 3 x 2 picture with distinct, partly transparent pixels, written as PNG.
    std::string WritePicture(const std::string& name, bool rgb)
    {
        const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0,
                                        10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255};
        Image image;
        EXPECT_TRUE(image.initWithRawData(pixels, 3, 2));
        EXPECT_TRUE(image.saveToFile(_folder + name, rgb));
        _written.push_back(name);
        return name;
    }

    std::string _folder;
    std::vector<std::string> _searchPaths;
    std::vector<std::string> _written;
};
} // namespace

TEST_F(ImageTest, PngRoundTripKeepsPixelsAndDropsAlphaWhenAsked)
{
    Image withAlpha;
    ASSERT_TRUE(withAlpha.initWithImageFile(WritePicture("alpha.png", false)));
    EXPECT_EQ(withAlpha.getWidth(), 3);
    EXPECT_EQ(withAlpha.getHeight(), 2);
    EXPECT_TRUE(withAlpha.hasAlpha());
    unsigned char rgba[4];
    ASSERT_TRUE(withAlpha.getPixel(1, 0, rgba));
    EXPECT_EQ(std::vector<int>(rgba, rgba + 4), (std::vector<int>{0, 255, 0, 128}));
    ASSERT_TRUE(withAlpha.getPixel(2, 1, rgba));
    EXPECT_EQ(std::vector<int>(rgba, rgba + 4), (std::vector<int>{70, 80, 90, 255}));

    Image opaque;
    ASSERT_TRUE(opaque.initWithImageFile(WritePicture("opaque.png", true)));
    EXPECT_FALSE(opaque.hasAlpha());
    // Without alpha in the file every pixel reads as opaque, colours kept.
    ASSERT_TRUE(opaque.getPixel(2, 0, rgba));
    EXPECT_EQ(std::vector<int>(rgba, rgba + 4), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_FALSE(opaque.getPixel(3, 0, rgba));
}

TEST_F(ImageTest, BadInputIsRefusedWithoutCrashing)
{
    Image image;
    EXPECT_FALSE(image.initWithImageFile("missing.png"));
    std::ofstream(_folder + "broken.png") << "\x89PNG\r\n\x1a\n not really";
    _written.push_back("broken.png");
    EXPECT_FALSE(image.initWithImageFile("broken.png"));
    const unsigned char byte = 0;
    EXPECT_FALSE(image.initWithRawData(&byte, 0, 1));
    EXPECT_FALSE(image.initWithImageData(nullptr, 0));
    // Nothing to write; no file appears.
    EXPECT_FALSE(image.saveToFile(_folder + "empty.png"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(_folder + "empty.png"));
    // A folder that does not exist: the write fails and leaves nothing behind.
    const unsigned char white[4] = {255, 255, 255, 255};
    ASSERT_TRUE(image.initWithRawData(white, 1, 1));
    EXPECT_FALSE(image.saveToFile(_folder + "no/such/folder.png"));
}

TEST_F(ImageTest, SpritesAndTexturesHaveTheirSizesWithoutAWindow)
{
    std::string name = WritePicture("sprite.png", false);
    Sprite* sprite = Sprite::create(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getContentSize().equals(Size(3, 2)));
    EXPECT_TRUE(sprite->getAnchorPoint().equals(Vec2::ANCHOR_MIDDLE));
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 3);
    EXPECT_EQ(sprite->getTexture()->getName(), 0u); // no GL context, nothing uploaded

    // One texture per file, shared.
    TextureCache* cache = Director::getInstance()->getTextureCache();
    EXPECT_EQ(cache->addImage(name), sprite->getTexture());
    EXPECT_EQ(Sprite::create(name)->getTexture(), sprite->getTexture());
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);

    // A missing file leaves the sprite as it was.
    sprite->setTexture("missing.png");
    EXPECT_EQ(sprite->getTexture(), cache->addImage(name));

    sprite->setTextureRect(Rect(1, 0, 2, 1));
    EXPECT_TRUE(sprite->getContentSize().equals(Size(2, 1)));

    ui::Scale9Sprite* panel = ui::Scale9Sprite::create(name, Rect(1, 1, 1, 0));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getContentSize().equals(Size(3, 2)));
    panel->setContentSize(Size(50, 40));
    panel->setTexture(name);
    EXPECT_TRUE(panel->getContentSize().equals(Size(50, 40)));
    EXPECT_EQ(panel->getSprite()->getTexture(), sprite->getTexture());
}

TEST_F(ImageTest, PictureFilesAreMeasuredAtOnceAndDecodedOnlyWhenNeeded)
{
    // Whether a file's texture is opaque: from the header where the file has no alpha, else from
    // its decoded pixels.
    const unsigned char solid[] = {1, 2, 3, 255, 4, 5, 6, 255};
    Image allOpaque;
    ASSERT_TRUE(allOpaque.initWithRawData(solid, 2, 1));
    ASSERT_TRUE(allOpaque.saveToFile(_folder + "solid.png", false));
    _written.push_back("solid.png");
    const struct
    {
        std::string name;
        int width;
        bool opaque;
    } cases[] = {
        {WritePicture("rgb.png", true), 3, true},
        {WritePicture("rgba.png", false), 3, false},
        {"solid.png", 2, true},
    };
    TextureCache* cache = Director::getInstance()->getTextureCache();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Texture2D* texture = cache->addImage(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), c.width);
        EXPECT_EQ(texture->isOpaque(), c.opaque);
        // Decoded ahead on a thread of its own, the same file gives the same answers.
        Texture2D ahead;
        ASSERT_TRUE(ahead.initWithImageFile(FileUtils::getInstance()->fullPathForFilename(c.name)));
        ahead.decodeAhead();
        EXPECT_EQ(ahead.getPixelsWide(), c.width);
        EXPECT_EQ(ahead.isOpaque(), c.opaque);
    }

    // Cut off inside its pixel data: the size is there, the pixels are not. The texture says so
    // once and draws as not opaque (nothing) instead of failing the screen that names it.
    std::string bytes = FileUtils::getInstance()->getStringFromFile(_folder + "rgba.png", {"picture", 1u << 24});
    std::ofstream(_folder + "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() - 16);
    _written.push_back("cut.png");
    Texture2D* cut = cache->addImage("cut.png");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getPixelsHigh(), 2);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cut->isOpaque());
    EXPECT_FALSE(cut->isOpaque());
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "Texture2D: image \"" + _folder + "cut.png\" cannot be read\n");
    // The same when the cut file was decoded ahead.
    Texture2D cutAhead;
    ASSERT_TRUE(cutAhead.initWithImageFile(_folder + "cut.png"));
    cutAhead.decodeAhead();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cutAhead.isOpaque());
    EXPECT_FALSE(cutAhead.isOpaque());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), said);

    // A file that is no picture at all is refused when the texture is asked for, as before.
    testing::internal::CaptureStdout();
    std::ofstream(_folder + "text.png") << "no picture";
    _written.push_back("text.png");
    EXPECT_EQ(cache->addImage("text.png"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("cannot be read"), std::string::npos);
}

TEST(ParticleSystemTest, EmitsAtItsRateUpToItsLimitAndDrainsAfterStop)
{
    ParticleSystem* particles = ParticleSystem::createWithTotalParticles(5);
    particles->setEmissionRate(10.0f);
    particles->setLife(10.0f);
    particles->update(0.35f);
    EXPECT_EQ(particles->getParticleCount(), 3);
    particles->update(2.0f / 3.0f);
    EXPECT_EQ(particles->getParticleCount(), 5) << "the limit holds";
    particles->stop();
    EXPECT_FALSE(particles->isActive());
    particles->update(10.1f);
    EXPECT_EQ(particles->getParticleCount(), 0);
    particles->start();
    EXPECT_TRUE(particles->isActive());
    particles->update(0.15f);
    EXPECT_EQ(particles->getParticleCount(), 1);
}
