#pragma once

#include "GUI/Widgets/ButtonWidget.h"

#include <string>

namespace cocos2d {
class Label;
namespace ui {
class ImageView;
}
} // namespace cocos2d

class CPlace;

// A destination button of the exploration screen: the destination's name and
// either a location picture or the icon of a place. It plays the press
// animations of its own layout.
class CLocationButton : public CButtonWidget
{
public:
    CLocationButton();
    ~CLocationButton() override;

    void Init(cocos2d::Node* node) override;
    void Hide() override;
    void Show() override;
    void InitTimeline() override;
    void OnPushOutAnimEnd() override;

    // The name, shrunk in steps of 9 points when it needs more lines than the layout gives it.
    void SetName(const std::string& text);
    // A location picture from "Locations/Gfx/", else from "Places/Gfx/".
    void SetLocationIcon(const std::string& iconFile);
    // A place icon from "Places/Gfx/", sized like the "Icon" of the place's own layout.
    void SetPlaceIcon(const std::string& iconFile, const std::string& nodeName);
    void SetPlace(bool place) { _place = place; }
    void SetPlaceRef(CPlace* place) { _placeRef = place; }
    CPlace* GetPlaceRef() const { return _placeRef; }
    // Whether a press travels as to a place: the place flag, or a place that rests the hero (an
    // inn), which is drawn like a location but entered like a place.
    bool IsPlace() const;
    // The story points at this label during the tutorial.
    cocos2d::Label* GetNameLabel() const { return _nameLabel; }
    cocos2d::ui::ImageView* GetLocationIcon() const { return _locationIcon; }
    cocos2d::ui::ImageView* GetPlaceIcon() const { return _placeIcon; }
    float GetNameBaseSize() const { return _nameBaseSize; }
    int GetNameBaseLineCount() const { return _nameBaseLineCount; }

    static const char* const LAYOUT_FILE;

protected:
    bool _place;
    CPlace* _placeRef;
    cocos2d::Label* _nameLabel;
    cocos2d::ui::ImageView* _locationIcon;
    cocos2d::ui::ImageView* _placeIcon;
    float _nameBaseSize;
    int _nameBaseLineCount;
};
