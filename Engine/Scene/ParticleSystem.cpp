/*
 * Simulates and draws particles that leave a node's origin. Entering the scene schedules update,
 * which adds new particles to _particles, ages and moves the living ones and drops the dead; draw
 * then turns what is left into quads. Emission is steered by _active, _emitCounter and _elapsed:
 * resetSystem zeroes both clocks and empties the list, while stopSystem ends emission but leaves
 * living particles to run out. Code that changes the visible particles marks a redraw.
 */
#include "Scene/ParticleSystem.h"

#include "Base/Macros.h"
#include "Renderer/Renderer.h"
#include "Renderer/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace cocos2d {

namespace {

const int kDefaultTotalParticles = 100;

// The plain square a system without a texture draws.
Texture2D* whiteTexture()
{
    // Made on first use and then shared by the systems that have no texture of their own.
    static Texture2D* texture = nullptr;
    if (texture == nullptr)
    {
        const unsigned char white[4] = {255, 255, 255, 255};
        texture = new Texture2D();
        texture->initWithData(white, 1, 1);
    }
    return texture;
}

// Limits each channel to 0..1, so a colour step that overshoots, such as alpha 0.05 - 0.1, ends at
// 0.
Color4F clampColor(const Color4F& color)
{
    auto clamp = [](float channel) { return std::min(1.0f, std::max(0.0f, channel)); };
    return Color4F(clamp(color.r), clamp(color.g), clamp(color.b), clamp(color.a));
}

} // namespace

ParticleSystem::ParticleSystem()
    : _totalParticles(kDefaultTotalParticles), _texture(nullptr), _blendFunc(BlendFunc::ADDITIVE), _active(false),
      _autoRemoveOnFinish(false), _elapsed(0.0f), _emitCounter(0.0f), _duration(DURATION_INFINITY),
      _emissionRate(10.0f), _life(1.0f), _lifeVar(0.0f), _angle(90.0f), _angleVar(0.0f), _speed(50.0f),
      _speedVar(0.0f), _startSize(8.0f), _startSizeVar(0.0f), _endSize(-1.0f), _startColor(1.0f, 1.0f, 1.0f, 1.0f),
      _endColor(1.0f, 1.0f, 1.0f, 0.0f), _random(1u)
{
}

ParticleSystem::~ParticleSystem()
{
    CC_SAFE_RELEASE(_texture);
}

ParticleSystem* ParticleSystem::create()
{
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles)
{
    ParticleSystem* system = new (std::nothrow) ParticleSystem();
    if (system != nullptr && system->initWithTotalParticles(numberOfParticles))
    {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleSystem::init()
{
    return initWithTotalParticles(kDefaultTotalParticles);
}

bool ParticleSystem::initWithTotalParticles(int numberOfParticles)
{
    if (!Node::init())
    {
        return false;
    }
    setTotalParticles(numberOfParticles);
    _active = true;
    return true;
}

void ParticleSystem::setTotalParticles(int totalParticles)
{
    // A negative count becomes 0, which lets nothing be emitted. Shrinking drops living particles
    // from the back of the list at once; growing only raises the limit.
    _totalParticles = std::max(0, totalParticles);
    if (static_cast<int>(_particles.size()) > _totalParticles)
    {
        _particles.resize(static_cast<size_t>(_totalParticles));
        Redraw::mark();
    }
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    if (texture == _texture)
    {
        return;
    }
    // Retaining the new texture before releasing the old one keeps each reference count right.
    // Null is accepted and makes draw fall back to the white square.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
    Redraw::mark();
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    // The system lives on the frame updates while it is in the running scene.
    scheduleUpdate();
    // Its living particles mark the picture (endless ones as ambient motion, looked at at their own
    // rate); with none, it is quiet once it has stopped emitting.
    _scheduler->setQuietWhile(this, [this] {
        // With no particles the node is quiet if it is stopped or has no capacity. With living
        // particles it is quiet only for an endless duration, so a finite burst keeps running
        // normally until its last particle dies.
        return _particles.empty() ? !_active || _totalParticles == 0 : _duration == DURATION_INFINITY;
    });
}

void ParticleSystem::resetSystem()
{
    _active = true;
    _elapsed = 0.0f;
    _emitCounter = 0.0f;
    if (!_particles.empty())
    {
        _particles.clear();
        Redraw::mark();
    }
}

void ParticleSystem::stopSystem()
{
    _active = false;
    // Only resetSystem sets _active again after this, and it also returns the elapsed time to
    // zero.
    _elapsed = _duration;
    _emitCounter = 0.0f;
}

float ParticleSystem::vary(float value, float variance)
{
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    // The result lies within value plus or minus variance: vary(90, 10) gives about 80 to 100. A
    // random number is drawn even when the variance is 0, so each call advances the generator.
    return value + variance * spread(_random);
}

void ParticleSystem::emitParticle()
{
    SParticle particle;
    particle.position = Vec2(vary(0.0f, _posVar.x), vary(0.0f, _posVar.y));
    float radians = CC_DEGREES_TO_RADIANS(vary(_angle, _angleVar));
    float speed = vary(_speed, _speedVar);
    particle.velocity = Vec2(std::cos(radians) * speed, std::sin(radians) * speed);
    // A large variance can push the life below zero. It is then held at 0, and the particle dies
    // in the ageing loop of the same update.
    particle.timeToLive = std::max(0.0f, vary(_life, _lifeVar));
    particle.size = std::max(0.0f, vary(_startSize, _startSizeVar));
    float endSize = _endSize < 0.0f ? particle.size : _endSize;
    float life = particle.timeToLive > 0.0f ? particle.timeToLive : 1.0f;
    // Change per second: a start size of 8 and an end size of 2 over 2 seconds give -3. With a
    // negative _endSize the two sizes are equal and the change is 0.
    particle.sizeDelta = (endSize - particle.size) / life;
    particle.color = clampColor(_startColor);
    Color4F end = clampColor(_endColor);
    // Both ends are clamped first, so the fade runs between displayable colours. The default alpha
    // goes from 1 to 0 in one second, a change of -1 per second.
    particle.colorDelta = Color4F((end.r - particle.color.r) / life, (end.g - particle.color.g) / life,
                                  (end.b - particle.color.b) / life, (end.a - particle.color.a) / life);
    _particles.push_back(particle);
}

void ParticleSystem::update(float dt)
{
    // A system that flows for ever is ambient motion.
    const Redraw::Ambient ambient(_duration == DURATION_INFINITY);
    // Living particles move every frame, and the frame after the last one died shows none.
    if (!_particles.empty())
    {
        Redraw::mark();
    }
    // The rate must be positive because its inverse is taken below. While it is not, the elapsed
    // time stands still too.
    if (_active && _emissionRate > 0.0f)
    {
        float rate = 1.0f / _emissionRate;
        _emitCounter += dt;
        // At 10 particles a second the interval is 0.1. A frame of 0.25 emits two, and the
        // remaining 0.05 is carried to the next frame, so the rate holds at uneven frame times.
        while (static_cast<int>(_particles.size()) < _totalParticles && _emitCounter > rate)
        {
            emitParticle();
            Redraw::mark();
            _emitCounter -= rate;
        }
        // A full system does not save up emissions for later.
        _emitCounter = std::min(_emitCounter, rate);
        // The duration is checked after emitting, so the frame that passes the end still emits its
        // share.
        _elapsed += dt;
        if (_duration != DURATION_INFINITY && _elapsed > _duration)
        {
            stopSystem();
        }
    }
    for (size_t i = 0; i < _particles.size();)
    {
        SParticle& particle = _particles[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive <= 0.0f)
        {
            // The last particle takes the dead one's place, and i stays put so that it is aged
            // next: if A dies in A, B, C, the list becomes C, B. This avoids shifting the rest but
            // does not keep their order.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity already affects this frame's movement.
        particle.velocity = particle.velocity + _gravity * dt;
        particle.position = particle.position + particle.velocity * dt;
        particle.size = std::max(0.0f, particle.size + particle.sizeDelta * dt);
        particle.color = clampColor(Color4F(particle.color.r + particle.colorDelta.r * dt,
                                            particle.color.g + particle.colorDelta.g * dt,
                                            particle.color.b + particle.colorDelta.b * dt,
                                            particle.color.a + particle.colorDelta.a * dt));
        ++i;
    }
    if (!_active && _particles.empty() && _autoRemoveOnFinish)
    {
        // This comes last because removal can give up the final reference to the node; no member
        // is used afterwards.
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform, uint32_t)
{
    if (_particles.empty() || !renderer->isDrawing())
    {
        return;
    }
    Texture2D* texture = _texture != nullptr ? _texture : whiteTexture();
    Rect textureRect(Vec2::ZERO, texture->getContentSize());
    float opacity = getDisplayedOpacity() / 255.0f;
    for (const SParticle& particle : _particles)
    {
        float half = particle.size * 0.5f;
        Rect rect(particle.position.x - half, particle.position.y - half, particle.size, particle.size);
        // The node's opacity scales only alpha: at 51 of 255 a particle alpha of 0.5 becomes 0.1.
        // The node's displayed colour is not applied.
        Color4B color(Color4F(particle.color.r, particle.color.g, particle.color.b, particle.color.a * opacity));
        renderer->drawTexturedRect(transform, rect, texture, textureRect, color, _glProgramState, _blendFunc);
    }
}

} // namespace cocos2d
