#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"

#include "Audio/AudioSystem.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/ItemSlot.h"
#include "Localization/LocalizationSystem.h"

const char* const CItemOutcomeResultWidget::LAYOUT_FILE = "Widgets/OutcomePopupNode.csb";

namespace {

const char* const FOUND_JINGLE = "JingleItemFound.ogg";

CEventSystemBase* GameQueue()
{
    return CEventSystem<CGameEventSystem>::GetInstance();
}

} // namespace

CItemOutcomeResultWidget::CItemOutcomeResultWidget()
    : CBurnableWidget<COutcomeResultWidget>(LAYOUT_FILE)
    , _mainScene(nullptr)
    , _itemSlot(nullptr)
{
}

void CItemOutcomeResultWidget::Init(cocos2d::Node* node)
{
    COutcomeResultWidget::Init(node);
    AddBurnEndCallback();
}

void CItemOutcomeResultWidget::RegisterChildren()
{
    COutcomeResultWidget::RegisterChildren();
    _itemSlot = RegisterChild<CItemSlot>("ItemSlot");
}

void CItemOutcomeResultWidget::InitMainScene(CMainScene* scene)
{
    _mainScene = scene;
}

void CItemOutcomeResultWidget::Show(EItemType type, const std::string& nodeName, const std::string& footer, bool burn,
                                    bool modal, EItemAction action, const std::string& headerKey)
{
    SetModal(modal);
    // The show (and its queue lock) comes first; the contents change under it.
    CWidget::Show();
    _itemSlot->Set(type, nodeName, std::string());
    const char* key = action == ITEM_ACTION_CUSTOM ? headerKey.c_str() : GetItemActionHeaderKey(action, type);
    if (key != nullptr)
        SetHeader(CLocalizationSystem::GetInstance()->Get(key));
    _burn = burn;
    SetFooter(footer);
}

void CItemOutcomeResultWidget::OnShow()
{
    COutcomeResultWidget::OnShow();
    // Inside a dialogue the dialogue has its own music; the jingle would cut across it.
    if (!IsDialogueScreenVisible())
    {
        CAudioSystem::GetInstance(false);
        CAudioSystem::PlayEffect(FOUND_JINGLE);
    }
}

void CItemOutcomeResultWidget::OnHide()
{
    COutcomeResultWidget::OnHide();
    // The game waits on until the item has gone (taken over from the modal lock just released).
    // In a dialogue the dialogue screen holds its own queue for the popup instead.
    if (!IsDialogueActive())
        GameQueue()->Lock();
}

void CItemOutcomeResultWidget::OnHideAnimEnd()
{
    COutcomeResultWidget::OnHideAnimEnd();
    StopAnim();
    if (IsDialogueActive())
        CEventSystem<CDialogueEventSystem>::GetInstance()->Unlock();
    else
        GameQueue()->Unlock();
}

bool CItemOutcomeResultWidget::IsDialogueScreenVisible() const
{
    CDialogueWidget* dialogue = _mainScene != nullptr ? _mainScene->GetDialogueWidget() : nullptr;
    return dialogue != nullptr && dialogue->IsVisible();
}

bool CItemOutcomeResultWidget::IsDialogueActive() const
{
    return _mainScene != nullptr && _mainScene->IsDialogueActive();
}
