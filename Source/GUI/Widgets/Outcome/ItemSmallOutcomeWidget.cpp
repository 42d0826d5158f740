/*
 * Fills one small item card with a picture, header and footer, and keeps the game event queue
 * locked while the card is up. OnShow takes the lock and OnHideAnimEnd gives it back, so the two
 * must run in pairs. Init and RegisterChildren bind the layout's nodes before the first Show.
 */
#include "GUI/Widgets/Outcome/ItemSmallOutcomeWidget.h"

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/Widgets/ItemSlot.h"
#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"

const char* const CItemSmallOutcomeWidget::LAYOUT_FILE = "Widgets/ItemSmallOutcomePopupNode.csb";

CItemSmallOutcomeWidget::CItemSmallOutcomeWidget()
    : CBurnableWidget<CWidget>(LAYOUT_FILE, false)
    , _header(nullptr)
    , _footer(nullptr)
    , _itemSlot(nullptr)
{
}

void CItemSmallOutcomeWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _header = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Header"));
    _footer = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Footer"));
    AddBurnEndCallback();
}

void CItemSmallOutcomeWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _itemSlot = RegisterChild<CItemSlot>("ItemSlot");
}

void CItemSmallOutcomeWidget::Show(EItemType type, const std::string& nodeName, const std::string& footer, bool burn,
                                   EItemAction action)
{
    CWidget::Show();
    // The slot is used without a null test, so RegisterChildren must have run; the header and
    // footer may be missing from the layout.
    _itemSlot->Set(type, nodeName, std::string());
    // The small popup knows no custom header.
    const char* key = action == ITEM_ACTION_CUSTOM ? nullptr : GetItemActionHeaderKey(action, type);
    // A null key, as for the custom action, leaves the header text of the card's previous show in
    // place.
    if (key != nullptr && _header != nullptr)
        _header->setString(CLocalizationSystem::GetInstance()->Get(key));
    _burn = burn;
    if (_footer != nullptr)
        _footer->setString(footer);
}

void CItemSmallOutcomeWidget::OnShow()
{
    CWidget::OnShow();
    CEventSystem<CGameEventSystem>::GetInstance()->Lock();
}

void CItemSmallOutcomeWidget::OnHideAnimEnd()
{
    CWidget::OnHideAnimEnd();
    StopAnim();
    CEventSystem<CGameEventSystem>::GetInstance()->Unlock();
}
