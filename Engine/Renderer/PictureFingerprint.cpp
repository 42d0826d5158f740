/*
 * Folds the drawing calls of one visit into a running hash and a list of steps, then compares that
 * list with the one kept for the picture on screen. beginFrame resets both, each drawing call
 * hashes its own arguments into a step, and addStep folds the step's hash into the number. An
 * opaque quad drops the steps it hides, and the number is rebuilt from those left. keepTextures
 * moves the finished list to the shown side, so changedParts and closeToShown must be asked before
 * it, while replay, which reads the shown list, comes after it. Drawing into a render target
 * reaches the number but not the list, so the list then no longer stands for the picture.
 */
#include "Renderer/PictureFingerprint.h"

#include "Renderer/GLHeaders.h"
#include "Renderer/GLProgramState.h"
#include "Renderer/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

namespace {
// The start value and prime of 64-bit FNV-1a. Both the visit's number and each step's own hash
// start from kEmpty.
constexpr uint64_t kEmpty = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;

float area(const Rect& rect)
{
    return rect.size.width * rect.size.height;
}

// Moves all four sides outwards, so the size gains twice the margin: a width of 10 at x = 5 grown
// by 1 becomes 12 at x = 4.
Rect grown(const Rect& rect, float by)
{
    return Rect(rect.origin.x - by, rect.origin.y - by, rect.size.width + 2.0f * by, rect.size.height + 2.0f * by);
}
} // namespace

PictureFingerprint::PictureFingerprint() : _value(kEmpty) {}

// The tag keeps different fields with equal bytes apart, and lets a call without arguments count:
// with a size of 0 the bytes may be null, as the loop does not run. Bytes are compared, not
// values, so 0.0f and -0.0f give different numbers.
void PictureFingerprint::mix(uint64_t& value, char tag, const void* bytes, size_t size) const
{
    // FNV-1a over a tag and the bytes.
    value = (value ^ static_cast<unsigned char>(tag)) * kPrime;
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i)
    {
        value = (value ^ data[i]) * kPrime;
    }
}

// The step's hash must be finished before this call, as it is all of the step that reaches the
// number. hideUnder repeats this mix with the same tag, so the two must change together.
void PictureFingerprint::addStep(SStep& step)
{
    mix(_value, 's', &step.hash, sizeof step.hash);
    // What goes into a render target shows only through the quad that draws its texture.
    if (_areas.size() == 1)
    {
        _steps.push_back(step);
    }
}

// Needs the shown area set beforehand, since it is copied here. The shown picture's steps and
// textures stay untouched, ready for the comparison.
void PictureFingerprint::beginFrame()
{
    _value = kEmpty;
    _textures.clear();
    _steps.clear();
    // The bottom entry is the window's own area. drawQuad and clear read the last entry without a
    // check, so the list must not be empty, and a size of 1 means that no render target is open.
    _areas.assign(1, _shownArea);
    _clipDepth = 0;
    _maskDrawing.clear();
    _renderTargetSeen = false;
    mix(_value, 'a', &_shownArea, sizeof _shownArea);
}

// Answers false in any doubt, which only costs a needless redraw; a wrong true would drop a quad
// that still shows. The rectangle is written only when the answer is true.
bool PictureFingerprint::paintsOver(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* programState,
                                    const BlendFunc& blend, Rect& rect) const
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
    // With a source alpha of 1, GL_SRC_ALPHA weighs the source by 1 and GL_ONE_MINUS_SRC_ALPHA
    // weighs what was there by 0, the same as GL_ONE with GL_ZERO.
    if (!sourceOnly)
    {
        return false;
    }
    const V2F_C4B_T2F* corners[] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
    for (const V2F_C4B_T2F* corner : corners)
    {
        // Colours are blended between the corners, so one corner below 255 is enough to let the
        // background through part of the quad.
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
    // A mirrored quad has its left corners on the right: bl.x = 30 and br.x = 10 must still give
    // left 10 and a width of 20.
    const float left = std::min(quad.bl.vertices.x, quad.br.vertices.x);
    const float right = std::max(quad.bl.vertices.x, quad.br.vertices.x);
    const float bottom = std::min(quad.bl.vertices.y, quad.tl.vertices.y);
    const float top = std::max(quad.bl.vertices.y, quad.tl.vertices.y);
    rect = Rect(left, bottom, right - left, top - bottom);
    return true;
}

void PictureFingerprint::hideUnder(const Rect& rect)
{
    // A pixel is drawn when its centre lies inside a quad, so a quad inside the rectangle draws no
    // pixel that the rectangle does not paint again.
    const size_t before = _steps.size();
    // Only quads go. Clip changes stay so that pushes and pops still pair up in a replay, and mask
    // quads stay because they shape what later steps show. remove_if keeps the drawing order of
    // the rest, which the hash depends on.
    _steps.erase(std::remove_if(_steps.begin(), _steps.end(),
                                [&rect](const SStep& step) {
                                    return step.kind == STEP_QUAD && !step.masks &&
                                           step.bounds.getMinX() >= rect.getMinX() &&
                                           step.bounds.getMaxX() <= rect.getMaxX() &&
                                           step.bounds.getMinY() >= rect.getMinY() &&
                                           step.bounds.getMaxY() <= rect.getMaxY();
                                }),
                 _steps.end());
    if (_steps.size() == before)
    {
        return;
    }
    // No render target was drawn into, so the steps are all that the number holds.
    _value = kEmpty;
    // The same mixes in the same order as beginFrame and addStep, so this visit gets the number of
    // one in which the hidden quads were never drawn.
    mix(_value, 'a', &_shownArea, sizeof _shownArea);
    for (const SStep& step : _steps)
    {
        mix(_value, 's', &step.hash, sizeof step.hash);
    }
}

void PictureFingerprint::drawQuad(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* programState,
                                  const BlendFunc& blend)
{
    const Rect& area = _areas.back();
    // The upright box around the four corners. For a turned quad it is larger than the quad
    // itself, so the test below may keep a quad that misses the area but drops none that reaches
    // it.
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
    // A quad that only touches the edge is kept: with an area from 0 to 100, one whose right side
    // is at 0 still counts.
    if (right < area.getMinX() || left > area.getMaxX() || top < area.getMinY() || bottom > area.getMaxY())
    {
        return;
    }
    Rect painted;
    if (paintsOver(quad, texture, programState, blend, painted))
    {
        // paintsOver refuses while a clip is open, so emptying the list here cannot drop the push
        // of a clip whose content is still to come.
        if (painted.getMinX() <= _shownArea.getMinX() && painted.getMaxX() >= _shownArea.getMaxX() &&
            painted.getMinY() <= _shownArea.getMinY() && painted.getMaxY() >= _shownArea.getMaxY())
        {
            // Nothing drawn so far shows through: the picture starts here.
            _value = kEmpty;
            mix(_value, 'a', &_shownArea, sizeof _shownArea);
            _steps.clear();
        }
        else
        {
            // Must run before this quad's own step is added: its bounds equal the rectangle, so it
            // would remove itself.
            hideUnder(painted);
        }
    }
    SStep step{};
    step.kind = STEP_QUAD;
    step.quad = quad;
    step.texture = texture;
    step.programState = programState;
    step.blend = blend;
    // The last entry belongs to the innermost open clip; with no clip open the quad is no mask.
    step.masks = !_maskDrawing.empty() && _maskDrawing.back();
    step.bounds = Rect(left, bottom, right - left, top - bottom);
    step.hash = kEmpty;
    mix(step.hash, 'q', &quad, sizeof quad);
    mix(step.hash, 't', &texture, sizeof texture);
    if (texture != nullptr)
    {
        // The address alone cannot tell new contents in the same texture, so the version is hashed
        // too and kept for closeToShown.
        step.textureVersion = texture->getContentVersion();
        mix(step.hash, 'v', &step.textureVersion, sizeof step.textureVersion);
        _textures.pushBack(texture);
    }
    mix(step.hash, 'p', &programState, sizeof programState);
    if (programState != nullptr)
    {
        step.stateVersion = programState->getVersion();
        mix(step.hash, 'u', &step.stateVersion, sizeof step.stateVersion);
    }
    mix(step.hash, 'b', &blend, sizeof blend);
    addStep(step);
}

// Quads drawn from here until beginClippedContent are marked as mask quads. The threshold goes
// into values[0], where replay looks for it.
void PictureFingerprint::pushClip(float alphaThreshold, bool inverted)
{
    ++_clipDepth;
    _maskDrawing.push_back(true);
    SStep step{};
    step.kind = STEP_PUSH_CLIP;
    step.values[0] = alphaThreshold;
    step.inverted = inverted;
    step.hash = kEmpty;
    mix(step.hash, 'c', &alphaThreshold, sizeof alphaThreshold);
    mix(step.hash, 'i', &inverted, sizeof inverted);
    addStep(step);
}

void PictureFingerprint::beginClippedContent()
{
    // Without an open clip there is no flag to turn, and back() on an empty list would be
    // undefined.
    if (!_maskDrawing.empty())
    {
        _maskDrawing.back() = false;
    }
    SStep step{};
    step.kind = STEP_CLIPPED_CONTENT;
    step.hash = kEmpty;
    mix(step.hash, 'C', nullptr, 0);
    addStep(step);
}

void PictureFingerprint::popClip()
{
    // Held at zero, since paintsOver takes any other depth, a negative one too, for an open clip.
    _clipDepth = std::max(0, _clipDepth - 1);
    if (!_maskDrawing.empty())
    {
        _maskDrawing.pop_back();
    }
    SStep step{};
    step.kind = STEP_POP_CLIP;
    step.hash = kEmpty;
    mix(step.hash, 'P', nullptr, 0);
    addStep(step);
}

// Mixed straight into the number without a step, so from here on the number can't be rebuilt from
// the list. The flag therefore stays set after popRenderTarget, until the next beginFrame.
void PictureFingerprint::pushRenderTarget(unsigned int frameBuffer, const Size& pixelSize, const Size& designSize)
{
    mix(_value, 'r', &frameBuffer, sizeof frameBuffer);
    mix(_value, 's', &pixelSize, sizeof pixelSize);
    mix(_value, 'd', &designSize, sizeof designSize);
    _areas.push_back(Rect(0.0f, 0.0f, designSize.width, designSize.height));
    _renderTargetSeen = true;
}

void PictureFingerprint::popRenderTarget()
{
    mix(_value, 'R', nullptr, 0);
    // The bottom entry, the shown area, is never popped, so a pop too many leaves the list usable.
    if (_areas.size() > 1)
    {
        _areas.pop_back();
    }
}

// Steps before a clear stay in the list; only covering quads take steps out. The bounds are the
// whole current area.
void PictureFingerprint::clear(float r, float g, float b, float a)
{
    SStep step{};
    step.kind = STEP_CLEAR;
    step.values[0] = r;
    step.values[1] = g;
    step.values[2] = b;
    step.values[3] = a;
    step.bounds = _areas.back();
    step.hash = kEmpty;
    mix(step.hash, 'x', step.values, sizeof step.values);
    addStep(step);
}

void PictureFingerprint::keepTextures()
{
    _kept = _textures;
    // Takes hold of the new textures and lets go of those of the picture before. The swap then
    // hands the steps over without copying them, and the emptied list keeps its storage for the
    // next visit.
    _shownSteps.swap(_steps);
    _steps.clear();
    _shownWhole = !_renderTargetSeen;
}

// Works in three stages: find the steps that differ, turn them into rectangles cut to the shown
// area, then join these until at most kMostParts are left.
std::vector<Rect> PictureFingerprint::changedParts() const
{
    const std::vector<Rect> whole(1, _shownArea);
    if (!_shownWhole || _renderTargetSeen)
    {
        return whole;
    }
    // The steps both pictures share at their start and at their end are the same. Between them
    // the two runs are walked together: a step found again a little further on in the other run
    // has only had steps put in or taken out before it; what is left over on either side changed.
    const size_t shown = _shownSteps.size();
    const size_t now = _steps.size();
    size_t first = 0;
    while (first < shown && first < now && _shownSteps[first].hash == _steps[first].hash)
    {
        ++first;
    }
    // Counting from the end stops where the shared start ends, so no step is matched twice: with A
    // A shown and A now, first is 1 and fromEnd stays 0, which leaves one A as removed.
    size_t fromEnd = 0;
    while (fromEnd < shown - first && fromEnd < now - first &&
           _shownSteps[shown - 1 - fromEnd].hash == _steps[now - 1 - fromEnd].hash)
    {
        ++fromEnd;
    }
    std::vector<Rect> parts;
    bool wholeArea = false;
    // A quad without width or height adds no part, as it covers no pixel.
    auto take = [&parts, &wholeArea](const SStep& step) {
        // A clip that changed may show the same quads otherwise; a clear touches its whole target.
        if (step.kind != STEP_QUAD)
        {
            wholeArea = true;
        }
        else if (step.bounds.size.width > 0.0f && step.bounds.size.height > 0.0f)
        {
            // A pixel around it for the rounding of its edges.
            parts.push_back(grown(step.bounds, 1.0f));
        }
    };
    // How far ahead a step is looked for.
    const size_t kLookAhead = 16;
    size_t i = first;
    size_t j = first;
    const size_t shownEnd = shown - fromEnd;
    const size_t nowEnd = now - fromEnd;
    while ((i < shownEnd || j < nowEnd) && !wholeArea)
    {
        if (i < shownEnd && j < nowEnd && _shownSteps[i].hash == _steps[j].hash)
        {
            ++i;
            ++j;
            continue;
        }
        // Counts the new steps before the one that matches the shown step at i; removed below does
        // the same the other way round. With P Q shown and X P Y now, added is 1, so X is taken
        // and P is matched; then Q and Y find no partner and both are taken.
        size_t added = 0;
        while (j + added < nowEnd && added <= kLookAhead && (i >= shownEnd || _steps[j + added].hash != _shownSteps[i].hash))
        {
            ++added;
        }
        size_t removed = 0;
        while (i + removed < shownEnd && removed <= kLookAhead &&
               (j >= nowEnd || _shownSteps[i + removed].hash != _steps[j].hash))
        {
            ++removed;
        }
        const bool addedFound = i < shownEnd && j + added < nowEnd && added <= kLookAhead;
        const bool removedFound = j < nowEnd && i + removed < shownEnd && removed <= kLookAhead;
        // The shorter skip wins, and a tie counts as added. For A B shown and B A now both are 1:
        // the new B is taken, A matches, and the shown B is taken at the end. Neither count can be
        // 0 when found, as equal steps were passed above, so the walk moves on each time.
        if (addedFound && (!removedFound || added <= removed))
        {
            // Steps put in before the shown picture's next one.
            for (size_t k = 0; k < added; ++k)
            {
                take(_steps[j + k]);
            }
            j += added;
        }
        else if (removedFound)
        {
            for (size_t k = 0; k < removed; ++k)
            {
                take(_shownSteps[i + k]);
            }
            i += removed;
        }
        else
        {
            // Neither found near: both steps changed.
            if (i < shownEnd)
            {
                // The old place must be painted again as well as the new one, or a quad that moved
                // would leave its former picture behind.
                take(_shownSteps[i++]);
            }
            if (j < nowEnd)
            {
                take(_steps[j++]);
            }
        }
    }
    if (wholeArea)
    {
        return whole;
    }
    // Only what lies in the shown area is drawn.
    for (Rect& part : parts)
    {
        const float left = std::max(part.getMinX(), _shownArea.getMinX());
        const float right = std::min(part.getMaxX(), _shownArea.getMaxX());
        const float bottom = std::max(part.getMinY(), _shownArea.getMinY());
        const float top = std::min(part.getMaxY(), _shownArea.getMaxY());
        // A part outside the shown area gives a negative width or height here; held at zero, it is
        // dropped by the erase below.
        part = Rect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
    }
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const Rect& part) { return area(part) <= 0.0f; }),
                parts.end());
    // Overlapping parts become one, and the closest pairs are joined until few are left: each part
    // is one more pass over the steps.
    for (size_t a = 0; a < parts.size(); ++a)
    {
        for (size_t b = a + 1; b < parts.size(); ++b)
        {
            // After a join the scan starts again at a + 1, because b is set back to a and then
            // counted up.
            if (parts[a].intersectsRect(parts[b]))
            {
                parts[a] = parts[a].unionWithRect(parts[b]);
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
                // The grown part may now meet one looked at before.
                b = a;
            }
        }
    }
    while (parts.size() > kMostParts)
    {
        // At least five parts are left here, so the pair 0 and 1 exists. A bestCost below zero
        // means that no pair was looked at yet.
        size_t bestA = 0;
        size_t bestB = 1;
        float bestCost = -1.0f;
        for (size_t a = 0; a < parts.size(); ++a)
        {
            for (size_t b = a + 1; b < parts.size(); ++b)
            {
                // The extra area that joining would draw: two 10 x 10 parts at x = 0 and x = 20
                // join to 30 x 10, which costs 300 - 100 - 100 = 100.
                const float cost = area(parts[a].unionWithRect(parts[b])) - area(parts[a]) - area(parts[b]);
                if (bestCost < 0.0f || cost < bestCost)
                {
                    bestCost = cost;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        parts[bestA] = parts[bestA].unionWithRect(parts[bestB]);
        // bestB is greater than bestA, so erasing it does not shift the joined part.
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    float total = 0.0f;
    for (const Rect& part : parts)
    {
        total += area(part);
    }
    // Past half the window, one pass over all of it costs about as much.
    if (total > 0.5f * area(_shownArea))
    {
        return whole;
    }
    // Empty when the steps are equal, or when what differs has no size or lies outside the shown
    // area.
    return parts;
}

// Steps are compared by position, so one put in or taken out makes this false. The measure is the
// visit last kept, not the one before this, so small moves add up until the next keep.
bool PictureFingerprint::closeToShown(float pixels, int levels) const
{
    if (!_shownWhole || _renderTargetSeen || _steps.size() != _shownSteps.size())
    {
        return false;
    }
    // Multiplying by the texture's size turns a difference of 0..1 coordinates into texels: 0.01
    // is 0.64 texels at 64 wide and passes, but 2.56 at 256 wide and fails.
    auto near = [pixels, levels](const V2F_C4B_T2F& a, const V2F_C4B_T2F& b, const Texture2D* texture) {
        const float wide = static_cast<float>(texture != nullptr ? texture->getPixelsWide() : 1);
        const float high = static_cast<float>(texture != nullptr ? texture->getPixelsHigh() : 1);
        return std::abs(a.vertices.x - b.vertices.x) <= pixels && std::abs(a.vertices.y - b.vertices.y) <= pixels &&
               std::abs(a.u - b.u) * wide <= 1.0f && std::abs(a.v - b.v) * high <= 1.0f &&
               std::abs(a.colors.r - b.colors.r) <= levels && std::abs(a.colors.g - b.colors.g) <= levels &&
               std::abs(a.colors.b - b.colors.b) <= levels && std::abs(a.colors.a - b.colors.a) <= levels;
    };
    for (size_t i = 0; i < _steps.size(); ++i)
    {
        const SStep& now = _steps[i];
        const SStep& shown = _shownSteps[i];
        if (now.hash == shown.hash)
        {
            continue;
        }
        // Only the corners of a quad may differ a little. A changed clip or clear, or another
        // version of a texture or program state, is refused outright.
        if (now.kind != STEP_QUAD || shown.kind != STEP_QUAD || now.texture != shown.texture ||
            now.programState != shown.programState || now.blend != shown.blend ||
            now.textureVersion != shown.textureVersion || now.stateVersion != shown.stateVersion)
        {
            return false;
        }
        if (!near(now.quad.bl, shown.quad.bl, now.texture) || !near(now.quad.br, shown.quad.br, now.texture) ||
            !near(now.quad.tl, shown.quad.tl, now.texture) || !near(now.quad.tr, shown.quad.tr, now.texture))
        {
            return false;
        }
    }
    return true;
}

// Clip changes and clears are passed on whatever the area, since they set up what the quads
// between them show. Limiting the drawing to the area is left to the renderer: a quad that reaches
// into it is drawn whole.
void PictureFingerprint::replay(Renderer* renderer, const Rect& area) const
{
    for (const SStep& step : _shownSteps)
    {
        switch (step.kind)
        {
        case STEP_QUAD:
            if (step.bounds.getMaxX() >= area.getMinX() && step.bounds.getMinX() <= area.getMaxX() &&
                step.bounds.getMaxY() >= area.getMinY() && step.bounds.getMinY() <= area.getMaxY())
            {
                renderer->drawQuad(step.quad, step.texture, step.programState, step.blend);
            }
            break;
        case STEP_PUSH_CLIP:
            renderer->pushClip(step.values[0], step.inverted);
            break;
        case STEP_CLIPPED_CONTENT:
            renderer->beginClippedContent();
            break;
        case STEP_POP_CLIP:
            renderer->popClip();
            break;
        case STEP_CLEAR:
            renderer->clear(step.values[0], step.values[1], step.values[2], step.values[3]);
            break;
        }
    }
}

} // namespace cocos2d
