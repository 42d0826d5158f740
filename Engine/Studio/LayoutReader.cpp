/*
 * Checks a JSON layout and builds nodes and a timeline from it. parse tests the whole document
 * against property tables, and the build functions rely on that when they read values. buildTree
 * makes each node by its type, applies the properties of that type, then the common ones, then the
 * stencil and the children; nested layouts come from the loader the caller passes in.
 * buildTimeline turns tracks into key frames, for which the order of kTrackProperties must agree
 * with frameValueKind and buildFrame. The text resolver is a shared static read while labels are
 * built.
 */
#include "Studio/LayoutReader.h"

#include "Scene/ClippingNode.h"
#include "Scene/Node.h"
#include "Scene/ParticleSystem.h"
#include "Scene/Sprite.h"
#include "Studio/ActionTimeline.h"
#include "Studio/AlphaFrame.h"
#include "Studio/ColorFrame.h"
#include "Studio/EventFrame.h"
#include "Studio/PositionFrame.h"
#include "Studio/RotationFrame.h"
#include "Studio/ScaleFrame.h"
#include "Studio/TextureFrame.h"
#include "Studio/VisibleFrame.h"
#include "UI/CheckBox.h"
#include "UI/ImageView.h"
#include "UI/Layout.h"
#include "UI/ListView.h"
#include "UI/Scale9Sprite.h"
#include "UI/ScrollView.h"
#include "UI/Slider.h"
#include "UI/Text.h"

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

using nlohmann::json;

namespace cocos2d {

namespace timeline = cocostudio::timeline;

namespace {

// Deeper trees than this are refused rather than walked.
constexpr int kMaxDepth = 64;
// The longest timeline, in frames (half an hour at 60 frames a second).
constexpr long long kMaxDuration = 108000;
// Limits the magnitude of every plain number in a layout, alone or in an array: -1.0e7 passes,
// 1.1e7 does not.
constexpr double kMaxCoordinate = 1.0e7;

// The shape a property's value must have. hasKind tests it and describe words it for the error
// message, so a new kind needs a case in both.
enum class Kind
{
    Bool,
    Number,
    Integer,
    String,
    // Words of a text, each one of the choices.
    Words,
    // A file of the resources: a relative name that stays below the resource folders.
    ResourceName,
    Pair,
    Quad,
    Color3,
    Color4,
    Opacity,
    // One number for both axes, or one for each.
    Scale,
    // Only the outer shape is tested under this kind and the next; checkNode and checkTimeline
    // look at what is inside.
    Nodes,
    Node
};

// A type added here also needs a branch in createOfType, or it becomes a plain Node. "Instance" is
// the exception: buildTree handles it before any type is made.
const char* const kTypes[] = {"Node", "Widget", "Sprite", "ImageView", "Text", "Layout", "Panel", "Scale9",
                              "ListView", "ScrollView", "Slider", "CheckBox", "ParticleSystem", "ClippingNode",
                              "Instance", nullptr};
// The position in this list is cast to TextHAlignment, so the order must follow that enum. The
// same holds for the next three lists and their enums.
const char* const kHAligns[] = {"left", "center", "right", nullptr};
const char* const kVAligns[] = {"top", "center", "bottom", nullptr};
const char* const kDirections[] = {"none", "vertical", "horizontal", "both", nullptr};
const char* const kGravities[] = {"left", "right", "centerHorizontal", "top", "bottom", "centerVertical", nullptr};
// What may come over a screen and ask it for room: a notice told at once, a lesson, a line of the
// story, a warning.
const char* const kOverlays[] = {"notice", "lesson", "story", "warning", nullptr};
// The order is shared with the kinds in frameValueKind and the case numbers in buildFrame; a
// property inserted here moves both.
const char* const kTrackProperties[] = {"position", "scale", "rotation", "visible", "opacity",
                                        "color", "texture", "event", nullptr};

// One row of a property table: a key, the shape of its value and, for texts, the allowed choices.
struct PropertySpec
{
    const char* key;
    Kind kind;
    // The allowed texts of an enumerated string, null-terminated; null for any text.
    const char* const* choices;
};

// One table serves all node types, so a known property on a type that has no use for it passes:
// "percent" on a Sprite is accepted and not read. A key missing from the table makes the whole
// layout fail.
const PropertySpec kNodeProperties[] = {
    {"type", Kind::String, kTypes},          {"name", Kind::String, nullptr},
    {"tag", Kind::Integer, nullptr},         {"position", Kind::Pair, nullptr},
    {"anchor", Kind::Pair, nullptr},         {"size", Kind::Pair, nullptr},
    {"scale", Kind::Scale, nullptr},         {"rotation", Kind::Number, nullptr},
    {"zOrder", Kind::Integer, nullptr},      {"visible", Kind::Bool, nullptr},
    {"color", Kind::Color3, nullptr},        {"opacity", Kind::Opacity, nullptr},
    {"backgroundColor", Kind::Color3, nullptr}, {"backgroundOpacity", Kind::Opacity, nullptr},
    {"cascadeColor", Kind::Bool, nullptr},   {"cascadeOpacity", Kind::Bool, nullptr},
    {"flipX", Kind::Bool, nullptr},          {"flipY", Kind::Bool, nullptr},
    {"bleeds", Kind::Bool, nullptr},         {"leaves", Kind::Words, kOverlays},
    {"touchEnabled", Kind::Bool, nullptr},   {"swallowTouches", Kind::Bool, nullptr},
    {"file", Kind::ResourceName, nullptr},   {"texture", Kind::ResourceName, nullptr},
    {"scale9", Kind::Bool, nullptr},         {"capInsets", Kind::Quad, nullptr},
    {"text", Kind::String, nullptr},         {"font", Kind::ResourceName, nullptr},
    {"fontSize", Kind::Number, nullptr},     {"textColor", Kind::Color4, nullptr},
    {"hAlign", Kind::String, kHAligns},      {"vAlign", Kind::String, kVAligns},
    {"outlineColor", Kind::Color4, nullptr}, {"outlineSize", Kind::Integer, nullptr},
    {"clipping", Kind::Bool, nullptr},       {"direction", Kind::String, kDirections},
    {"innerSize", Kind::Pair, nullptr},      {"scrollBar", Kind::Bool, nullptr},
    {"bounce", Kind::Bool, nullptr},         {"gravity", Kind::String, kGravities},
    {"itemsMargin", Kind::Number, nullptr},  {"padding", Kind::Quad, nullptr},
    {"percent", Kind::Integer, nullptr},     {"maxPercent", Kind::Integer, nullptr},
    {"selected", Kind::Bool, nullptr},       {"stencil", Kind::Node, nullptr},
    {"alphaThreshold", Kind::Number, nullptr}, {"inverted", Kind::Bool, nullptr},
    {"totalParticles", Kind::Integer, nullptr},
    {"children", Kind::Nodes, nullptr},
};

// Both are only required to be objects at this stage; parse then hands them to checkNode and
// checkTimeline.
const PropertySpec kDocumentProperties[] = {{"node", Kind::Node, nullptr}, {"timeline", Kind::Node, nullptr}};
const PropertySpec kTimelineProperties[] = {{"duration", Kind::Integer, nullptr},
                                            {"speed", Kind::Number, nullptr},
                                            {"animations", Kind::Nodes, nullptr},
                                            {"tracks", Kind::Nodes, nullptr}};
const PropertySpec kAnimationProperties[] = {
    {"name", Kind::String, nullptr}, {"start", Kind::Integer, nullptr}, {"end", Kind::Integer, nullptr}};
// The "node" of a track is a path of names that the timeline resolves below its target. It is not
// compared with the tree here, so a wrong name is no error.
const PropertySpec kTrackSpecProperties[] = {{"node", Kind::String, nullptr},
                                             {"property", Kind::String, kTrackProperties},
                                             {"frames", Kind::Nodes, nullptr}};

// Each text completes the sentence "... must be" in the message of checkProperties.
const char* describe(Kind kind)
{
    switch (kind)
    {
    case Kind::Bool: return "true or false";
    case Kind::Number: return "a number";
    case Kind::Integer: return "a whole number";
    case Kind::String: return "a text";
    case Kind::Words: return "a text of words";
    case Kind::ResourceName: return "a relative resource name without \"..\"";
    case Kind::Pair: return "an array of 2 numbers";
    case Kind::Quad: return "an array of 4 numbers";
    case Kind::Color3: return "an array of 3 whole numbers from 0 to 255";
    case Kind::Color4: return "an array of 4 whole numbers from 0 to 255";
    case Kind::Opacity: return "a whole number from 0 to 255";
    case Kind::Scale: return "a number or an array of 2 numbers";
    case Kind::Nodes: return "an array of objects";
    case Kind::Node: return "an object";
    }
    return "valid";
}

bool isNumber(const json& value)
{
    return value.is_number() && std::isfinite(value.get<double>()) && std::fabs(value.get<double>()) <= kMaxCoordinate;
}

// Works on the value rather than its notation: 3.0 counts as whole, 3.5 does not. Both bounds are
// included.
bool isInteger(const json& value, long long low, long long high)
{
    if (!value.is_number() || !std::isfinite(value.get<double>()))
    {
        return false;
    }
    double number = value.get<double>();
    return number == std::floor(number) && number >= static_cast<double>(low) && number <= static_cast<double>(high);
}

// The count must match exactly, so [1, 2, 3] is not a pair.
bool isNumberArray(const json& value, size_t count)
{
    if (!value.is_array() || value.size() != count)
    {
        return false;
    }
    for (const json& element : value)
    {
        if (!isNumber(element))
        {
            return false;
        }
    }
    return true;
}

bool isColor(const json& value, size_t count)
{
    if (!value.is_array() || value.size() != count)
    {
        return false;
    }
    for (const json& element : value)
    {
        if (!isInteger(element, 0, 255))
        {
            return false;
        }
    }
    return true;
}

// Compares whole texts, case included. The list must end in null, which is what stops the loop.
bool isChoice(const std::string& text, const char* const* choices)
{
    for (; *choices != nullptr; ++choices)
    {
        if (text == *choices)
        {
            return true;
        }
    }
    return false;
}

bool isResourceName(const std::string& name)
{
    // An empty name passes and stands for no file. Where a file is required, as for an instance,
    // the caller tests that itself.
    if (name.empty())
    {
        return true;
    }
    // A leading slash or backslash would make the name absolute, a colon covers drive letters and
    // URL schemes, and a zero character would cut the name short in C functions.
    if (name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos || name.find('\0') != std::string::npos)
    {
        return false;
    }
    // Compares each part between slashes of either kind. "a/../b" is refused, while "a..b/c"
    // passes because no whole part equals "..".
    size_t begin = 0;
    while (begin <= name.size())
    {
        size_t end = name.find_first_of("/\\", begin);
        if (end == std::string::npos)
        {
            end = name.size();
        }
        if (name.compare(begin, end - begin, "..") == 0)
        {
            return false;
        }
        // When the last part ended at the end of the name, this moves begin past the size and ends
        // the loop. A trailing slash adds one empty part, which is harmless.
        begin = end + 1;
    }
    return true;
}

bool hasKind(const json& value, Kind kind)
{
    switch (kind)
    {
    case Kind::Bool: return value.is_boolean();
    case Kind::Number: return isNumber(value);
    // The range fits a 32-bit int, so the later cast in integer() cannot overflow.
    case Kind::Integer: return isInteger(value, -2147483647LL, 2147483647LL);
    case Kind::String:
    case Kind::Words: return value.is_string();
    case Kind::ResourceName: return value.is_string() && isResourceName(value.get<std::string>());
    case Kind::Pair: return isNumberArray(value, 2);
    case Kind::Quad: return isNumberArray(value, 4);
    case Kind::Color3: return isColor(value, 3);
    case Kind::Color4: return isColor(value, 4);
    case Kind::Opacity: return isInteger(value, 0, 255);
    case Kind::Scale: return isNumber(value) || isNumberArray(value, 2);
    case Kind::Nodes:
        if (!value.is_array())
        {
            return false;
        }
        for (const json& element : value)
        {
            if (!element.is_object())
            {
                return false;
            }
        }
        return true;
    case Kind::Node: return value.is_object();
    }
    return false;
}

// Checks every key of an object against a table: known, of the right kind, and one of its choices.
template <size_t N>
bool checkProperties(const json& object, const PropertySpec (&specs)[N], const std::string& where, std::string* error)
{
    // Walks the keys that are present, not the table, so an absent property is no error here.
    // Callers test for the ones they require.
    for (auto it = object.begin(); it != object.end(); ++it)
    {
        const PropertySpec* spec = nullptr;
        for (const PropertySpec& candidate : specs)
        {
            if (it.key() == candidate.key)
            {
                spec = &candidate;
                break;
            }
        }
        if (spec == nullptr)
        {
            *error = where + ": unknown property \"" + it.key() + "\"";
            return false;
        }
        // Must come before the tests below, which read the value as a string and would throw on
        // any other type.
        if (!hasKind(it.value(), spec->kind))
        {
            *error = where + ": \"" + it.key() + "\" must be " + describe(spec->kind);
            return false;
        }
        if (spec->kind == Kind::Words)
        {
            // Splits on white space, so "lesson  story" gives two words despite the double space,
            // and an empty text passes with none.
            std::istringstream words(it.value().get<std::string>());
            for (std::string word; words >> word;)
            {
                if (!isChoice(word, spec->choices))
                {
                    *error = where + ": \"" + it.key() + "\" has the unknown word \"" + word + "\"";
                    return false;
                }
            }
        }
        else if (spec->choices != nullptr && !isChoice(it.value().get<std::string>(), spec->choices))
        {
            *error = where + ": \"" + it.key() + "\" has the unknown value \"" + it.value().get<std::string>() + "\"";
            return false;
        }
    }
    return true;
}

// Readers of checked values, with a fallback for an absent key.
const json* member(const json& object, const char* key)
{
    // The pointer leads into the document itself, so it is good only while the document lives and
    // stays unchanged.
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A value of the wrong type gives the fallback, just as an absent key does. The next three readers
// behave the same way.
std::string text(const json& object, const char* key, const std::string& fallback = std::string())
{
    const json* value = member(object, key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : fallback;
}

float number(const json& object, const char* key, float fallback)
{
    const json* value = member(object, key);
    return value != nullptr && value->is_number() ? static_cast<float>(value->get<double>()) : fallback;
}

int integer(const json& object, const char* key, int fallback)
{
    const json* value = member(object, key);
    // Goes through double, so that 3 and 3.0 read alike.
    return value != nullptr && value->is_number() ? static_cast<int>(value->get<double>()) : fallback;
}

bool flag(const json& object, const char* key, bool fallback)
{
    const json* value = member(object, key);
    return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

float element(const json& array, size_t index)
{
    // An index past the end gives 0. The size must be tested first, because reading a constant
    // JSON array out of range is undefined.
    return array.is_array() && index < array.size() && array[index].is_number()
               ? static_cast<float>(array[index].get<double>())
               : 0.0f;
}

GLubyte channel(const json& array, size_t index)
{
    // Colours were checked to be whole numbers from 0 to 255, so the cast loses nothing.
    return static_cast<GLubyte>(element(array, index));
}

Vec2 pairOf(const json& value)
{
    return Vec2(element(value, 0), element(value, 1));
}

Vec2 scaleOf(const json& value)
{
    // A single 2 becomes (2, 2), while [1, 2] becomes (1, 2).
    if (value.is_number())
    {
        float scale = static_cast<float>(value.get<double>());
        return Vec2(scale, scale);
    }
    return pairOf(value);
}

Color3B color3Of(const json& value)
{
    return Color3B(channel(value, 0), channel(value, 1), channel(value, 2));
}

Color4B color4Of(const json& value)
{
    return Color4B(channel(value, 0), channel(value, 1), channel(value, 2), channel(value, 3));
}

// Turns a checked text into its place in the list: "center" in kHAligns gives 1. An unknown text
// gives 0, the same as the first choice, so it must have been checked before.
int choiceIndex(const std::string& text, const char* const* choices)
{
    for (int index = 0; choices[index] != nullptr; ++index)
    {
        if (text == choices[index])
        {
            return index;
        }
    }
    return 0;
}

// Used in messages. A child without a name is called by its place among its siblings, counted from
// 0, so the third one is "#2".
std::string nodeLabel(const json& node, size_t index)
{
    std::string name = text(node, "name");
    return name.empty() ? "#" + std::to_string(index) : name;
}

// Checks a node and everything below it before anything is built. The path grows on the way down,
// so a message can name a node such as "root/panel/#2".
bool checkNode(const json& node, const std::string& fileName, const std::string& path, int depth, std::string* error)
{
    const std::string where = fileName + ": node \"" + path + "\"";
    // Tested on the way down, so the recursion itself stays bounded; the later walk in buildTree
    // depends on that. The root has depth 0.
    if (depth > kMaxDepth)
    {
        *error = where + ": the tree is deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    if (!checkProperties(node, kNodeProperties, where, error))
    {
        return false;
    }
    // text() gives an empty string for an absent "file" as well, so one test covers both cases.
    if (text(node, "type", "Node") == "Instance" && text(node, "file").empty())
    {
        *error = where + ": an instance needs the \"file\" it instances";
        return false;
    }
    // A stencil is a full node with its own children, so it gets the same checks and counts as one
    // level deeper.
    if (const json* stencil = member(node, "stencil"))
    {
        if (!checkNode(*stencil, fileName, path + "/(stencil)", depth + 1, error))
        {
            return false;
        }
    }
    if (const json* children = member(node, "children"))
    {
        // checkProperties has already made sure that this is an array of objects.
        for (size_t i = 0; i < children->size(); ++i)
        {
            const json& child = (*children)[i];
            if (!checkNode(child, fileName, path + "/" + nodeLabel(child, i), depth + 1, error))
            {
                return false;
            }
        }
    }
    return true;
}

Kind frameValueKind(const std::string& property)
{
    // In the order of kTrackProperties: "opacity" has index 4 there and so picks Kind::Opacity.
    static const Kind kinds[] = {Kind::Pair,    Kind::Scale,  Kind::Number,       Kind::Bool,
                                 Kind::Opacity, Kind::Color3, Kind::ResourceName, Kind::String};
    return kinds[choiceIndex(property, kTrackProperties)];
}

bool checkTimeline(const json& timeline, const std::string& fileName, std::string* error)
{
    const std::string where = fileName + ": timeline";
    if (!checkProperties(timeline, kTimelineProperties, where, error))
    {
        return false;
    }
    const json* durationValue = member(timeline, "duration");
    // The duration is required, because the ranges of the animations and key frames below are
    // measured against it.
    if (durationValue == nullptr || !isInteger(*durationValue, 0, kMaxDuration))
    {
        *error = where + ": \"duration\" (its last frame) must be a whole number from 0 to " +
                 std::to_string(kMaxDuration);
        return false;
    }
    const long long duration = static_cast<long long>(durationValue->get<double>());
    // An absent speed counts as 1. Zero or less is refused because ActionTimeline::step adds time
    // only at a speed above 0, so a play would never move.
    if (number(timeline, "speed", 1.0f) <= 0.0f)
    {
        *error = where + ": \"speed\" must be above 0";
        return false;
    }
    std::set<std::string> names;
    if (const json* animations = member(timeline, "animations"))
    {
        for (size_t i = 0; i < animations->size(); ++i)
        {
            const json& animation = (*animations)[i];
            std::string name = text(animation, "name");
            std::string label = fileName + ": animation \"" + (name.empty() ? "#" + std::to_string(i) : name) + "\"";
            if (!checkProperties(animation, kAnimationProperties, label, error))
            {
                return false;
            }
            if (name.empty())
            {
                *error = label + ": an animation needs a name";
                return false;
            }
            // The insert reports false for a name already in the set. The timeline's table is
            // keyed by name, so a second entry would replace the first.
            if (!names.insert(name).second)
            {
                *error = label + ": the name is used twice";
                return false;
            }
            const json* start = member(animation, "start");
            const json* end = member(animation, "end");
            // The null tests come first, so the values are read only when both exist. An end equal
            // to the start passes: that animation has one frame.
            if (start == nullptr || end == nullptr || end->get<double>() < start->get<double>())
            {
                *error = label + ": the animation has no frames (it needs \"start\" and \"end\", end not before start)";
                return false;
            }
            // With a duration of 60, frames 0 to 60 are allowed and an end of 61 is refused.
            if (start->get<double>() < 0.0 || end->get<double>() > static_cast<double>(duration))
            {
                *error = label + ": frames " + std::to_string(static_cast<long long>(start->get<double>())) + " to " +
                         std::to_string(static_cast<long long>(end->get<double>())) +
                         " lie outside the timeline (frames 0 to " + std::to_string(duration) + ")";
                return false;
            }
        }
    }
    if (const json* tracks = member(timeline, "tracks"))
    {
        for (size_t i = 0; i < tracks->size(); ++i)
        {
            const json& track = (*tracks)[i];
            std::string label = fileName + ": track #" + std::to_string(i) + " (node \"" + text(track, "node") + "\")";
            if (!checkProperties(track, kTrackSpecProperties, label, error))
            {
                return false;
            }
            std::string property = text(track, "property");
            // Without this, choiceIndex would take the absent property for the first one,
            // "position".
            if (property.empty())
            {
                *error = label + ": a track needs the \"property\" it animates";
                return false;
            }
            const json* frames = member(track, "frames");
            // A track without key frames is allowed; buildTimeline adds it empty.
            if (frames == nullptr)
            {
                continue;
            }
            // Built anew for each track, since the shape of "value" depends on the property: a
            // "visible" track wants true or false, a "position" track two numbers.
            const PropertySpec frameSpecs[] = {{"frame", Kind::Integer, nullptr},
                                               {"value", frameValueKind(property), nullptr},
                                               {"tween", Kind::Bool, nullptr}};
            for (size_t f = 0; f < frames->size(); ++f)
            {
                const json& frame = (*frames)[f];
                std::string frameLabel = label + ", key frame #" + std::to_string(f);
                if (!checkProperties(frame, frameSpecs, frameLabel, error))
                {
                    return false;
                }
                const json* index = member(frame, "frame");
                if (index == nullptr || !isInteger(*index, 0, duration))
                {
                    *error = frameLabel + ": \"frame\" must be a frame of the timeline (0 to " +
                             std::to_string(duration) + ")";
                    return false;
                }
                // buildFrame gives null for a key frame without a value, so it is refused here.
                if (member(frame, "value") == nullptr)
                {
                    *error = frameLabel + ": the key frame has no \"value\"";
                    return false;
                }
            }
        }
    }
    return true;
}

Node* createOfType(const std::string& type, const json& node)
{
    // Only Sprite and Scale9 are made straight from their texture. An ImageView gets its picture
    // later, in applyImage.
    const std::string texture = text(node, "texture");
    if (type == "Widget") return ui::Widget::create();
    if (type == "ImageView") return ui::ImageView::create();
    if (type == "Text") return ui::Text::create();
    // Two names for the same class.
    if (type == "Layout" || type == "Panel") return ui::Layout::create();
    if (type == "ListView") return ui::ListView::create();
    if (type == "ScrollView") return ui::ScrollView::create();
    if (type == "Slider") return ui::Slider::create();
    if (type == "CheckBox") return ui::CheckBox::create();
    if (type == "ParticleSystem") return ParticleSystem::create();
    if (type == "ClippingNode") return ClippingNode::create();
    if (type == "Sprite")
    {
        // A picture that cannot be read leaves an empty sprite of the layout's size.
        Sprite* sprite = texture.empty() ? nullptr : Sprite::create(texture);
        return sprite != nullptr ? sprite : Sprite::create();
    }
    if (type == "Scale9")
    {
        ui::Scale9Sprite* sprite = texture.empty() ? nullptr : ui::Scale9Sprite::create(texture);
        return sprite != nullptr ? sprite : ui::Scale9Sprite::create();
    }
    // "Node" itself arrives here, as would any type without a branch above.
    return Node::create();
}

// The properties every node has; only those the layout names are set, so
// that an instance keeps what its own file gave it.
void applyCommon(Node* created, const json& node)
{
    // Read without a type test, which holds because parse has checked the value. The same goes for
    // the other direct reads in this function.
    if (const json* value = member(node, "name")) created->setName(value->get<std::string>());
    // The presence test decides whether the setter runs at all, so the fallback passed to
    // integer() is not used. Most lines below follow this pattern.
    if (member(node, "tag") != nullptr) created->setTag(integer(node, "tag", Node::INVALID_TAG));
    if (const json* value = member(node, "anchor")) created->setAnchorPoint(pairOf(*value));
    if (const json* value = member(node, "position")) created->setPosition(pairOf(*value));
    if (const json* value = member(node, "scale"))
    {
        Vec2 scale = scaleOf(*value);
        created->setScaleX(scale.x);
        created->setScaleY(scale.y);
    }
    if (member(node, "rotation") != nullptr) created->setRotation(number(node, "rotation", 0.0f));
    if (member(node, "visible") != nullptr) created->setVisible(flag(node, "visible", true));
    if (const json* value = member(node, "color")) created->setColor(color3Of(*value));
    if (member(node, "opacity") != nullptr) created->setOpacity(static_cast<GLubyte>(integer(node, "opacity", 255)));
    if (member(node, "cascadeColor") != nullptr) created->setCascadeColorEnabled(flag(node, "cascadeColor", false));
    if (member(node, "cascadeOpacity") != nullptr)
        created->setCascadeOpacityEnabled(flag(node, "cascadeOpacity", false));
    if (member(node, "bleeds") != nullptr) created->setBleeding(flag(node, "bleeds", false));
    if (member(node, "leaves") != nullptr) created->setLeavesRoomFor(text(node, "leaves"));
    if (ParticleSystem* particles = dynamic_cast<ParticleSystem*>(created))
    {
        // Reaches an instance too, when the root of its file is a particle system.
        if (member(node, "totalParticles") != nullptr) particles->setTotalParticles(integer(node, "totalParticles", 0));
    }

    if (ui::Widget* widget = dynamic_cast<ui::Widget*>(created))
    {
        if (member(node, "flipX") != nullptr) widget->setFlippedX(flag(node, "flipX", false));
        if (member(node, "flipY") != nullptr) widget->setFlippedY(flag(node, "flipY", false));
        if (member(node, "swallowTouches") != nullptr) widget->setSwallowTouches(flag(node, "swallowTouches", true));
        if (member(node, "touchEnabled") != nullptr) widget->setTouchEnabled(flag(node, "touchEnabled", false));
    }
    else if (Sprite* sprite = dynamic_cast<Sprite*>(created))
    {
        // The current state is the fallback, so an instance that says nothing about flipping keeps
        // what its own file set.
        sprite->setFlippedX(flag(node, "flipX", sprite->isFlippedX()));
        sprite->setFlippedY(flag(node, "flipY", sprite->isFlippedY()));
    }
    else if (ui::Scale9Sprite* sprite = dynamic_cast<ui::Scale9Sprite*>(created))
    {
        sprite->setFlippedX(flag(node, "flipX", sprite->isFlippedX()));
        sprite->setFlippedY(flag(node, "flipY", sprite->isFlippedY()));
    }
}

void applySize(Node* created, const json& node)
{
    // Without a size the node keeps the one it has, which for an instance is the size from its own
    // file.
    const json* size = member(node, "size");
    if (size == nullptr)
    {
        return;
    }
    Vec2 pair = pairOf(*size);
    created->setContentSize(Size(pair.x, pair.y));
}

void applyImage(ui::ImageView* image, const json& node)
{
    image->setScale9Enabled(flag(node, "scale9", false));
    if (const json* insets = member(node, "capInsets"))
    {
        // The order in the layout is x, y, width, height.
        image->setCapInsets(Rect(element(*insets, 0), element(*insets, 1), element(*insets, 2), element(*insets, 3)));
    }
    // A size of its own stretches the picture; without one the picture gives the size.
    image->ignoreContentAdaptWithSize(member(node, "size") == nullptr);
    // Loaded before applySize, so that a size written in the layout has the last word over that of
    // the picture.
    image->loadTexture(text(node, "texture"));
    applySize(image, node);
}

// The one place the resolver is kept; setTextResolver writes it and applyText reads it. As a
// static inside a function it is made on first use, so no start-up order matters.
LayoutReader::TextResolver& textResolver()
{
    static LayoutReader::TextResolver resolver;
    return resolver;
}

void applyText(ui::Text* label, const json& node)
{
    // The label's own values are the fallbacks here and for the size and text, so an absent key
    // changes nothing.
    label->setFontName(text(node, "font", label->getFontName()));
    label->setFontSize(number(node, "fontSize", label->getFontSize()));
    if (const json* value = member(node, "textColor")) label->setTextColor(color4Of(*value));
    // The index in the list becomes the enum value: "right" is index 2.
    if (member(node, "hAlign") != nullptr)
        label->setTextHorizontalAlignment(static_cast<TextHAlignment>(choiceIndex(text(node, "hAlign"), kHAligns)));
    if (member(node, "vAlign") != nullptr)
        label->setTextVerticalAlignment(static_cast<TextVAlignment>(choiceIndex(text(node, "vAlign"), kVAligns)));
    if (const json* value = member(node, "outlineColor"))
        label->enableOutline(color4Of(*value), integer(node, "outlineSize", 1));
    const std::string written = text(node, "text", label->getString());
    // The resolver is asked for every label, even one whose layout gives no text. An empty
    // resolver tests false, and the text is shown as written.
    label->setString(textResolver() ? textResolver()(written) : written);
    // Only a label with a written size takes a fixed box; the others go on fitting their text.
    if (member(node, "size") != nullptr)
    {
        label->ignoreContentAdaptWithSize(false);
        applySize(label, node);
    }
}

// Serves plain scroll views and lists alike; the cast further down separates them.
void applyScrollView(ui::ScrollView* view, const json& node)
{
    applySize(view, node);
    if (member(node, "direction") != nullptr)
        view->setDirection(static_cast<ui::ScrollView::Direction>(choiceIndex(text(node, "direction"), kDirections)));
    // Unlike the common properties, these three are set even when the layout leaves them out:
    // clipping and the scroll bar on, bouncing off.
    view->setClippingEnabled(flag(node, "clipping", true));
    view->setScrollBarEnabled(flag(node, "scrollBar", true));
    view->setBounceEnabled(flag(node, "bounce", false));
    if (ui::ListView* list = dynamic_cast<ui::ListView*>(view))
    {
        if (member(node, "gravity") != nullptr)
            list->setGravity(static_cast<ui::ListView::Gravity>(choiceIndex(text(node, "gravity"), kGravities)));
        list->setItemsMargin(number(node, "itemsMargin", 0.0f));
        if (const json* padding = member(node, "padding"))
            list->setPadding(element(*padding, 0), element(*padding, 1), element(*padding, 2), element(*padding, 3));
    }
    else if (const json* inner = member(node, "innerSize"))
    {
        // Only a plain scroll view gets here, since a list takes the branch above.
        Vec2 pair = pairOf(*inner);
        view->setInnerContainerSize(Size(pair.x, pair.y));
    }
}

void applyBackground(ui::Layout* layout, const json& node)
{
    if (const json* value = member(node, "backgroundColor"))
    {
        // The colour is drawn only when the type is not none, so naming a colour also switches the
        // type to solid.
        layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        layout->setBackGroundColor(color3Of(*value));
    }
    if (member(node, "backgroundOpacity") != nullptr)
        layout->setBackGroundColorOpacity(static_cast<GLubyte>(integer(node, "backgroundOpacity", 255)));
}

void applyKind(Node* created, const json& node)
{
    // Done ahead of the early returns below, so that scroll views and lists, which derive from
    // Layout, get their background too.
    if (ui::Layout* layout = dynamic_cast<ui::Layout*>(created))
    {
        applyBackground(layout, node);
    }
    if (ui::ImageView* image = dynamic_cast<ui::ImageView*>(created))
    {
        // applyImage sets the size itself, in step with loading the picture, hence the return
        // before the general applySize. Texts and scroll views return for the same reason.
        applyImage(image, node);
        return;
    }
    if (ui::Text* label = dynamic_cast<ui::Text*>(created))
    {
        applyText(label, node);
        return;
    }
    if (ui::ScrollView* view = dynamic_cast<ui::ScrollView*>(created))
    {
        applyScrollView(view, node);
        return;
    }
    // What is left has no sizing rule of its own, so the size can be set before the rest.
    applySize(created, node);
    if (ui::Layout* layout = dynamic_cast<ui::Layout*>(created))
    {
        // Scroll views have returned by now, so this concerns plain layouts only. They keep their
        // own clipping when the layout names none, where scroll views default to on.
        layout->setClippingEnabled(flag(node, "clipping", layout->isClippingEnabled()));
    }
    else if (ui::Slider* slider = dynamic_cast<ui::Slider*>(created))
    {
        // The maximum comes first because the percent is measured against it: 150 only makes sense
        // once the maximum is, say, 200.
        slider->setMaxPercent(integer(node, "maxPercent", slider->getMaxPercent()));
        slider->setPercent(integer(node, "percent", slider->getPercent()));
    }
    else if (ui::CheckBox* box = dynamic_cast<ui::CheckBox*>(created))
    {
        box->setSelected(flag(node, "selected", box->isSelected()));
    }
    else if (ui::Scale9Sprite* sprite = dynamic_cast<ui::Scale9Sprite*>(created))
    {
        sprite->setScale9Enabled(flag(node, "scale9", sprite->isScale9Enabled()));
        if (const json* insets = member(node, "capInsets"))
        {
            sprite->setCapInsets(Rect(element(*insets, 0), element(*insets, 1), element(*insets, 2), element(*insets, 3)));
        }
    }
    else if (ClippingNode* clipper = dynamic_cast<ClippingNode*>(created))
    {
        clipper->setAlphaThreshold(number(node, "alphaThreshold", clipper->getAlphaThreshold()));
        clipper->setInverted(flag(node, "inverted", clipper->isInverted()));
    }
}

// Builds a node and all below it, depth first. A failure anywhere gives null all the way up, so a
// caller receives a whole tree or none, and the message names the node where it failed.
Node* buildTree(const json& node, const std::string& fileName, const std::string& path,
                const LayoutReader::InstanceLoader& loadInstance, std::string* error)
{
    const std::string type = text(node, "type", "Node");
    Node* created = nullptr;
    if (type == "Instance")
    {
        std::string instanceError;
        // Without a loader the instance counts as failed, with the general wording below because
        // instanceError is still empty.
        created = loadInstance ? loadInstance(text(node, "file"), &instanceError) : nullptr;
        if (created == nullptr)
        {
            *error = fileName + ": node \"" + path + "\": the instance of \"" + text(node, "file") +
                     "\" failed: " + (instanceError.empty() ? "it cannot be loaded" : instanceError);
            return nullptr;
        }
        // An instance takes only its size here and the common properties below. Those of a special
        // type, such as "text", are not read from it, as applyKind does not run.
        applySize(created, node);
    }
    else
    {
        created = createOfType(type, node);
        if (created == nullptr)
        {
            *error = fileName + ": node \"" + path + "\": a " + type + " cannot be made";
            return nullptr;
        }
        applyKind(created, node);
    }
    // Runs for instances as well, after their own file is built, so the name or position given by
    // the outer layout replaces the inner one.
    applyCommon(created, node);

    if (const json* stencil = member(node, "stencil"))
    {
        Node* stencilNode = buildTree(*stencil, fileName, path + "/(stencil)", loadInstance, error);
        // The message was already written by the inner call, with the longer path, so it is passed
        // on untouched.
        if (stencilNode == nullptr)
        {
            return nullptr;
        }
        // Only a ClippingNode can take a stencil.
        if (ClippingNode* clipper = dynamic_cast<ClippingNode*>(created))
        {
            clipper->setStencil(stencilNode);
        }
    }
    if (const json* children = member(node, "children"))
    {
        for (size_t i = 0; i < children->size(); ++i)
        {
            const json& child = (*children)[i];
            Node* childNode = buildTree(child, fileName, path + "/" + nodeLabel(child, i), loadInstance, error);
            if (childNode == nullptr)
            {
                return nullptr;
            }
            // The order is given while adding, which is why applyCommon does not handle "zOrder".
            // A child that names none keeps its own.
            created->addChild(childNode, integer(child, "zOrder", childNode->getLocalZOrder()));
        }
    }
    if (ui::ListView* list = dynamic_cast<ui::ListView*>(created))
    {
        // Items sized by their own children are only final now.
        list->doLayout();
        // Has to follow the layout pass, because the top depends on how far the items reach.
        list->jumpToTop();
    }
    return created;
}

template <class TFrame>
TFrame* makeFrame(const json& frame, bool tweenByDefault)
{
    TFrame* created = TFrame::create();
    // checkTimeline has kept the index between 0 and the duration, so the unsigned cast preserves
    // it.
    created->setFrameIndex(static_cast<unsigned int>(integer(frame, "frame", 0)));
    created->setTween(flag(frame, "tween", tweenByDefault));
    return created;
}

// Makes the key frame that fits the property of its track. The value is read without a type test,
// relying on the table checkTimeline built for that property.
timeline::Frame* buildFrame(const std::string& property, const json& frame)
{
    using namespace timeline;
    const json* value = member(frame, "value");
    if (value == nullptr)
    {
        return nullptr;
    }
    // The case numbers are positions in kTrackProperties: "position" is 0, "scale" is 1, and so on
    // up to "event" at 7, which the default takes.
    switch (choiceIndex(property, kTrackProperties))
    {
    case 0: { PositionFrame* f = makeFrame<PositionFrame>(frame, true); f->setPosition(pairOf(*value)); return f; }
    case 1:
    {
        ScaleFrame* f = makeFrame<ScaleFrame>(frame, true);
        Vec2 scale = scaleOf(*value);
        f->setScaleX(scale.x);
        f->setScaleY(scale.y);
        return f;
    }
    case 2: { RotationFrame* f = makeFrame<RotationFrame>(frame, true); f->setRotation(static_cast<float>(value->get<double>())); return f; }
    // Does not tween unless the layout asks for it, as there is nothing between shown and hidden.
    // The same default is used for textures and events.
    case 3: { VisibleFrame* f = makeFrame<VisibleFrame>(frame, false); f->setVisible(value->get<bool>()); return f; }
    // Checked to be a whole number from 0 to 255, so the cast to a byte is exact.
    case 4: { AlphaFrame* f = makeFrame<AlphaFrame>(frame, true); f->setAlpha(static_cast<GLubyte>(value->get<double>())); return f; }
    case 5: { ColorFrame* f = makeFrame<ColorFrame>(frame, true); f->setColor(color3Of(*value)); return f; }
    case 6: { TextureFrame* f = makeFrame<TextureFrame>(frame, false); f->setTextureName(value->get<std::string>()); return f; }
    default: { EventFrame* f = makeFrame<EventFrame>(frame, false); f->setEvent(value->get<std::string>()); return f; }
    }
}

} // namespace

// Fills the document only on success and the error only on failure. Both pointers must be valid,
// as neither is tested.
bool LayoutReader::parse(const std::string& source, const std::string& fileName, json* document, std::string* error)
{
    // The last argument turns exceptions off: a malformed text gives a discarded value, which the
    // next line tests.
    json parsed = json::parse(source, nullptr, false);
    if (parsed.is_discarded())
    {
        *error = fileName + ": not a valid JSON text";
        return false;
    }
    if (!parsed.is_object())
    {
        *error = fileName + ": the layout must be a JSON object";
        return false;
    }
    // Only "node" and "timeline" may stand at the top level; any other key fails the whole layout.
    if (!checkProperties(parsed, kDocumentProperties, fileName, error))
    {
        return false;
    }
    const json* root = member(parsed, "node");
    if (root == nullptr)
    {
        *error = fileName + ": the layout has no \"node\"";
        return false;
    }
    if (!checkNode(*root, fileName, nodeLabel(*root, 0), 0, error))
    {
        return false;
    }
    // The timeline is optional, the node is not.
    if (const json* timelineValue = member(parsed, "timeline"))
    {
        if (!checkTimeline(*timelineValue, fileName, error))
        {
            return false;
        }
    }
    *document = std::move(parsed);
    return true;
}

Node* LayoutReader::buildNode(const json& document, const std::string& fileName, const InstanceLoader& loadInstance,
                              std::string* error)
{
    const json* root = member(document, "node");
    if (root == nullptr)
    {
        *error = fileName + ": the layout has no \"node\"";
        return nullptr;
    }
    // The root is labelled the way checkNode labelled it, "#0" when it has no name, so messages
    // from checking and building agree.
    return buildTree(*root, fileName, nodeLabel(*root, 0), loadInstance, error);
}

timeline::ActionTimeline* LayoutReader::buildTimeline(const json& document)
{
    timeline::ActionTimeline* created = timeline::ActionTimeline::create();
    const json* description = member(document, "timeline");
    // A layout without a timeline gives an empty one rather than null; the caller can tell by its
    // lack of tracks.
    if (created == nullptr || description == nullptr)
    {
        return created;
    }
    // Every play is clamped to this duration, so at 0 all named animations would shrink to frame
    // 0.
    created->setDuration(integer(*description, "duration", 0));
    created->setTimeSpeed(number(*description, "speed", 1.0f));
    if (const json* animations = member(*description, "animations"))
    {
        for (const json& animation : *animations)
        {
            created->addAnimationInfo(timeline::AnimationInfo(text(animation, "name"), integer(animation, "start", 0),
                                                              integer(animation, "end", 0)));
        }
    }
    if (const json* tracks = member(*description, "tracks"))
    {
        for (const json& track : *tracks)
        {
            timeline::Timeline* createdTrack = timeline::Timeline::create();
            // Only stores the path. The node is looked up when the timeline starts on a target, so
            // a timeline can be built without any tree.
            createdTrack->setNodePath(text(track, "node"));
            std::string property = text(track, "property");
            if (const json* frames = member(track, "frames"))
            {
                for (const json& frame : *frames)
                {
                    // buildFrame gives null only when "value" is absent, which parse has already
                    // refused.
                    createdTrack->addFrame(buildFrame(property, frame));
                }
            }
            // The timeline has no target yet, so adding the track does not bind it;
            // startWithTarget does that later.
            created->addTimeline(createdTrack);
        }
    }
    return created;
}

void LayoutReader::setTextResolver(const TextResolver& resolver)
{
    // Labels already built keep their text, since the resolver is asked only while a label is
    // being built.
    textResolver() = resolver;
}

} // namespace cocos2d
