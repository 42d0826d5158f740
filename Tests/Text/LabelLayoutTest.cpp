#include "TextFixture.h"

#include "Platform/FileUtils.h"
#include "Text/Utf8.h"

#include <vector>

using namespace cocos2d;

namespace {

TEST(LabelLayout, OneLineMeasuresItsAdvancesAndTheFontLineHeight)
{
    Label* label = makeLabel("Hello world");
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_FLOAT_EQ(label->getLineHeight(), kLineHeight42);
    EXPECT_FLOAT_EQ(label->getContentSize().width, kHelloWorldWidth42);
    EXPECT_FLOAT_EQ(label->getContentSize().height, kLineHeight42);
    // Spaces at the end take no room; a line feed starts a line of its own.
    label->setString("Hello world   ");
    EXPECT_FLOAT_EQ(label->getContentSize().width, kHelloWorldWidth42);
    label->setString("Hello world\nHello world\n");
    EXPECT_EQ(label->getStringNumLines(), 3);
    EXPECT_FLOAT_EQ(label->getContentSize().width, kHelloWorldWidth42);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * kLineHeight42);
}

TEST(LabelLayout, WrapsAtWordsAndCutsWordsLongerThanTheLine)
{
    struct Case
    {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"The quick brown fox jumps over the lazy dog and keeps running far away.", 400.0f,
         {"The quick brown", "fox jumps over the", "lazy dog and", "keeps running far", "away."}},
        // Exactly as wide as the text: nothing wraps.
        {"Hello world", kHelloWorldWidth42, {"Hello world"}},
        {"Hello world", kHelloWorldWidth42 - 1.0f, {"Hello", "world"}},
        // The break comes at the first letter that passes the width, even right after the spaces.
        {"Hello    world", 200.0f, {"Hello", "world"}},
        {"Supercalifragilisticexpialidocious", 300.0f, {"Supercalifragi", "listicexpialido", "cious"}},
        // A one-letter word moves on with the word after it ("uciekasz z", "uderza w" never end a
        // line), unless the line has no other break.
        {"Hello a world", kHelloWorldWidth42 - 1.0f, {"Hello", "a world"}},
        {"Hello a b world", kHelloWorldWidth42 - 1.0f, {"Hello", "a b world"}},
        {"a Supercalifragilisticexpialidocious", 300.0f, {"a", "Supercalifragi", "listicexpialido", "cious"}},
        // Narrower than any letter: one letter to a line, none lost.
        {"abc", 1.0f, {"a", "b", "c"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Label* label = makeLabel(c.text);
        label->setMaxLineWidth(c.width);
        std::vector<std::string> lines;
        for (const LaidLine& line : label->getLines())
        {
            std::string text;
            for (const LaidGlyph& glyph : line.glyphs)
            {
                text += static_cast<char>(glyph.code);
            }
            lines.push_back(text);
            if (line.glyphs.size() > 1)
            {
                EXPECT_LE(line.width, c.width);
            }
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(label->getStringNumLines(), static_cast<int>(c.lines.size()));
        EXPECT_FLOAT_EQ(label->getContentSize().height, kLineHeight42 * c.lines.size());
    }
}

TEST(LabelLayout, DimensionsFixTheBoxAndWrapWidth)
{
    Label* label = makeLabel("The quick brown fox jumps over the lazy dog and keeps running far away.", 42.0f,
                             Size(400.0f, 0.0f));
    // A zero height is measured; the width is the box's, not the widest line's.
    EXPECT_EQ(label->getStringNumLines(), 5);
    EXPECT_EQ(label->getContentSize(), Size(400.0f, 5 * kLineHeight42));
    // The box's width wins over a maximum line width.
    label->setMaxLineWidth(2000.0f);
    EXPECT_EQ(label->getStringNumLines(), 5);
    label->setDimensions(1500.0f, 1.0f);
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize(), Size(1500.0f, 1.0f));
    // The story screen's sizing: the box grows to lines times line height.
    label->setDimensions(1500.0f, label->getStringNumLines() * label->getLineHeight());
    EXPECT_EQ(label->getContentSize(), Size(1500.0f, 2 * kLineHeight42));
}

TEST(LabelLayout, TheLettersBoxFollowsTheAlignmentInsideTheBox)
{
    Label* label = makeLabel("Hello world", 42.0f, Size(600.0f, 200.0f));
    const float spare = 600.0f - kHelloWorldWidth42;
    const float below = 200.0f - kLineHeight42;
    const struct
    {
        TextHAlignment h;
        TextVAlignment v;
        Vec2 origin;
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, Vec2(0.0f, below)},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, Vec2(spare / 2.0f, below / 2.0f)},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, Vec2(spare, 0.0f)},
    };
    for (const auto& c : cases)
    {
        label->setAlignment(c.h, c.v);
        const Rect box = label->getLettersBox();
        EXPECT_FLOAT_EQ(box.origin.x, c.origin.x);
        EXPECT_FLOAT_EQ(box.origin.y, c.origin.y);
        EXPECT_FLOAT_EQ(box.size.width, kHelloWorldWidth42);
        EXPECT_FLOAT_EQ(box.size.height, kLineHeight42);
    }
}

TEST(LabelLayout, OutlineWidensTheTextAndItsLines)
{
    Label* label = makeLabel("Hello world");
    label->enableOutline(Color4B::WHITE, 6);
    EXPECT_EQ(label->getTTFConfig().outlineSize, 6);
    EXPECT_FLOAT_EQ(label->getLineHeight(), kLineHeight42 + 12.0f);
    EXPECT_EQ(label->getContentSize(), Size(kHelloWorldWidth42 + 12.0f, kLineHeight42 + 12.0f));
    // The outline counts against the wrap width: the same text no longer fits.
    label->setMaxLineWidth(kHelloWorldWidth42 + 11.0f);
    EXPECT_EQ(label->getStringNumLines(), 2);
    // Another colour without a size keeps the outline's size.
    label->enableOutline(Color4B(0, 131, 255, 0));
    EXPECT_EQ(label->getTTFConfig().outlineSize, 6);
}

TEST(LabelLayout, CustomLineHeightSpacesTheLines)
{
    Label* label = makeLabel("one\ntwo\nthree");
    label->setLineHeight(60.0f);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 60.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 180.0f);
    label->setLineHeight(0.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * kLineHeight42);
}

TEST(LabelLayout, TTFConfigChangesKeepEverythingElse)
{
    // The dynamic text size of the widgets: read the configuration, lower its size, set it again.
    Label* label = makeLabel("Hello world");
    label->enableOutline(Color4B::WHITE, 3);
    TTFConfig config = label->getTTFConfig();
    EXPECT_EQ(config.fontFilePath, kTestFont);
    EXPECT_FLOAT_EQ(config.fontSize, 42.0f);
    config.fontSize = 21.0f;
    ASSERT_TRUE(label->setTTFConfig(config));
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 21.0f);
    EXPECT_EQ(label->getTTFConfig().outlineSize, 3);
    EXPECT_LT(label->getContentSize().width, kHelloWorldWidth42 / 2.0f + 10.0f);
    EXPECT_LT(label->getLineHeight(), kLineHeight42 / 2.0f + 8.0f);

    Label* made = Label::createWithTTF(TTFConfig(kTestFont, 42.0f), "Hello world", TextHAlignment::CENTER, 200);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(made->getMaxLineWidth(), 200.0f);
    EXPECT_EQ(made->getStringNumLines(), 2);
}

TEST(LabelLayout, EmptyAndDamagedTexts)
{
    Label* label = makeLabel("");
    EXPECT_EQ(label->getStringNumLines(), 0);
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    label->setString("\n");
    EXPECT_EQ(label->getStringNumLines(), 2);
    // A letter outside ASCII is one glyph; a broken byte becomes a stand-in, not a lost text.
    EXPECT_EQ(decodeUtf8("caf\xC3\xA9"), std::u32string(U"caf\u00E9"));
    EXPECT_EQ(decodeUtf8("a\xC3"), std::u32string(U"a\uFFFD"));
    EXPECT_EQ(decodeUtf8("\xE0\x80\xAF"), std::u32string(U"\uFFFD\uFFFD\uFFFD"));
    label->setString("caf\xC3\xA9 \xFF\xFE");
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_EQ(label->getLines()[0].glyphs.size(), 7u);
}

TEST(LabelFonts, AMissingFontFileFallsBackToASystemFont)
{
    Label* label = Label::createWithTTF("Hello world", "VTC Letterer Pro Regular.ttf", 42.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_GT(label->getContentSize().width, 0.0f);
    EXPECT_GT(label->getLineHeight(), 0.0f);
}

TEST(LabelFonts, AFontFileInTheResourcesWinsOverTheSystemFont)
{
    const char* name = "VTC Letterer Pro Regular.ttf";
    Label* fallback = Label::createWithTTF("Hello world", name, 42.0f);
    ASSERT_NE(fallback, nullptr);
    const float fallbackWidth = fallback->getContentSize().width;

    // A monospaced font under the game's font name: every letter is equally wide.
    FileUtils* files = FileUtils::getInstance();
    const std::string savedRoot = files->getDefaultResourceRootPath();
    const std::string root = testing::TempDir() + "label-fonts/";
    ASSERT_TRUE(files->createDirectory(root));
    ASSERT_TRUE(files->writeStringToFile(
        files->getStringFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", {"font", 1u << 24}), root + name));
    files->setDefaultResourceRootPath(root);
    Label* bundled = Label::createWithTTF("Hello world", name, 42.0f);
    Label* narrow = Label::createWithTTF("iiiii", name, 42.0f);
    Label* wide = Label::createWithTTF("WWWWW", name, 42.0f);
    files->setDefaultResourceRootPath(savedRoot);
    files->removeFile(root + name);

    ASSERT_NE(bundled, nullptr);
    EXPECT_NE(bundled->getContentSize().width, fallbackWidth);
    EXPECT_FLOAT_EQ(narrow->getContentSize().width, wide->getContentSize().width);
}

// A file that is there but is no font is served by the stand-in face, as a missing one is: its
// texts are drawn, in the same face as those of a font that is not there at all.
TEST(LabelFonts, AFileThatIsNoFontIsDrawnInTheStandIn)
{
    const std::string path = testing::TempDir() + "NotAFont.ttf";
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("not a font", file);
    std::fclose(file);
    Label* damaged = Label::createWithTTF("Hello", path, 42.0f);
    Label* missing = Label::createWithTTF("Hello", testing::TempDir() + "NoFontHere.ttf", 42.0f);
    ASSERT_NE(damaged, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_GT(damaged->getContentSize().width, 0.0f);
    EXPECT_FLOAT_EQ(damaged->getContentSize().width, missing->getContentSize().width);

    Label* label = makeLabel("Hello world");
    EXPECT_TRUE(label->setTTFConfig(TTFConfig(path, 42.0f)));
    EXPECT_EQ(label->getTTFConfig().fontFilePath, path);
    EXPECT_FALSE(label->setTTFConfig(TTFConfig(kTestFont, 0.0f)));
    std::remove(path.c_str());
}

} // namespace
