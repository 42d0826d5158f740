// The screen inspector's checks of texts: cut, too small, over one another, empty, unnamed rows.

#include "Support/ScreenInspector.h"

#include <algorithm>
#include <cmath>

#include "Text/Utf8.h"
#include "GUI/Widgets/Widget.h"
#include "Support/ScreenInspectorShared.h"
#include "cocos2d.h"

using namespace cocos2d;
using namespace ScreenInspection;

namespace {

// The smallest text a player reads without effort, at 1080 lines.
constexpr float READABLE_SIZE = 16.0f;

// A word cut between two letters by the wrap: the letters on both sides of a break follow each other
// in the text with no space between them.
bool CutsAWord(const Label& label)
{
    const std::u32string codes = decodeUtf8(label.getString());
    const std::vector<LaidLine>& lines = label.getLines();
    size_t at = 0;
    bool previousEndsInLetter = false;
    for (size_t index = 0; index < lines.size(); ++index)
    {
        const std::vector<LaidGlyph>& glyphs = lines[index].glyphs;
        if (glyphs.empty())
        {
            previousEndsInLetter = false;
            continue;
        }
        // Find the line's first letter in the text; what was skipped lies between the lines.
        const size_t start = codes.find(glyphs.front().code, at);
        if (start == std::u32string::npos)
            return false;
        bool spaceBetween = index == 0;
        for (size_t i = at; i < start; ++i)
            spaceBetween = spaceBetween || IsSpace(codes[i]);
        if (previousEndsInLetter && !spaceBetween && !IsSpace(glyphs.front().code))
            return true;
        at = start;
        for (const LaidGlyph& glyph : glyphs)
        {
            const size_t found = codes.find(glyph.code, at);
            if (found == std::u32string::npos)
                return false;
            at = found + 1;
        }
        previousEndsInLetter = !IsSpace(glyphs.back().code) && glyphs.back().code != U'-';
    }
    return false;
}

// The suffixes of the names of labels that hold a figure, a name or a caption, which a player
// reads as missing when they are empty.
bool HoldsAFigureOrName(const std::string& name)
{
    for (const char* suffix : {"Value", "Name", "Count", "Caption", "Amount", "Number"})
    {
        const std::string end(suffix);
        if (name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
            return true;
    }
    return false;
}

} // namespace

void CScreenInspector::CheckTextFits(const SDrawn& text)
{
    auto* label = static_cast<Label*>(text.node);
    const float line = label->getLineHeight();
    const int lines = label->getStringNumLines();
    const Size& box = label->getDimensions();
    const std::string what = Quote(label->getString());
    if (box.height > 0.0f && line * static_cast<float>(lines) > box.height + LINE_SLACK * line)
        Report(EScreenFault::TEXT_CUT_AT_THE_BOTTOM, text,
               what + ": " + std::to_string(lines) + " lines of " + Number(line) + " in a box " + Number(box.height) +
                   " high");
    const float wrap = box.width > 0.0f ? box.width : label->getMaxLineWidth();
    if (wrap > 0.0f && CutsAWord(*label))
        Report(EScreenFault::TEXT_WIDER_THAN_ITS_BOX, text, what + ": a word is cut to fit " + Number(wrap) + " wide");
    // Cut off by the panel it is clipped to, where that cannot scroll to show the rest.
    if (text.clipper == nullptr || Contains(text.clip, text.ink, EDGE, LINE_SLACK * line))
        return;
    if (CutForGood(text, text.ink, LINE_SLACK * line))
        Report(EScreenFault::TEXT_CUT_BY_ITS_PANEL, text,
               what + " at " + Describe(text.ink) + " shows only " + Describe(text.shown));
    else if (CutThroughALine(text, line))
        Report(EScreenFault::LINE_CUT_BY_ITS_BOXS_EDGE, text,
               what + " at " + Describe(text.ink) + " is cut through a line at " + Describe(text.clip) + "'s edge");
}

bool CScreenInspector::CutThroughALine(const SDrawn& text, float line)
{
    // A list that stands where it rests, at either end of its scrolling (a log jumped to its newest
    // entry), shows whole lines: its far edge may fall between two lines, not through one.
    auto* scroll = dynamic_cast<ui::ScrollView*>(text.clipper);
    if (scroll == nullptr)
        return false;
    const float position = scroll->getInnerContainerPosition().y;
    const float room = scroll->getContentSize().height - scroll->getInnerContainerSize().height;
    if (position < -EDGE && position > room + EDGE)
        return false;
    const float height = line * WorldRect(text.node, Rect(0.0f, 0.0f, 1.0f, 1.0f)).size.height;
    if (height <= 0.0f)
        return false;
    // The part of a line left beside each edge that cuts the text.
    auto throughALine = [height](float hidden) {
        const float part = std::fmod(hidden, height);
        return hidden > 0.0f && part > LINE_SLACK * height && part < (1.0f - LINE_SLACK) * height;
    };
    return throughALine(text.clip.getMinY() - text.ink.getMinY()) || throughALine(text.ink.getMaxY() - text.clip.getMaxY());
}

bool CScreenInspector::CutForGood(const SDrawn& drawn, const Rect& ink, float slackY)
{
    // A column that rolls through its panel by itself (the credits) brings the rest in as it rolls.
    for (const Node* node = drawn.node; node != nullptr && node != drawn.clipper; node = node->getParent())
        if (node->getNumberOfRunningActions() > 0)
            return false;
    auto* scroll = dynamic_cast<ui::ScrollView*>(drawn.clipper);
    if (scroll == nullptr)
        return true;
    const Vec2 position = scroll->getInnerContainerPosition();
    const Size inner = scroll->getInnerContainerSize();
    const Size view = scroll->getContentSize();
    const bool cutBelow = ink.getMinY() < drawn.clip.getMinY() - slackY;
    const bool cutAbove = ink.getMaxY() > drawn.clip.getMaxY() + slackY;
    const bool cutLeft = ink.getMinX() < drawn.clip.getMinX() - EDGE;
    const bool cutRight = ink.getMaxX() > drawn.clip.getMaxX() + EDGE;
    // The view shows the end of its content on a side when it cannot scroll further that way.
    return (cutBelow && position.y >= -EDGE) || (cutAbove && position.y + inner.height <= view.height + EDGE) ||
           (cutLeft && position.x >= -EDGE) || (cutRight && position.x + inner.width <= view.width + EDGE);
}

void CScreenInspector::CheckOverlaps()
{
    for (size_t upper = 0; upper < _drawn.size(); ++upper)
    {
        const SDrawn& text = _drawn[upper];
        if (!text.text)
            continue;
        for (size_t lower = 0; lower < upper; ++lower)
        {
            const SDrawn& under = _drawn[lower];
            const Rect common = Intersection(under.shown, text.shown);
            if (common.size.width < OVERLAP || common.size.height < OVERLAP)
                continue;
            if ((under.text || IsPictureNode(under.node)) && PopupOverAnother(under, lower, text, upper))
                continue;
            if (Covered(common, lower, upper))
                continue;
            if (under.text && under.floating && text.floating)
                continue; // floating numbers over one another are told apart
            if (under.text)
            {
                // One text drawn twice in one place is its shadow.
                auto* a = static_cast<Label*>(under.node);
                auto* b = static_cast<Label*>(text.node);
                if (a->getString() == b->getString() && Overlaps(under.ink, text.ink, 0.0f) &&
                    std::fabs(under.ink.getMidX() - text.ink.getMidX()) < 8.0f &&
                    std::fabs(under.ink.getMidY() - text.ink.getMidY()) < 8.0f)
                    continue;
                Report(EScreenFault::TEXTS_OVERLAP, text,
                       Quote(b->getString()) + " over " + Quote(a->getString()) + " of " + PathOf(under.node) + " at " +
                           Describe(common));
            }
            else if (IsPictureNode(under.node) && !IsOwnBackground(under, text))
            {
                Report(EScreenFault::TEXT_OVER_A_PICTURE_NOT_ITS_OWN, text,
                       Quote(static_cast<Label*>(text.node)->getString()) + " over " + PathOf(under.node) + " at " +
                           Describe(common));
            }
        }
    }
}

void CScreenInspector::CheckHiddenTexts()
{
    for (size_t lower = 0; lower < _drawn.size(); ++lower)
    {
        const SDrawn& text = _drawn[lower];
        if (!text.text)
            continue;
        // A text wholly under a frame is not seen (a screen under a popup); partly, it is cut.
        const SDrawn* partly = nullptr;
        bool hidden = false;
        for (size_t upper = lower + 1; upper < _drawn.size() && !hidden; ++upper)
        {
            const SDrawn& over = _drawn[upper];
            if (!over.opaque || !Overlaps(over.shown, text.shown) || StandsOverTheScreen(over))
                continue;
            hidden = Contains(over.shown, text.shown, 0.0f, 0.0f);
            if (partly == nullptr)
                partly = &over;
        }
        if (partly != nullptr && !hidden)
            Report(EScreenFault::TEXT_PARTLY_UNDER_A_PICTURE, text,
                   Quote(static_cast<Label*>(text.node)->getString()) + " under " + PathOf(partly->node) + " at " +
                       Describe(Intersection(partly->shown, text.shown)));
    }
}

void CScreenInspector::CheckEmptyLabels()
{
    // Walks the tree again for the texts that draw nothing.
    std::vector<std::pair<Node*, const SWidgetInfo*>> pending;
    for (const auto& entry : _widgets)
    {
        if (entry.second.widget != nullptr && entry.second.widget->IsVisible() && entry.first->isVisible())
            pending.emplace_back(const_cast<Node*>(entry.first), &entry.second);
    }
    for (const auto& start : pending)
    {
        // The widget's own nodes, not its child widgets'.
        std::vector<Node*> nodes{start.first};
        while (!nodes.empty())
        {
            Node* node = nodes.back();
            nodes.pop_back();
            auto* text = dynamic_cast<ui::Text*>(node);
            if (text != nullptr && text->getString().empty() && HoldsAFigureOrName(node->getName()) &&
                node->getDisplayedOpacity() > 0 && static_cast<ui::Widget*>(text)->isAncestorsVisible())
            {
                const std::string path = PathOf(node);
                Report(EScreenFault::EMPTY_LABEL, path.substr(0, path.find('/')), path, "shows nothing where a figure or name belongs");
            }
            for (Node* child : node->getChildren())
            {
                if (child->isVisible() && _widgets.count(child) == 0)
                    nodes.push_back(child);
            }
        }
    }
}

void CScreenInspector::CheckReadableSize(const SDrawn& text)
{
    // A text cut by its panel's edge (a row scrolling into or out of its list, shrunk by the drum
    // there) is not read whole at any size: it is judged by its cut.
    if (text.shown.size.height < text.ink.size.height - EDGE)
        return;
    // The letters as drawn: the font's size scaled with the text's nodes, at the window's lines.
    auto* label = static_cast<Label*>(text.node);
    const float scale = WorldRect(text.node, Rect(0.0f, 0.0f, 1.0f, 1.0f)).size.height;
    const float size = label->getTTFConfig().fontSize * scale;
    if (size < READABLE_SIZE * _area.height / 1080.0f - 0.5f)
        Report(EScreenFault::TEXT_TOO_SMALL_TO_READ, text,
               Quote(label->getString()) + " set at " + Number(size) + " px, under " + Number(READABLE_SIZE) +
                   ", shown at " + Describe(text.shown) + " of " + Describe(text.ink));
}

void CScreenInspector::CheckListNames()
{
    // The rows of each list (the children of its inner container) that show a picture, and whether
    // each shows a text a player reads (drawn opaque enough, at a readable size).
    struct SRow
    {
        const SDrawn* picture = nullptr;
        bool named = false;
    };
    std::map<const ui::ScrollView*, std::map<const Node*, SRow>> lists;
    for (const SDrawn& drawn : _drawn)
    {
        if (drawn.list == nullptr)
            continue;
        const Node* container = drawn.list->getInnerContainer();
        const Node* row = drawn.node;
        while (row != nullptr && row->getParent() != container)
            row = row->getParent();
        if (row == nullptr)
            continue;
        const Size size = drawn.list->getContentSize();
        const Rect list = WorldRect(drawn.list, Rect(0.0f, 0.0f, size.width, size.height));
        SRow& entry = lists[drawn.list][row];
        if (drawn.text)
        {
            auto* label = static_cast<Label*>(drawn.node);
            const float letters =
                label->getTTFConfig().fontSize * WorldRect(drawn.node, Rect(0.0f, 0.0f, 1.0f, 1.0f)).size.height;
            entry.named = entry.named || (drawn.node->getDisplayedOpacity() >= OPAQUE &&
                                          letters >= READABLE_SIZE * _area.height / 1080.0f - 0.5f);
        }
        else if (entry.picture == nullptr && IsPictureNode(drawn.node) && !IsFrame(drawn.node) &&
                 Contains(list, drawn.box, EDGE, EDGE))
        {
            entry.picture = &drawn;
        }
    }
    // The row nearest a list's middle shows its name: a drum that names only the row it brings to
    // the middle names that one. Where another row shows its name too, the list names every row,
    // and each row shows its own.
    for (const auto& list : lists)
    {
        const Size size = list.first->getContentSize();
        const float middle = WorldRect(list.first, Rect(0.0f, 0.0f, size.width, size.height)).getMidY();
        const Node* nearest = nullptr;
        float distance = 0.0f;
        for (const auto& row : list.second)
        {
            if (row.second.picture == nullptr)
                continue;
            const float from = std::fabs(row.second.picture->shown.getMidY() - middle);
            if (nearest == nullptr || from < distance)
            {
                nearest = row.first;
                distance = from;
            }
        }
        const bool namesEveryRow = std::any_of(list.second.begin(), list.second.end(), [nearest](const auto& row) {
            return row.second.named && row.first != nearest;
        });
        for (const auto& row : list.second)
        {
            // A row with no text at all (a list of pictures only) has no name to show.
            if (row.second.named || row.second.picture == nullptr || (!namesEveryRow && row.first != nearest) ||
                !HoldsText(row.first))
                continue;
            Report(EScreenFault::LIST_ROW_WITHOUT_ITS_NAME, *row.second.picture,
                   "its picture at " + Describe(row.second.picture->shown) + " shows, and no name a player reads, " +
                       (namesEveryRow ? "where other rows of " + PathOf(list.first) + " show theirs"
                                      : "at the middle of " + PathOf(list.first)));
        }
    }
}
