#include "GUI/Widgets/AchievementPopupWidget.h"

#include "GUI/Widgets/AchievementListWidget.h"
#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace cocos2d;

namespace
{

// The popup keeps this far from what it stands clear of, and looks for its place in steps of this.
const float GAP = 12.0f;
const float STEP = 10.0f;
// A picture this much of the window is a backdrop or a screen's whole panel, not something read.
const float BACKDROP_WIDTH = 0.9f;
const float BACKDROP_HEIGHT = 0.8f;
// Drawn at this opacity or more, a picture hides what lies wholly under it.
const int HIDING_OPACITY = 250;

// A part of what the other screens show: something read (a text, a picture of its own: an item, a
// figure, a card's picture) or a frame that holds such things.
struct SShownPart
{
    Rect box;
    bool read = false;
    bool hides = false;
};

bool IsFrame(Node* node)
{
    auto* image = dynamic_cast<ui::ImageView*>(node);
    return dynamic_cast<ui::Layout*>(node) != nullptr || dynamic_cast<ui::Scale9Sprite*>(node) != nullptr ||
           (image != nullptr &&
            (image->isScale9Enabled() || image->getTextureFile().find("Frames/") != std::string::npos));
}

float Area(const Rect& rect)
{
    return rect.size.width * rect.size.height;
}

bool Within(const Rect& inner, const Rect& outer)
{
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// Where the node draws in the window, cut by the lists and logs that clip it; a text only where its
// letters are.
Rect DrawnBox(Node* node)
{
    const AffineTransform world = node->getNodeToWorldTransform();
    const Size size = node->getContentSize();
    Rect box = world.apply(Rect(0.0f, 0.0f, size.width, size.height));
    if (auto* label = dynamic_cast<Label*>(node))
        box = world.apply(label->getLettersBox());
    for (Node* above = node->getParent(); above != nullptr; above = above->getParent())
    {
        auto* layout = dynamic_cast<ui::Layout*>(above);
        if (layout == nullptr || !layout->isClippingEnabled())
            continue;
        const Size clip = layout->getContentSize();
        box = box.intersectionWithRect(layout->getNodeToWorldTransform().apply(Rect(0.0f, 0.0f, clip.width, clip.height)));
    }
    return box;
}

// What the scene shows outside the popup, in drawing order, without what a later picture hides.
std::vector<SShownPart> ShownParts(Node* scene, Node* popup, const Size& window)
{
    std::vector<SShownPart> parts;
    scene->visitVisibleInDrawOrder([&](Node* node) {
        for (Node* above = node; above != nullptr; above = above->getParent())
            if (above == popup)
                return;
        if (node->getDisplayedOpacity() == 0)
            return;
        SShownPart part;
        if (auto* label = dynamic_cast<Label*>(node))
        {
            if (label->getStringNumLines() == 0)
                return;
            part.read = true;
        }
        else if (dynamic_cast<Sprite*>(node) != nullptr || dynamic_cast<ui::ImageView*>(node) != nullptr ||
                 dynamic_cast<ui::Layout*>(node) != nullptr)
        {
            // An image without its picture draws nothing: an empty slot's icon.
            if (auto* image = dynamic_cast<ui::ImageView*>(node); image != nullptr && image->getTextureFile().empty())
                return;
            int opacity = node->getDisplayedOpacity();
            if (auto* layout = dynamic_cast<ui::Layout*>(node))
            {
                if (layout->getBackGroundColorType() == ui::Layout::BackGroundColorType::NONE)
                    return;
                opacity = opacity * layout->getBackGroundColorOpacity() / 255;
            }
            part.read = !IsFrame(node);
            part.hides = opacity >= HIDING_OPACITY;
        }
        else
        {
            return;
        }
        part.box = DrawnBox(node);
        if (part.box.size.width <= 0.0f || part.box.size.height <= 0.0f)
            return;
        const bool backdrop = part.box.size.width >= BACKDROP_WIDTH * window.width &&
                              part.box.size.height >= BACKDROP_HEIGHT * window.height;
        if (backdrop)
            part.read = false;
        if (part.hides)
            parts.erase(std::remove_if(parts.begin(), parts.end(),
                                       [&part](const SShownPart& under) { return Within(under.box, part.box); }),
                        parts.end());
        if (!backdrop)
            parts.push_back(part);
    });
    return parts;
}

} // namespace

const char* const CAchievementPopupWidget::LAYOUT_FILE = "Widgets/AchievementProgressPopupNode.csb";

CAchievementPopupWidget::CAchievementPopupWidget()
    : CWidget(LAYOUT_FILE, true)
    , _header(nullptr)
    , _progress(nullptr)
    , _awardText(nullptr)
    , _awardIcon(nullptr)
    , _hint(nullptr)
    , _panel(nullptr)
    , _dim(nullptr)
{
    // A tap on the panel closes the popup.
    _touchedEvent += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(this);
}

void CAchievementPopupWidget::Init(Node* node)
{
    CWidget::Init(node);
    _header = dynamic_cast<ui::Text*>(GetChildByName("Header"));
    _progress = dynamic_cast<ui::Text*>(GetChildByName("Progress"));
    _awardText = dynamic_cast<ui::Text*>(GetChildByName("AwardText"));
    _awardIcon = dynamic_cast<ui::ImageView*>(GetChildByName("AwardIcon"));
    _hint = dynamic_cast<ui::Text*>(GetChildByName("Hint"));
    _panel = GetChildByName("Panel");
    _dim = GetChildByName("Dim");
    RegisterOnTouchEvent("Panel");
}

void CAchievementPopupWidget::Show(const std::string& descriptionKey, int progressGoal, int progressCounter,
                                   const std::string& awardIcon, EAwardType awardType, bool showAward)
{
    CWidget::Show();
    StandClearOfTheScreens();
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    SetHeader(texts->Get(progressCounter == progressGoal ? "ACHIEVEMENT_COMPLETION" : "ACHIEVEMENT_PROGRESS"));
    SetProgress(texts->Get(descriptionKey.c_str(), std::to_string(progressGoal), std::to_string(progressCounter)));
    // The game waits behind the popup until it is tapped: the line says so, and the screen dims.
    if (_hint)
        _hint->setString(texts->Get("ACHIEVEMENT_POPUP_HOLD"));
    if (_awardText)
        _awardText->setVisible(showAward);
    if (_awardIcon)
        _awardIcon->setVisible(showAward);
    if (!showAward)
        return;
    SetAwardText(texts->Get("ACHIEVEMENT_AWARD"));
    SetAwardIcon(CAchievementListWidget::GetAwardIconFile(awardType, awardIcon));
}

void CAchievementPopupWidget::SetHeader(const std::string& text)
{
    if (_header)
        _header->setString(text);
}

void CAchievementPopupWidget::SetProgress(const std::string& text)
{
    if (_progress)
        _progress->setString(text);
}

void CAchievementPopupWidget::SetAwardText(const std::string& text)
{
    if (_awardText)
        _awardText->setString(text);
}

void CAchievementPopupWidget::SetAwardIcon(const std::string& fileName)
{
    if (_awardIcon)
        _awardIcon->loadTexture(fileName);
}

void CAchievementPopupWidget::StandClearOfTheScreens()
{
    // The popup holds the game until it is tapped, so what the player was reading stays where it
    // was; the popup goes where it covers none of it (and as little of the screens' frames as may
    // be), as near its own corner as it can. The dim stays over the whole window wherever it goes.
    Node* root = GetRootNode();
    if (root == nullptr || root->getParent() == nullptr || _panel == nullptr)
        return;
    root->setPosition(Vec2::ZERO);
    if (_dim)
        _dim->setPosition(Vec2::ZERO);
    const Size window = Director::getInstance()->getVisibleSize();
    const Rect home = DrawnBox(_panel);
    const std::vector<SShownPart> parts = ShownParts(root->getParent(), root, window);
    Vec2 best;
    float bestRead = std::numeric_limits<float>::max();
    float bestFramed = bestRead;
    float bestDistance = bestRead;
    for (float x = 0.0f; x + home.size.width <= window.width; x += STEP)
    {
        for (float y = 0.0f; y + home.size.height <= window.height; y += STEP)
        {
            const Rect spot(x - GAP, y - GAP, home.size.width + 2.0f * GAP, home.size.height + 2.0f * GAP);
            float read = 0.0f;
            float framed = 0.0f;
            for (const SShownPart& part : parts)
                (part.read ? read : framed) += Area(spot.intersectionWithRect(part.box));
            const Vec2 offset(x - home.origin.x, y - home.origin.y);
            const float distance = offset.x * offset.x + offset.y * offset.y;
            if (read < bestRead || (read == bestRead && (framed < bestFramed ||
                                                         (framed == bestFramed && distance < bestDistance))))
            {
                best = offset;
                bestRead = read;
                bestFramed = framed;
                bestDistance = distance;
            }
        }
    }
    root->setPosition(best);
    if (_dim)
        _dim->setPosition(-best);
}
