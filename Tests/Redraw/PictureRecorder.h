#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Renderer/PictureFingerprint.h"
#include "cocos2d.h"

// Takes down what a visit draws in the window as one number: the engine's picture fingerprint over
// the window's design area (every quad that reaches it, with its texture, program and blending,
// and every clip and render-target change, in order, from the last full-screen opaque quad on).
// Says it draws, so that text is painted and particles and clipping are drawn as in the window,
// though nothing reaches a GL context. What is checked with it is that every change is marked:
// whether a picture hides what it leaves out is for the window tests' screenshots to show.
class CPictureRecorder : public cocos2d::PictureFingerprint
{
public:
    CPictureRecorder() { setShownArea(cocos2d::Rect(0.0f, 0.0f, kWidth, kHeight)); }

    void beginFrame() override
    {
        cocos2d::PictureFingerprint::beginFrame();
        _quads = 0;
    }

    void drawQuad(const cocos2d::V2F_C4B_T2F_Quad& quad, cocos2d::Texture2D* texture,
                  cocos2d::GLProgramState* programState, const cocos2d::BlendFunc& blend) override
    {
        cocos2d::PictureFingerprint::drawQuad(quad, texture, programState, blend);
        ++_quads;
    }

    uint64_t Picture() const { return getValue(); }
    int Quads() const { return _quads; }

    // The window's design area.
    static constexpr float kWidth = 1920.0f;
    static constexpr float kHeight = 1080.0f;

private:
    int _quads = 0;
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
            // Its textures stay alive while it shows, so that no other texture takes one's address.
            _recorder.keepTextures();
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
    int _shownQuads = 0;
    unsigned int _lastDrawn = 0;
    int _frames = 0;
    int _skipped = 0;
    int _stale = 0;
    std::string _phase = "start-up";
    std::string _firstStale;
};
