#pragma once

#include "Studio/ActionTimeline.h"

#include <string>

// The hide shared by the item popups: an item that burns away leaves with "Burn" instead of
// "Hide", and the end of "Burn" completes the hide like the end of "Hide". Written once over
// the popups' two bases (the single-outcome base and the plain widget).
template <class TBase>
class CBurnableWidget : public TBase
{
public:
    using TBase::TBase;

    // The base hide with "Burn" played in place of "Hide" while the burn flag is set.
    void ParentHide() override
    {
        if (this->_state != TBase::STATE_SHOWN)
            return;
        for (size_t i = 0; i < this->_children.size(); ++i)
            this->_children[i]->ParentHide();
        this->BeginHideTransition(_burn ? "Burn" : "Hide");
    }

    virtual void OnBurnAnimEnd() { this->OnHideAnimEnd(); }

    bool GetBurn() const { return _burn; }

protected:
    // Keys the end of "Burn" when the timeline has it.
    void AddBurnEndCallback()
    {
        cocostudio::timeline::ActionTimeline* timeline = this->GetTimeline();
        if (timeline == nullptr || !timeline->IsAnimationInfoExists("Burn"))
            return;
        timeline->addFrameEndCallFunc(timeline->getAnimationInfo("Burn").endIndex, "OnBurnAnimEnd",
                                      [this]() { OnBurnAnimEnd(); });
    }

    bool _burn = false;
};
