// The screen inspector's checks of a fight's figures: their pictures' edges, the stats' colours and floating numbers against the log.

#include "Support/ScreenInspector.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CharacterWidget.h"
#include "GUI/Widgets/ExtendedActionTimeline.h"
#include "Support/ScreenInspectorShared.h"
#include "Text/Utf8.h"
#include "cocos2d.h"

using namespace cocos2d;
using namespace ScreenInspection;

namespace {

// A figure's picture is cut at a side when its drawn part runs along that side for at least this
// share of it (a point of a sword or a wing that touches it is no cut).
constexpr int CUT_RUN = 50;

// A figure: a whole number, with its sign when it is a change.
bool IsFigure(const std::string& text, bool* signed_ = nullptr)
{
    size_t at = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        at = 1;
    if (signed_ != nullptr)
        *signed_ = at == 1;
    if (at >= text.size())
        return false;
    for (size_t i = at; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// Two colours a player tells apart (two reds of a stat's panel and its numbers are one colour).
bool Differ(const Color4B& a, const Color4B& b)
{
    return std::abs(a.r - b.r) > 48 || std::abs(a.g - b.g) > 48 || std::abs(a.b - b.b) > 48;
}

std::string Describe(const Color4B& colour)
{
    return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b) + ")";
}

std::u32string Lower(const std::string& text)
{
    std::u32string codes = decodeUtf8(text);
    for (char32_t& code : codes)
    {
        if (code < 128)
            code = static_cast<char32_t>(std::tolower(static_cast<int>(code)));
        else if (code >= 0x100 && code < 0x180 && code % 2 == 0)
            code += 1; // the Latin letters with marks: capital, then small
        else if (code >= 0xC0 && code <= 0xDE && code != 0xD7)
            code += 0x20;
    }
    return codes;
}

bool IsDigit(char32_t code)
{
    return code >= U'0' && code <= U'9';
}

int NumberAt(const std::u32string& codes, size_t first, size_t last)
{
    int value = 0;
    for (size_t i = first; i < last && i < first + 6; ++i)
        value = value * 10 + static_cast<int>(codes[i] - U'0');
    return value;
}

// The figures a text names for a stat: the numbers beside a word that starts as the stat's name
// does (its last letter may change with the sentence), a few letters either side.
std::vector<int> FiguresNamed(const std::string& text, const std::string& statName)
{
    std::vector<int> figures;
    const std::u32string name = Lower(statName);
    if (name.size() < 4)
        return figures;
    const std::u32string stem = name.substr(0, name.size() - 1);
    const std::u32string codes = Lower(text);
    constexpr size_t NEAR = 8;
    for (size_t at = codes.find(stem); at != std::u32string::npos; at = codes.find(stem, at + 1))
    {
        size_t end = at + stem.size();
        while (end < codes.size() && !IsSpace(codes[end]) && codes[end] != U'.' && codes[end] != U',')
            ++end;
        // The nearest number before the word, else after it.
        int found = -1;
        for (size_t i = at; i > 0 && at - i < NEAR && found < 0; --i)
        {
            if (!IsDigit(codes[i - 1]))
                continue;
            size_t first = i - 1;
            while (first > 0 && IsDigit(codes[first - 1]))
                --first;
            found = NumberAt(codes, first, i);
        }
        for (size_t i = end; i < codes.size() && i - end < NEAR && found < 0; ++i)
        {
            if (!IsDigit(codes[i]))
                continue;
            size_t last = i;
            while (last < codes.size() && IsDigit(codes[last]))
                ++last;
            found = NumberAt(codes, i, last);
        }
        if (found >= 0)
            figures.push_back(found);
    }
    return figures;
}

// Whether some of the figures, each taken once, add up to the total.
bool IsASumOf(const std::vector<int>& figures, int total)
{
    std::set<int> sums{0};
    for (int figure : figures)
    {
        std::set<int> more = sums;
        for (int sum : sums)
            if (sum + figure <= total)
                more.insert(sum + figure);
        sums = std::move(more);
    }
    return total > 0 && sums.count(total) != 0;
}

} // namespace

bool CScreenInspector::IsCharacterFigure(const SDrawn& drawn)
{
    if (drawn.text)
        return false;
    for (const SWidgetInfo* info = drawn.widget; info != nullptr; info = info->parent)
        if (dynamic_cast<const CCharacterWidget*>(info->widget) != nullptr ||
            dynamic_cast<const CCharacterSlot*>(info->widget) != nullptr)
            return true;
    return false;
}

std::vector<std::pair<Rect, std::string>> CScreenInspector::MovedBoxes(const SDrawn& drawn) const
{
    std::vector<std::pair<Rect, std::string>> boxes;
    const Size size = drawn.node->getContentSize();
    auto carries = [&drawn](const Node* moved) {
        for (const Node* node = drawn.node; node != nullptr; node = node->getParent())
            if (node == moved)
                return true;
        return false;
    };
    auto follow = [&](const cocostudio::timeline::ActionTimeline* timeline) {
        if (timeline == nullptr)
            return;
        for (const cocostudio::timeline::Timeline* track : timeline->getTimelines())
        {
            Node* moved = track->getNode();
            if (moved == nullptr || !carries(moved))
                continue;
            // Tweens run straight between key frames: the furthest places are key frames.
            for (const cocostudio::timeline::Frame* frame : track->getFrames())
            {
                const auto* position = dynamic_cast<const cocostudio::timeline::PositionFrame*>(frame);
                if (position == nullptr)
                    continue;
                const int index = static_cast<int>(frame->getFrameIndex());
                std::string animation = "its timeline";
                for (const auto& info : CExtendedActionTimeline::getAnimationInfos(timeline))
                    if (index >= info.second.startIndex && index <= info.second.endIndex)
                        animation = Quote(info.first) + " frame " + std::to_string(index);
                const Vec2 rest = moved->getPosition();
                moved->setPosition(position->getPosition());
                boxes.emplace_back(WorldRect(drawn.node, Rect(0.0f, 0.0f, size.width, size.height)), animation);
                moved->setPosition(rest);
            }
        }
    };
    for (const Node* carrier = drawn.node; carrier != nullptr; carrier = carrier->getParent())
    {
        const auto bound = _widgets.find(carrier);
        if (bound == _widgets.end())
            continue;
        follow(bound->second.widget->GetTimeline());
        // A slot's character is no widget of the scene's own: its special animations come with it.
        if (auto* slot = dynamic_cast<CCharacterSlot*>(bound->second.widget); slot != nullptr && slot->GetCharacterWidget())
            follow(slot->GetCharacterWidget()->GetTimeline());
    }
    return boxes;
}

void CScreenInspector::CheckFigureEdges(const SDrawn& drawn)
{
    auto* image = dynamic_cast<ui::ImageView*>(drawn.node);
    if (image == nullptr || !IsCharacterFigure(drawn) || image->getTextureFile().empty())
        return;
    auto cached = _cutSides.find(image->getTextureFile());
    if (cached == _cutSides.end())
    {
        // Cut where the drawn part runs on along a side (a straight edge of the painter's, or a
        // picture scaled so that it meets its canvas there), not where a point of it touches.
        std::array<bool, 3> sides{false, false, false};
        Image* pixels = new Image();
        if (pixels->initWithImageFile(image->getTextureFile()) && pixels->hasAlpha())
        {
            const int wide = pixels->getWidth();
            const int high = pixels->getHeight();
            auto opaque = [pixels](int x, int y) {
                unsigned char rgba[4];
                return pixels->getPixel(x, y, rgba) && rgba[3] >= OPAQUE;
            };
            int left = 0, right = 0, top = 0, clear = 0;
            for (int y = 0; y < high; ++y)
            {
                left += opaque(0, y);
                right += opaque(wide - 1, y);
            }
            for (int x = 0; x < wide; ++x)
            {
                top += opaque(x, 0);
                clear += !opaque(x, high / 2);
            }
            // A plain face, standing in where the art is not installed, fills its picture: no cut.
            const bool plain = clear == 0 && left == high && right == high;
            sides = {!plain && left >= high / CUT_RUN, !plain && right >= high / CUT_RUN,
                     !plain && top >= wide / CUT_RUN};
        }
        pixels->release();
        cached = _cutSides.emplace(image->getTextureFile(), sides).first;
    }
    const std::array<bool, 3>& cut = cached->second;
    // A flipped picture (a widget flips by a mirroring scale) shows its left side on the right.
    const bool flipped = image->getNodeToWorldTransform().a < 0.0f;
    const char* const names[] = {"left", "right", "top"};
    for (int side = 0; side < 3; ++side)
    {
        if (!cut[side])
            continue;
        const char* shownAt = side == 2 ? names[2] : names[flipped ? 1 - side : side];
        Report(EScreenFault::FIGURE_CUT_AT_ITS_PICTURES_EDGE, drawn,
               "at " + Describe(drawn.shown) + ": its picture " + image->getTextureFile() + " ends in a straight cut at its " +
                   shownAt + " side");
        return;
    }
}

std::vector<std::string> CScreenInspector::LogTexts() const
{
    std::vector<std::string> texts;
    const SDrawn* top = nullptr;
    for (const SDrawn& entry : _drawn)
    {
        if (!entry.text || PathOf(entry.node).find("Log") == std::string::npos)
            continue;
        texts.push_back(static_cast<Label*>(entry.node)->getString());
        if (top == nullptr && entry.list != nullptr)
            top = &entry;
    }
    // The entry just above those in sight: a turn's floating numbers still rise when the next
    // turn's entry, a long one, has pushed it up out of the log's view.
    const Node* container = top != nullptr ? top->list->getInnerContainer() : nullptr;
    const Node* item = top != nullptr ? top->node : nullptr;
    while (item != nullptr && item->getParent() != container)
        item = item->getParent();
    if (item == nullptr)
        return texts;
    const auto& items = container->getChildren();
    const auto at = std::find(items.begin(), items.end(), item);
    if (at == items.begin() || at == items.end())
        return texts;
    std::vector<const Node*> pending{*std::prev(at)};
    while (!pending.empty())
    {
        const Node* node = pending.back();
        pending.pop_back();
        if (const auto* label = dynamic_cast<const Label*>(node))
            texts.push_back(label->getString());
        for (const Node* child : node->getChildren())
            pending.push_back(child);
    }
    return texts;
}

void CScreenInspector::CheckStatFigures()
{
    // One colour for each stat's figures wherever they are drawn (its panel, its floating
    // numbers), here and on the screens looked at before.
    std::map<std::string, std::string> names;
    for (const SDrawn& drawn : _drawn)
    {
        if (drawn.text && !drawn.stat.empty() && !IsFigure(static_cast<Label*>(drawn.node)->getString()))
            names.emplace(drawn.stat, static_cast<Label*>(drawn.node)->getString());
    }
    const std::vector<std::string> logTexts = LogTexts();
    for (const SDrawn& drawn : _drawn)
    {
        if (!drawn.text || drawn.stat.empty())
            continue;
        auto* label = static_cast<Label*>(drawn.node);
        bool change = false;
        if (!IsFigure(label->getString(), &change))
            continue;
        // A figure in plain white or grey claims no stat's colour.
        const Color4B& colour = label->getTextColor();
        const bool neutral = std::max({colour.r, colour.g, colour.b}) - std::min({colour.r, colour.g, colour.b}) <= 24;
        const auto first = neutral ? _statColours.end()
                                   : _statColours.emplace(drawn.stat, std::make_pair(colour, PathOf(drawn.node))).first;
        if (first != _statColours.end() && first->second.second != PathOf(drawn.node) &&
            Differ(first->second.first, colour))
            Report(EScreenFault::STAT_IN_TWO_COLOURS, drawn,
                   drawn.stat + " " + Quote(label->getString()) + " in " + Describe(colour) + ", in " +
                       Describe(first->second.first) + " at " + first->second.second);
        if (!change)
            continue;
        // A change of a stat that the log names with other figures only, or not at all yet.
        const int figure = -std::stoi(label->getString());
        const auto name = names.find(drawn.stat);
        bool anyNamed = false;
        bool matched = false;
        std::string where;
        for (const std::string& entry : logTexts)
        {
            const std::vector<int> named = FiguresNamed(entry, name != names.end() ? name->second : drawn.stat);
            if (named.empty())
                continue;
            anyNamed = true;
            where = Quote(entry);
            // The number is a turn's whole change of the stat: one entry's losses of it may add
            // up to it (a blow and a cost of the same turn).
            matched = matched || IsASumOf(named, std::abs(figure));
        }
        if (drawn.floating && !anyNamed && !logTexts.empty())
            Report(EScreenFault::PANEL_CHANGED_BEFORE_THE_LOG, drawn,
                   drawn.stat + " changes by " + label->getString() + " where the log names no change of it yet");
        else if (figure > 0 && anyNamed && !matched)
            Report(EScreenFault::FIGURE_NAMED_OTHERWISE, drawn,
                   drawn.stat + " changes by " + label->getString() + " where the log says " + where);
    }
}

void CScreenInspector::CheckFloatingNumbers()
{
    // Each stat's change rises in its own place: two over one another read as neither.
    for (size_t upper = 0; upper < _drawn.size(); ++upper)
    {
        const SDrawn& number = _drawn[upper];
        if (!number.text || !number.floating)
            continue;
        for (size_t lower = 0; lower < upper; ++lower)
        {
            const SDrawn& under = _drawn[lower];
            if (under.text && under.floating && under.node != number.node && Overlaps(under.shown, number.shown))
                Report(EScreenFault::FLOATING_NUMBERS_OVERLAP, number,
                       Quote(static_cast<Label*>(number.node)->getString()) + " over " +
                           Quote(static_cast<Label*>(under.node)->getString()) + " of " + PathOf(under.node) + " at " +
                           Describe(Intersection(under.shown, number.shown)));
        }
    }
}
