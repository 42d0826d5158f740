#pragma once

#include "GUI/Widgets/Widget.h"

#include "Base/Vec2.h"

namespace cocos2d {
class ParticleSystem;
}

// The selection circle that glides between the buttons of the right-hand bar.
class CButtonHighlightWidget : public CWidget
{
public:
    CButtonHighlightWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void RegisterChildren() override;

    // Places the root node at the position, then shows.
    void Show(const cocos2d::Vec2& position);
    // Glides to the position with a wind-up and an overshoot on horizontal moves.
    void Move(const cocos2d::Vec2& target);

    cocos2d::ui::Widget* GetSelectionCircle() const { return _selectionCircle; }
    cocos2d::ParticleSystem* GetParticles() const { return _particles; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::ui::Widget* _selectionCircle;
    cocos2d::ParticleSystem* _particles;
};
