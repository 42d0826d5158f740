#pragma once

#include "GUI/Widgets/Outcome/OutcomeResultWidget.h"
#include "GUI/Widgets/WidgetEvent.h"

#include <string>

class CSkillSlot;

// Tells of a combat skill learned (with the number of copies) or a passive skill reaching a
// level. Its own shown event lets the scene refresh the player's stats the new skill changes.
class CSkillOutcomeResultWidget : public COutcomeResultWidget
{
public:
    CSkillOutcomeResultWidget();
    ~CSkillOutcomeResultWidget() override;

    void OnShow() override;
    void RegisterChildren() override;

    // Added virtual operation: the icon file below the skill icons' folder, the skill's name key,
    // the copies (combat) or the level (passive).
    virtual void Show(const std::string& icon, const std::string& nameKey, int countOrLevel, bool combat);
    using CWidget::Show;

    CWidgetEvent& GetSkillShownEvent() { return _skillShownEvent; }
    CSkillSlot* GetSkillSlot() const { return _skillSlot; }

    static const char* const LAYOUT_FILE;

protected:
    CWidgetEvent _skillShownEvent;
    CSkillSlot* _skillSlot;
};
