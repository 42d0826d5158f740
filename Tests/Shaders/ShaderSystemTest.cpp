// The game's three programs: made once, and what they draw.
#include "Shaders/ShaderSystem.h"

#include "Support/WindowFixture.h"

using namespace cocos2d;
using namespace WindowTest;

TEST(ShaderSystemTest, BuiltOnceWithTheEngineDefaultAmongThem)
{
    // Works without a window: the programs are compiled when first used with one.
    CShaderSystem* system = CShaderSystem::GetInstance();
    GLProgram* grey = CShaderSystem::GetGrayscale();
    GLProgram* blur = CShaderSystem::GetRadialBlur();
    EXPECT_EQ(CShaderSystem::GetInstance(), system);
    EXPECT_EQ(CShaderSystem::GetGrayscale(), grey);
    EXPECT_EQ(CShaderSystem::GetRadialBlur(), blur);
    EXPECT_EQ(CShaderSystem::GetDefault(),
              GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    ASSERT_NE(grey, nullptr);
    ASSERT_NE(blur, nullptr);
    EXPECT_NE(grey, blur);
    EXPECT_NE(grey, CShaderSystem::GetDefault());
}

class WindowShaderTest : public CWindowFixture
{
protected:
    // A sprite over the whole window drawn with program.
    Sprite* Fill(Texture2D* texture, GLProgram* program)
    {
        Sprite* sprite = SpriteAt(texture, 0, 0, kWidth, kHeight);
        sprite->setGLProgram(program);
        _scene->addChild(sprite);
        return sprite;
    }
};

TEST_F(WindowShaderTest, EveryProgramCompilesAndGreyScaleGreysAKnownColour)
{
    CShaderSystem::GetInstance();
    for (GLProgram* program : {CShaderSystem::GetDefault(), CShaderSystem::GetGrayscale(), CShaderSystem::GetRadialBlur()})
    {
        EXPECT_NE(program->getProgram(), 0u);
    }
    Sprite* sprite = Fill(SolidTexture(Color4B(200, 100, 50, 255)), CShaderSystem::GetGrayscale());
    // 0.299 * 200 + 0.587 * 100 + 0.114 * 50
    EXPECT_TRUE(Near(DrawFrame().At(160, 120), Color4B(124, 124, 124, 255)));
    sprite->setGLProgram(CShaderSystem::GetDefault());
    EXPECT_TRUE(Near(DrawFrame().At(160, 120), Color4B(200, 100, 50, 255)));
}

TEST_F(WindowShaderTest, RadialBlurBlursAndFadesWithTime)
{
    CShaderSystem::GetInstance();
    // Vertical stripes, 2 pixels each: blurring mixes neighbouring stripes.
    std::vector<Color4B> pixels;
    for (int y = 0; y < 64; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            pixels.push_back((x / 2) % 2 == 0 ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 0, 255));
        }
    }
    Texture2D* stripes = MakeTexture(pixels, 64, 64);
    stripes->setAliasTexParameters();
    Sprite* sprite = Fill(stripes, CShaderSystem::GetRadialBlur());
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(CShaderSystem::GetRadialBlur());
    state->setUniformTexture("u_texture", stripes);

    // Near the left edge, inside a white stripe.
    const int x = 2;
    const int y = 120;
    state->setUniformFloat("u_time", 0.0f);
    SFrame still = DrawFrame();
    EXPECT_TRUE(Near(still.At(x, y), Color4B(255, 255, 255, 255))) << "unchanged and opaque at time 0";

    state->setUniformFloat("u_time", 0.5f);
    SFrame moving = DrawFrame();
    // Alpha 0.6 over black, and grey from the blur: darker than 0.6 of white.
    EXPECT_LT(moving.At(x, y).r, 150);
    EXPECT_GT(moving.At(x, y).r, 20);

    state->setUniformFloat("u_time", 1.25f);
    EXPECT_TRUE(Near(DrawFrame().At(x, y), Color4B(0, 0, 0, 255))) << "faded out completely";
    (void)sprite;
}
