// The screen inspector's checks of pictures and frames: cut, outside the screen or their list, lost in or missing from their frames.

#include "Support/ScreenInspector.h"

#include <algorithm>

#include "Support/ScreenInspectorShared.h"
#include "cocos2d.h"

using namespace cocos2d;
using namespace ScreenInspection;

namespace {

// A picture drawn in less than this share of the frame made for it looks lost in it.
constexpr float FILLS_FRAME = 0.25f;

} // namespace

void CScreenInspector::CheckPictureCut(const SDrawn& picture)
{
    // A mask (a clipping node's stencil) cuts a picture to its shape on purpose; a panel that clips
    // its content cuts it only where it cannot scroll to the rest.
    if (picture.text || picture.clipper == nullptr || dynamic_cast<ClippingNode*>(picture.clipper) != nullptr ||
        !IsPictureNode(picture.node) || Contains(picture.clip, picture.box, EDGE, EDGE))
        return;
    for (const Node* node = picture.node; node != nullptr && node != picture.clipper; node = node->getParent())
        if (node->isBleeding())
            return;
    if (CutForGood(picture, picture.box, EDGE))
        Report(EScreenFault::PICTURE_CUT_BY_ITS_PANEL, picture,
               "at " + Describe(picture.box) + " shows only " + Describe(picture.shown) + " inside " +
                   PathOf(picture.clipper));
}

void CScreenInspector::CheckListEntry(size_t index)
{
    const SDrawn& drawn = _drawn[index];
    // An entry of a list shows inside the list's box, or not at all.
    if (drawn.list == nullptr)
        return;
    const Size size = drawn.list->getContentSize();
    const Rect list = WorldRect(drawn.list, Rect(0.0f, 0.0f, size.width, size.height));
    const Rect ink = drawn.text ? Intersection(drawn.ink, drawn.clip) : drawn.shown;
    const std::string what =
        (drawn.text ? Quote(static_cast<Label*>(drawn.node)->getString()) + " " : std::string()) + "at " + Describe(ink);
    if (ink.size.width > 0.0f && !Contains(list, ink, EDGE, EDGE))
    {
        Report(EScreenFault::ENTRY_OUTSIDE_ITS_LIST, drawn, what + " outside " + PathOf(drawn.list) + " at " + Describe(list));
        return;
    }
    // Inside its box, but drawn over another screen's control: the list runs on over that screen.
    // (A popup's veil, over the whole screen, is no control of a place.)
    for (size_t i = 0; i < index; ++i)
    {
        const SDrawn& other = _drawn[i];
        auto* control = dynamic_cast<ui::Widget*>(other.node);
        if (control == nullptr || !control->isTouchEnabled() || other.widget == nullptr ||
            TopOf(other.widget) == TopOf(drawn.widget) || !Overlaps(other.shown, ink) ||
            other.shown.size.width * other.shown.size.height >= 0.5f * _area.width * _area.height ||
            Hidden(Intersection(other.shown, ink), i, index))
            continue;
        Report(EScreenFault::ENTRY_OUTSIDE_ITS_LIST, drawn,
               what + " over " + PathOf(other.node) + " at " + Describe(Intersection(other.shown, ink)));
        return;
    }
}

void CScreenInspector::CheckInsideArea(const SDrawn& drawn)
{
    const Rect area(0.0f, 0.0f, _area.width, _area.height);
    // A backdrop (a sprite as wide or as high as the window) may run past the edge; a figure, a
    // card's picture or a frame is meant to be seen whole.
    const bool sprite = !drawn.text && dynamic_cast<Sprite*>(drawn.node) != nullptr;
    if (sprite && (drawn.shown.size.width >= _area.width - EDGE || drawn.shown.size.height >= _area.height - EDGE))
        return;
    // A character's figure may run past its slot, never past the window, at rest or moved (a
    // knockback); anything else laid out to run past the edge (a mist) may, with what it holds.
    const bool figure = IsCharacterFigure(drawn);
    for (const Node* node = drawn.node; node != nullptr && !figure; node = node->getParent())
        if (node->isBleeding())
            return;
    if (drawn.shown.size.width >= _area.width - EDGE && drawn.shown.size.height >= _area.height - EDGE)
        return; // a backdrop over the whole screen, which may bleed past its edges
    // Wholly outside it is not seen at all (a bar slid away); partly, it is cut at the edge.
    if (!Overlaps(area, drawn.shown, EDGE))
        return;
    if (!Contains(area, drawn.shown, EDGE, EDGE))
    {
        Report(sprite || figure ? EScreenFault::PICTURE_CUT_BY_THE_WINDOW : EScreenFault::OUTSIDE_THE_SCREEN, drawn,
               (drawn.text ? Quote(static_cast<Label*>(drawn.node)->getString()) + " " : std::string()) + "at " +
                   Describe(drawn.shown));
        return;
    }
    if (!figure)
        return;
    for (const auto& moved : MovedBoxes(drawn))
    {
        const Rect shown = Intersection(moved.first, drawn.clip);
        if (Overlaps(area, shown, EDGE) && !Contains(area, shown, EDGE, EDGE))
        {
            Report(EScreenFault::PICTURE_CUT_BY_THE_WINDOW, drawn,
                   "at " + Describe(drawn.shown) + ", in " + moved.second + " at " + Describe(shown));
            return;
        }
    }
}

void CScreenInspector::CheckEmptyFrames()
{
    // A frame (a panel's colour, a framed picture) of a banner's size or more in which nothing is
    // drawn: the place of a text or a picture that is not there. Whole-screen veils hold nothing.
    for (size_t index = 0; index < _drawn.size(); ++index)
    {
        const SDrawn& frame = _drawn[index];
        if (frame.text || !IsFrame(frame.node) || !IsPictureNode(frame.node) || !frame.opaque || frame.shown.size.width < 200.0f ||
            frame.shown.size.height < 60.0f ||
            frame.shown.size.width * frame.shown.size.height >= 0.5f * _area.width * _area.height)
            continue;
        bool holds = false;
        for (size_t i = index + 1; i < _drawn.size() && !holds; ++i)
        {
            const SDrawn& inside = _drawn[i];
            const Vec2 middle(inside.shown.getMidX(), inside.shown.getMidY());
            // What holds the frame (a panel's fill over its border) is no content of it.
            holds = (inside.text || IsPictureNode(inside.node)) && frame.shown.containsPoint(middle) &&
                    !Contains(inside.shown, frame.shown, EDGE, EDGE);
        }
        if (!holds)
            Report(EScreenFault::EMPTY_FRAME, frame, "nothing is drawn in it at " + Describe(frame.shown));
    }
}

void CScreenInspector::CheckPicturesInFrames()
{
    // A frame that holds one picture (a card's, an item's) is made for it: drawn in a small part of
    // it, the picture looks lost, or left at its file's size.
    // A picture's frame: the smallest frame of its screen drawn under it that holds it, short of
    // a whole-screen panel.
    std::vector<size_t> frames;
    std::map<size_t, std::vector<size_t>> held;
    for (size_t index = 0; index < _drawn.size(); ++index)
    {
        const SDrawn& picture = _drawn[index];
        if (picture.text || !IsPictureNode(picture.node))
            continue;
        if (IsFrame(picture.node))
        {
            if (picture.shown.size.width * picture.shown.size.height < 0.5f * _area.width * _area.height)
                frames.push_back(index);
            continue;
        }
        const SDrawn* smallest = nullptr;
        size_t at = 0;
        for (size_t frame : frames)
        {
            const SDrawn& candidate = _drawn[frame];
            if (TopOf(candidate.widget) == TopOf(picture.widget) && Contains(candidate.shown, picture.shown, EDGE, EDGE) &&
                (smallest == nullptr || candidate.shown.size.width * candidate.shown.size.height <
                                            smallest->shown.size.width * smallest->shown.size.height))
            {
                smallest = &candidate;
                at = frame;
            }
        }
        if (smallest != nullptr)
            held[at].push_back(index);
    }
    for (const auto& entry : held)
    {
        const SDrawn& frame = _drawn[entry.first];
        if (entry.second.size() != 1 || frame.shown.size.width < 100.0f || frame.shown.size.height < 100.0f)
            continue;
        // A list's row that holds its texts beside the picture (a deed's name and what it asks) is
        // the row's ground, not the picture's frame.
        if (frame.list != nullptr && std::any_of(_drawn.begin(), _drawn.end(), [&](const SDrawn& text) {
                return text.text && TopOf(text.widget) == TopOf(frame.widget) &&
                       !static_cast<Label*>(text.node)->getString().empty() &&
                       Contains(frame.shown, text.shown, EDGE, EDGE);
            }))
            continue;
        const SDrawn& picture = _drawn[entry.second.front()];
        const float share = picture.shown.size.width * picture.shown.size.height /
                            (frame.shown.size.width * frame.shown.size.height);
        if (share < FILLS_FRAME)
            Report(EScreenFault::PICTURE_SMALL_IN_ITS_FRAME, picture,
                   "drawn at " + Describe(picture.shown) + ", " + Number(share * 100.0f) + " % of " +
                       PathOf(frame.node) + " at " + Describe(frame.shown));
    }
}
