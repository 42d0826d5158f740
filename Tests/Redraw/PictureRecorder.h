#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "cocos2d.h"

// Takes down what a visit draws in the window as one number: every quad that reaches the window's
// design area, with its texture, program and blending, and every clip and render-target change,
// in order. Says it draws, so that text is painted and particles and clipping are drawn as in the
// window, though nothing reaches a GL context.
class CPictureRecorder : public cocos2d::Renderer
{
public:
    bool isDrawing() const override { return true; }

    void beginFrame() override
    {
        cocos2d::Renderer::beginFrame();
        _picture = kEmpty;
        _quads = 0;
        _textures.clear();
        _targets = 0;
    }

    void drawQuad(const cocos2d::V2F_C4B_T2F_Quad& quad, cocos2d::Texture2D* texture,
                  cocos2d::GLProgramState* programState, const cocos2d::BlendFunc& blend) override
    {
        // What lands outside the window is not seen (inside a render target everything counts).
        const cocos2d::Vec2 corners[] = {quad.bl.vertices, quad.br.vertices, quad.tl.vertices, quad.tr.vertices};
        bool left = true, right = true, below = true, above = true;
        for (const cocos2d::Vec2& corner : corners)
        {
            left = left && corner.x < 0.0f;
            right = right && corner.x > kWidth;
            below = below && corner.y < 0.0f;
            above = above && corner.y > kHeight;
        }
        if (_targets == 0 && (left || right || below || above))
            return;
        Mix('q', &quad, sizeof quad);
        Mix('t', &texture, sizeof texture);
        const unsigned int pixels = texture != nullptr ? texture->getContentVersion() : 0;
        Mix('v', &pixels, sizeof pixels);
        Mix('p', &programState, sizeof programState);
        const unsigned int uniforms = programState != nullptr ? programState->getVersion() : 0;
        Mix('u', &uniforms, sizeof uniforms);
        Mix('b', &blend, sizeof blend);
        if (texture != nullptr)
            _textures.pushBack(texture);
        ++_quads;
    }

    void pushClip(float alphaThreshold, bool inverted) override
    {
        Mix('c', &alphaThreshold, sizeof alphaThreshold);
        Mix('i', &inverted, sizeof inverted);
    }
    void beginClippedContent() override { Mix('C', nullptr, 0); }
    void popClip() override { Mix('P', nullptr, 0); }
    void pushRenderTarget(unsigned int frameBuffer, const cocos2d::Size& pixelSize, const cocos2d::Size& designSize) override
    {
        Mix('r', &frameBuffer, sizeof frameBuffer);
        Mix('s', &pixelSize, sizeof pixelSize);
        Mix('d', &designSize, sizeof designSize);
        ++_targets;
    }
    void popRenderTarget() override
    {
        Mix('R', nullptr, 0);
        --_targets;
    }
    void clear(float r, float g, float b, float a) override
    {
        const float colour[] = {r, g, b, a};
        Mix('x', colour, sizeof colour);
    }

    uint64_t Picture() const { return _picture; }
    int Quads() const { return _quads; }
    // The textures of the picture. Whoever keeps them keeps them from being freed, so that no
    // other picture's texture can take one's address and look the same.
    const cocos2d::Vector<cocos2d::Texture2D*>& Textures() const { return _textures; }

    // The window's design area.
    static constexpr float kWidth = 1920.0f;
    static constexpr float kHeight = 1080.0f;

private:
    static constexpr uint64_t kEmpty = 14695981039346656037ull;

    // FNV-1a over a tag and the bytes.
    void Mix(char tag, const void* bytes, size_t size)
    {
        auto step = [this](unsigned char byte) { _picture = (_picture ^ byte) * 1099511628211ull; };
        step(static_cast<unsigned char>(tag));
        for (size_t i = 0; i < size; ++i)
            step(static_cast<const unsigned char*>(bytes)[i]);
    }

    uint64_t _picture = kEmpty;
    int _quads = 0;
    int _targets = 0;
    cocos2d::Vector<cocos2d::Texture2D*> _textures;
};

// A windowless view whose drawing is recorded. At the end of every frame (where a window delivers
// its input) it checks the frame: a drawn frame becomes the picture the window shows; after a
// frame that was not drawn, the scene is drawn once more into a second recorder, and it must show
// exactly that picture, or a change went unmarked and the window would show a stale one.
class CRecordingView : public cocos2d::NullGLView
{
public:
    static CRecordingView* create()
    {
        CRecordingView* view = new CRecordingView();
        view->setViewName("Galdmere");
        view->setFrameSize(1920.0f, 1080.0f);
        view->_lastDrawn = cocos2d::Director::getInstance()->getDrawnFrames();
        view->autorelease();
        return view;
    }

    cocos2d::Renderer* getRenderer() override { return &_recorder; }

    void pollEvents() override
    {
        cocos2d::Director* director = cocos2d::Director::getInstance();
        const unsigned int drawn = director->getDrawnFrames();
        ++_frames;
        if (drawn != _lastDrawn)
        {
            _lastDrawn = drawn;
            _shown = _recorder.Picture();
            _shownTextures = _recorder.Textures();
            _shownQuads = _recorder.Quads();
            return;
        }
        cocos2d::Scene* scene = director->getRunningScene();
        if (scene == nullptr)
            return;
        ++_skipped;
        _probe.beginFrame();
        scene->visit(&_probe, cocos2d::AffineTransform::IDENTITY, 0);
        _probe.endFrame();
        if (_probe.Picture() != _shown)
        {
            if (_stale == 0)
                _firstStale = "frame " + std::to_string(_frames) + " of " + _phase + " (" +
                              std::to_string(_probe.Quads()) + " quads now, " + std::to_string(_shownQuads) +
                              " shown)";
            ++_stale;
        }
    }

    // Names what the frames from now on belong to, for the report of a stale picture.
    void SetPhase(const std::string& phase) { _phase = phase; }
    int Frames() const { return _frames; }
    int Skipped() const { return _skipped; }
    int ShownQuads() const { return _shownQuads; }

    ::testing::AssertionResult NeverStale() const
    {
        if (_stale == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << _stale << " frames not drawn would have shown a changed picture; "
                                             << "the first: " << _firstStale;
    }

private:
    CPictureRecorder _recorder;
    CPictureRecorder _probe;
    uint64_t _shown = 0;
    cocos2d::Vector<cocos2d::Texture2D*> _shownTextures;
    int _shownQuads = 0;
    unsigned int _lastDrawn = 0;
    int _frames = 0;
    int _skipped = 0;
    int _stale = 0;
    std::string _phase = "start-up";
    std::string _firstStale;
};
