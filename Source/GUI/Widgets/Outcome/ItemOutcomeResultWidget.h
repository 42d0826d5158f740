#pragma once

#include "GUI/Widgets/Outcome/BurnableWidget.h"
#include "GUI/Widgets/Outcome/ItemAction.h"
#include "GUI/Widgets/Outcome/OutcomeResultWidget.h"

#include <string>

class CItemSlot;
class CMainScene;

// Tells of one item found, gained, lost or replaced. Outside a dialogue it holds the game queue
// until its hide (or burn) animation has ended; inside one the dialogue screen holds the
// dialogue queue for it, and the end of that animation lets the dialogue go on.
class CItemOutcomeResultWidget : public CBurnableWidget<COutcomeResultWidget>
{
public:
    CItemOutcomeResultWidget();

    void Init(cocos2d::Node* node) override;
    void OnHide() override;
    void OnShow() override;
    void RegisterChildren() override;
    void OnHideAnimEnd() override;

    // Added virtual operations.
    virtual void InitMainScene(CMainScene* scene);
    // The footer comes localised; the header key is used for the custom action only.
    virtual void Show(EItemType type, const std::string& nodeName, const std::string& footer, bool burn, bool modal,
                      EItemAction action, const std::string& headerKey);
    using CWidget::Show;

    CItemSlot* GetItemSlot() const { return _itemSlot; }

    static const char* const LAYOUT_FILE;

protected:
    // Dialogue tests of the scene, false without one.
    bool IsDialogueScreenVisible() const;
    bool IsDialogueActive() const;

    CMainScene* _mainScene;
    CItemSlot* _itemSlot;
};
