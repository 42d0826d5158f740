/*
 * Shows one localised message and sets the two device decorations to suit the panel's kind. Init
 * finds the nodes and applies the kind, while PushInfo keeps a key that RefreshText looks up again
 * on each call.
 */
#include "GUI/Widgets/InfoWidget.h"

#include "Localization/LocalizationSystem.h"

#include "UI/Text.h"

const char* const CInfoWidget::LAYOUT_FILE = "Widgets/SilverInfoWidget.csb";

namespace {

// Which decorations each kind shows: crucible, amalgamation device.
struct SDecorationLook
{
    bool crucible;
    bool amalgamation;
};

// Indexed by EDecorationType, so the rows must keep the order of the enum: DECORATION_CRUCIBLE is
// 1 and picks {true, false}. A new kind needs a row here and a wider range check in Init.
const SDecorationLook DECORATION_LOOKS[] = {
    {false, false}, // none
    {true, false},  // crucible
    {false, true},  // amalgamation device
};

} // namespace

CInfoWidget::CInfoWidget()
    : CWidget(LAYOUT_FILE, false)
    , _decoration(DECORATION_NONE)
    , _text(nullptr)
    , _crucibleDecoration(nullptr)
    , _amalgamationDecoration(nullptr)
{
}

void CInfoWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
    _crucibleDecoration = GetChildByName("DecorationCrucible");
    _amalgamationDecoration = GetChildByName("DecorationAmalgam");

    // Any other kind keeps the decorations as the layout has them.
    if (_decoration < DECORATION_NONE || _decoration > DECORATION_AMALGAMATION)
    {
        return;
    }
    const SDecorationLook& look = DECORATION_LOOKS[_decoration];
    if (_crucibleDecoration)
    {
        _crucibleDecoration->setVisible(look.crucible);
    }
    if (_amalgamationDecoration)
    {
        _amalgamationDecoration->setVisible(look.amalgamation);
    }
}

void CInfoWidget::PushInfo(const std::string& key)
{
    _infoKey = key;
    RefreshText();
}

void CInfoWidget::RefreshText()
{
    // A key pushed before Init is kept, but appears only at a RefreshText made once the text node
    // is known.
    if (_text)
    {
        _text->setString(CLocalizationSystem::GetInstance()->Get(_infoKey.c_str()));
    }
}
