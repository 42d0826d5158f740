#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetOrientation.h"
#include "Base/Color4B.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// One floating stat change (+2, -5) of a stat-change column, coloured by its stat. It rises
// with its "Show" animation, hides itself when that ends, and tells its column once per showing
// that the show nears its end (frame 26 on), so the next number of the side may start.
class CStatNumberWidget : public CWidget
{
public:
    explicit CStatNumberWidget(EWidgetOrientation orientation);

    void Init(cocos2d::Node* node) override;
    void InitTimeline() override;
    void OnShow() override;
    void OnShowAnimEnd() override;
    void OnHideAnimEnd() override;

    void Set(int value, const std::string& stat);
    void Clear();
    bool IsInUse() const { return _inUse; }
    // Past the nearing of its end: it only finishes its rise and fades.
    bool IsFinishing() const { return _inUse && _nearingEndFired; }
    // Goes at once, its fade cut short, so a later number takes its place.
    void GiveWay();
    void OnShowNearingEnd();

    EWidgetOrientation GetOrientation() const { return _orientation; }
    cocos2d::ui::Text* GetText() const { return _text; }

    static const cocos2d::Color4B _colorFort;
    static const cocos2d::Color4B _colorDef;
    static const cocos2d::Color4B _colorWp;
    static const cocos2d::Color4B _colorNone;

    // The first frame of "Show" that counts as nearing its end.
    static constexpr int NEARING_END_FRAME = 26;

    CWidgetEvent _nearingEndEvent;

private:
    EWidgetOrientation _orientation;
    cocos2d::ui::Text* _text;
    bool _inUse;
    bool _nearingEndFired;
};
