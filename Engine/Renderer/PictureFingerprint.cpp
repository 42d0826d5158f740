#include "Renderer/PictureFingerprint.h"

#include "Renderer/GLProgramState.h"
#include "Renderer/Texture2D.h"

#include <algorithm>

namespace cocos2d {

namespace {
constexpr uint64_t kEmpty = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;
} // namespace

PictureFingerprint::PictureFingerprint() : _value(kEmpty) {}

void PictureFingerprint::mix(char tag, const void* bytes, size_t size)
{
    // FNV-1a over a tag and the bytes.
    _value = (_value ^ static_cast<unsigned char>(tag)) * kPrime;
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i)
    {
        _value = (_value ^ data[i]) * kPrime;
    }
}

void PictureFingerprint::beginFrame()
{
    _value = kEmpty;
    _textures.clear();
    _areas.assign(1, _shownArea);
    mix('a', &_shownArea, sizeof _shownArea);
}

void PictureFingerprint::drawQuad(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* programState,
                                  const BlendFunc& blend)
{
    const Rect& area = _areas.back();
    const V2F_C4B_T2F* corners[] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
    float left = corners[0]->vertices.x;
    float right = left;
    float bottom = corners[0]->vertices.y;
    float top = bottom;
    for (const V2F_C4B_T2F* corner : corners)
    {
        left = std::min(left, corner->vertices.x);
        right = std::max(right, corner->vertices.x);
        bottom = std::min(bottom, corner->vertices.y);
        top = std::max(top, corner->vertices.y);
    }
    if (right < area.getMinX() || left > area.getMaxX() || top < area.getMinY() || bottom > area.getMaxY())
    {
        return;
    }
    mix('q', &quad, sizeof quad);
    mix('t', &texture, sizeof texture);
    if (texture != nullptr)
    {
        const unsigned int version = texture->getContentVersion();
        mix('v', &version, sizeof version);
        _textures.pushBack(texture);
    }
    mix('p', &programState, sizeof programState);
    if (programState != nullptr)
    {
        const unsigned int version = programState->getVersion();
        mix('u', &version, sizeof version);
    }
    mix('b', &blend, sizeof blend);
}

void PictureFingerprint::pushClip(float alphaThreshold, bool inverted)
{
    mix('c', &alphaThreshold, sizeof alphaThreshold);
    mix('i', &inverted, sizeof inverted);
}

void PictureFingerprint::beginClippedContent()
{
    mix('C', nullptr, 0);
}

void PictureFingerprint::popClip()
{
    mix('P', nullptr, 0);
}

void PictureFingerprint::pushRenderTarget(unsigned int frameBuffer, const Size& pixelSize, const Size& designSize)
{
    mix('r', &frameBuffer, sizeof frameBuffer);
    mix('s', &pixelSize, sizeof pixelSize);
    mix('d', &designSize, sizeof designSize);
    _areas.push_back(Rect(0.0f, 0.0f, designSize.width, designSize.height));
}

void PictureFingerprint::popRenderTarget()
{
    mix('R', nullptr, 0);
    if (_areas.size() > 1)
    {
        _areas.pop_back();
    }
}

void PictureFingerprint::clear(float r, float g, float b, float a)
{
    const float colour[] = {r, g, b, a};
    mix('x', colour, sizeof colour);
}

void PictureFingerprint::keepTextures()
{
    _kept = _textures;
}

} // namespace cocos2d
