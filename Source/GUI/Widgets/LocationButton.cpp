#include "GUI/Widgets/LocationButton.h"

#include "Game/Locations/Place.h"
#include "Platform/FileUtils.h"
#include "Scene/Label.h"
#include "Studio/ActionTimeline.h"
#include "Studio/CSLoader.h"
#include "UI/ImageView.h"
#include "UI/Text.h"
#include "Utils/Utils.h"

const char* const CLocationButton::LAYOUT_FILE = "Widgets/LocationButtonNode.csb";

namespace {

// Each line a name needs beyond the layout's takes this much off its font.
constexpr float NAME_SIZE_STEP = 9.0f;

bool FileExists(const std::string& file)
{
    return cocos2d::FileUtils::getInstance()->isFileExist(file);
}

} // namespace

CLocationButton::CLocationButton()
    : CButtonWidget(LAYOUT_FILE)
    , _place(false)
    , _placeRef(nullptr)
    , _nameLabel(nullptr)
    , _locationIcon(nullptr)
    , _placeIcon(nullptr)
    , _nameBaseSize(0.0f)
    , _nameBaseLineCount(0)
{
}

CLocationButton::~CLocationButton() = default;

void CLocationButton::Init(cocos2d::Node* node)
{
    CButtonWidget::Init(node);
    // A label can shrink its font for long names; the layout's text node cannot.
    if (auto* text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("NameText")))
        _nameLabel = TextTools::CreateWithTextWidget(text, true);
    if (_nameLabel != nullptr)
    {
        _nameBaseSize = TextTools::GetBaseSize(_nameLabel);
        _nameBaseLineCount = TextTools::GetBaseLineCount(_nameLabel);
    }
    _locationIcon = dynamic_cast<cocos2d::ui::ImageView*>(GetChildByName("LocationIcon"));
    _placeIcon = dynamic_cast<cocos2d::ui::ImageView*>(GetChildByName("PlaceIcon"));
    // Whichever picture shows is the button's icon for its animations.
    for (cocos2d::ui::ImageView* icon : {_locationIcon, _placeIcon})
        if (icon != nullptr)
            icon->setName("Icon");
    if (_glowNode != nullptr)
        _glowNode->setLocalZOrder(-1);
}

void CLocationButton::Hide()
{
    CButtonWidget::Hide();
}

void CLocationButton::Show()
{
    CButtonWidget::Show();
}

void CLocationButton::InitTimeline()
{
    // Unlike other buttons, the press animations come from the button's own layout; it has no
    // "Show" or "Hide", so the button shows and hides at once.
    cocostudio::timeline::ActionTimeline* timeline = cocos2d::CSLoader::createTimeline(LAYOUT_FILE);
    if (timeline == nullptr)
        return;
    RunTimeline(timeline);
    AddPushOutEnd(timeline, [this]() { OnPushOutAnimEnd(); });
}

void CLocationButton::OnPushOutAnimEnd()
{
    CButtonWidget::OnPushOutAnimEnd();
}

void CLocationButton::SetName(const std::string& text)
{
    if (_nameLabel == nullptr)
        return;
    // Measure at the layout's size: a font shrunk for the previous name would count too few lines.
    cocos2d::TTFConfig config = _nameLabel->getTTFConfig();
    config.fontSize = _nameBaseSize;
    _nameLabel->setTTFConfig(config);
    _nameLabel->setString(text);
    SetDynamicTextSize(_nameLabel, _nameBaseSize, _nameBaseLineCount, NAME_SIZE_STEP);
    // A name still too long for the lines of its box goes on shrinking a point at a time.
    ShrinkToBox(_nameLabel, 0.6f * _nameBaseSize);
}

void CLocationButton::SetLocationIcon(const std::string& iconFile)
{
    if (_placeIcon != nullptr)
        _placeIcon->setVisible(false);
    if (_locationIcon == nullptr)
        return;
    std::string path = "Locations/Gfx/" + iconFile;
    if (!FileExists(path))
        path = "Places/Gfx/" + iconFile;
    _locationIcon->loadTexture(path);
    _locationIcon->setVisible(true);
}

void CLocationButton::SetPlaceIcon(const std::string& iconFile, const std::string& nodeName)
{
    if (_locationIcon != nullptr)
        _locationIcon->setVisible(false);
    if (_placeIcon == nullptr)
        return;
    // The place's own layout is built only to take the size of its icon.
    const std::string layoutFile = "Places/Nodes/" + nodeName + ".csb";
    cocos2d::Node* layout = FileExists(layoutFile) ? cocos2d::CSLoader::createNode(layoutFile) : nullptr;
    cocos2d::Node* icon = layout != nullptr ? layout->getChildByName("Icon") : nullptr;
    if (icon != nullptr)
        _placeIcon->setContentSize(icon->getContentSize());
    const std::string path = "Places/Gfx/" + iconFile;
    if (FileExists(path))
        _placeIcon->loadTexture(path);
    _placeIcon->setVisible(true);
}

bool CLocationButton::IsPlace() const
{
    return _place || (_placeRef != nullptr && !_placeRef->IsLocation() && _placeRef->GetRests());
}
