#pragma once

#include "Base/Color4F.h"
#include "Renderer/BlendFunc.h"
#include "Scene/Node.h"

#include <random>
#include <vector>

namespace cocos2d {

class Texture2D;

// A simple emitter: particles leave the node's origin (spread by the
// position variance) at a rate, fly in a direction with a speed under
// gravity, and fade from the start to the end colour and size over their
// life. A duration of -1 emits until stopped. Each particle is one quad of
// the texture (or of a plain square without one), drawn with additive
// blending unless set.
class ParticleSystem : public Node
{
public:
    static constexpr float DURATION_INFINITY = -1.0f;

    static ParticleSystem* create();
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);

    bool init() override;
    virtual bool initWithTotalParticles(int numberOfParticles);

    // start() restarts emission from nothing; stop() stops emitting and lets
    // the living particles finish.
    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    void resetSystem();
    void stopSystem();
    bool isActive() const { return _active; }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    int getTotalParticles() const { return _totalParticles; }
    void setTotalParticles(int totalParticles);

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    void setBlendFunc(const BlendFunc& blendFunc) { Redraw::set(_blendFunc, blendFunc); }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void setDuration(float duration) { _duration = duration; }
    float getDuration() const { return _duration; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    float getEmissionRate() const { return _emissionRate; }
    void setLife(float life) { _life = life; }
    void setLifeVar(float lifeVar) { _lifeVar = lifeVar; }
    // Degrees, counter-clockwise from the positive x axis.
    void setAngle(float angle) { _angle = angle; }
    void setAngleVar(float angleVar) { _angleVar = angleVar; }
    void setSpeed(float speed) { _speed = speed; }
    void setSpeedVar(float speedVar) { _speedVar = speedVar; }
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    void setPosVar(const Vec2& posVar) { _posVar = posVar; }
    void setStartSize(float size) { _startSize = size; }
    void setStartSizeVar(float sizeVar) { _startSizeVar = sizeVar; }
    // A negative end size keeps the start size.
    void setEndSize(float size) { _endSize = size; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    // Stops the system and removes the node once the particles are gone.
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    ParticleSystem();
    ~ParticleSystem() override;

private:
    struct SParticle
    {
        Vec2 position;
        Vec2 velocity;
        float size;
        float sizeDelta;
        Color4F color;
        Color4F colorDelta;
        float timeToLive;
    };
    void emitParticle();
    float vary(float value, float variance);

    std::vector<SParticle> _particles;
    int _totalParticles;
    Texture2D* _texture;
    BlendFunc _blendFunc;
    bool _active;
    bool _autoRemoveOnFinish;
    float _elapsed;
    float _emitCounter;
    float _duration;
    float _emissionRate;
    float _life;
    float _lifeVar;
    float _angle;
    float _angleVar;
    float _speed;
    float _speedVar;
    Vec2 _gravity;
    Vec2 _posVar;
    float _startSize;
    float _startSizeVar;
    float _endSize;
    Color4F _startColor;
    Color4F _endColor;
    std::minstd_rand _random;
};

} // namespace cocos2d
