/*
 * Gives the timeline's animations other than "Show", "Hide" and "Idle" an end-frame callback
 * leading to OnSpecialAnimEnd, and plays an animation once by name.
 */
#include "GUI/Widgets/CharacterWidget.h"

#include "GUI/Widgets/ExtendedActionTimeline.h"

namespace {

// Animations the widget state machine already handles.
bool IsStateAnimation(const std::string& name)
{
    return name == "Show" || name == "Hide" || name == "Idle";
}

} // namespace

CCharacterWidget::CCharacterWidget(const std::string& fileName)
    : CWidget(fileName, false)
{
}

void CCharacterWidget::InitTimeline()
{
    CWidget::InitTimeline();
    if (_timeline == nullptr)
        return;
    for (const auto& entry : CExtendedActionTimeline::getAnimationInfos(_timeline))
    {
        if (IsStateAnimation(entry.first))
            continue;
        // The callback's key is built from the animation's name, which keeps the keys apart:
        // "Attack" would register as "OnAttackAnimEnd".
        _timeline->addFrameEndCallFunc(entry.second.endIndex, "On" + entry.first + "AnimEnd",
                                       [this]() { OnSpecialAnimEnd(); });
    }
}

void CCharacterWidget::OnSpecialAnimEnd()
{
}

bool CCharacterWidget::PlaySpecialAnimation(const std::string& name)
{
    return PlayAnim(name, false);
}
