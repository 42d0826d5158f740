#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetOrientation.h"

#include <string>

class CActor;
class CFormidableWidget;
class CStatWidget;

// The three combat stats of one actor (Fortitude, Defense, Willpower), each with its
// protection shield, and the formidable panels shown while the actor is formidable. The actor
// keeps it current; the enemy's display is the mirrored one.
class CStatsWidget : public CWidget
{
public:
    enum EStat : int
    {
        STAT_FORTITUDE = 0,
        STAT_DEFENSE = 1,
        STAT_WILLPOWER = 2,
    };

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
    // Negative values show as 0; names other than the three stats are ignored.
    void SetValue(int value, const std::string& stat);
    void RefreshFormidable();
    void AddProtection(EStat stat);
    void RemoveProtection(EStat stat);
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
