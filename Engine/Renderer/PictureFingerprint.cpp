#include "Renderer/PictureFingerprint.h"

#include "Renderer/GLHeaders.h"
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
    _clipDepth = 0;
    _renderTargetSeen = false;
    mix('a', &_shownArea, sizeof _shownArea);
}

bool PictureFingerprint::coversShownArea(const V2F_C4B_T2F_Quad& quad, Texture2D* texture,
                                         GLProgramState* programState, const BlendFunc& blend) const
{
    // Only the default program draws the texture times the colour; another may discard or tint.
    if (_areas.size() != 1 || _clipDepth != 0 || _renderTargetSeen || programState != nullptr || texture == nullptr ||
        !texture->isOpaque())
    {
        return false;
    }
    // With full alpha these blends write the source colour alone.
    const bool sourceOnly = (blend.src == GL_ONE || blend.src == GL_SRC_ALPHA) &&
                            (blend.dst == GL_ZERO || blend.dst == GL_ONE_MINUS_SRC_ALPHA);
    if (!sourceOnly)
    {
        return false;
    }
    const V2F_C4B_T2F* corners[] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
    for (const V2F_C4B_T2F* corner : corners)
    {
        if (corner->colors.a != 255)
        {
            return false;
        }
    }
    // An upright rectangle (the sides of a turned or skewed one leave corners of the area open).
    const bool upright = quad.bl.vertices.x == quad.tl.vertices.x && quad.br.vertices.x == quad.tr.vertices.x &&
                         quad.bl.vertices.y == quad.br.vertices.y && quad.tl.vertices.y == quad.tr.vertices.y;
    if (!upright)
    {
        return false;
    }
    const float left = std::min(quad.bl.vertices.x, quad.br.vertices.x);
    const float right = std::max(quad.bl.vertices.x, quad.br.vertices.x);
    const float bottom = std::min(quad.bl.vertices.y, quad.tl.vertices.y);
    const float top = std::max(quad.bl.vertices.y, quad.tl.vertices.y);
    return left <= _shownArea.getMinX() && right >= _shownArea.getMaxX() && bottom <= _shownArea.getMinY() &&
           top >= _shownArea.getMaxY();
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
    if (coversShownArea(quad, texture, programState, blend))
    {
        // Nothing drawn so far shows through: the picture starts here.
        _value = kEmpty;
        mix('a', &_shownArea, sizeof _shownArea);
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
    ++_clipDepth;
    mix('c', &alphaThreshold, sizeof alphaThreshold);
    mix('i', &inverted, sizeof inverted);
}

void PictureFingerprint::beginClippedContent()
{
    mix('C', nullptr, 0);
}

void PictureFingerprint::popClip()
{
    _clipDepth = std::max(0, _clipDepth - 1);
    mix('P', nullptr, 0);
}

void PictureFingerprint::pushRenderTarget(unsigned int frameBuffer, const Size& pixelSize, const Size& designSize)
{
    mix('r', &frameBuffer, sizeof frameBuffer);
    mix('s', &pixelSize, sizeof pixelSize);
    mix('d', &designSize, sizeof designSize);
    _areas.push_back(Rect(0.0f, 0.0f, designSize.width, designSize.height));
    _renderTargetSeen = true;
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
