#include "GUI/Widgets/BlackoutWidget.h"

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/MainScene.h"

const char* const CBlackoutWidget::LAYOUT_FILE = "Widgets/TheatricalBlackoutNode.csb";

CBlackoutWidget::CBlackoutWidget()
    : CBlackoutWidget(LAYOUT_FILE)
{
}

CBlackoutWidget::CBlackoutWidget(const std::string& fileName)
    : CWidget(fileName, false)
    , _mainScene(nullptr)
{
}

CBlackoutWidget::~CBlackoutWidget() = default;

void CBlackoutWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
}

void CBlackoutWidget::InitMainScene(CMainScene* scene)
{
    _mainScene = scene;
}

CEventSystemBase* CBlackoutWidget::GetHeldQueue() const
{
    if (_mainScene && _mainScene->IsDialogueActive())
        return CEventSystem<CDialogueEventSystem>::GetInstance();
    return CEventSystem<CGameEventSystem>::GetInstance();
}

// The hold is taken even when no animation starts (already shown, or not shown for a hide):
// the senders pair every show with one later hide, and the end callbacks release it.
void CBlackoutWidget::Show()
{
    GetHeldQueue()->Lock();
    CWidget::Show();
}

void CBlackoutWidget::Hide()
{
    GetHeldQueue()->Lock();
    CWidget::Hide();
}

void CBlackoutWidget::OnShowAnimEnd()
{
    GetHeldQueue()->Unlock();
    CWidget::OnShowAnimEnd();
}

void CBlackoutWidget::OnHideAnimEnd()
{
    GetHeldQueue()->Unlock();
    CWidget::OnHideAnimEnd();
}
