#pragma once

#include "GUI/Widgets/StatsDisplay.h"
#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetOrientation.h"

#include <string>

class CActor;
class CFormidableWidget;
class CStatWidget;

// The three combat stats of one actor (Fortitude, Defense, Willpower), each with its
// protection shield, and the formidable panels shown while the actor is formidable. The actor
// keeps it current; the enemy's display is the mirrored one.
class CStatsWidget : public CWidget, public IStatsDisplay
{
public:
    CStatsWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void Hide() override;
    void RegisterChildren() override;

    void SetOrientation(EWidgetOrientation orientation);
    EWidgetOrientation GetOrientation() const { return _orientation; }
    // Binds the actor shown and refreshes the formidable panels.
    void SetOwner(CActor* owner);
    CActor* GetOwner() const { return _owner; }
    void SetValue(int value, const std::string& stat) override;
    void RefreshFormidable() override;
    void AddProtection(EStat stat) override;
    void RemoveProtection(EStat stat) override;
    int GetProtectionCount(EStat stat);
    void ClearAllProtection();

    CStatWidget* GetStat(EStat stat) const;
    CFormidableWidget* GetBackPanel() const { return _backPanel; }
    CFormidableWidget* GetFrontPanel() const { return _frontPanel; }

private:
    // Shows or hides a panel only when its visibility differs, front first.
    void ShowPanels(bool show);

    CActor* _owner;
    EWidgetOrientation _orientation;
    CFormidableWidget* _backPanel;
    CFormidableWidget* _frontPanel;
    CStatWidget* _fortitude;
    CStatWidget* _defense;
    CStatWidget* _willpower;
};
