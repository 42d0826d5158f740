#pragma once

#include "GUI/Widgets/Widget.h"

#include <vector>

class CAchievementsManager;
class CPlace;
class CPlaceSlot;
class CPlayer;

namespace cocos2d {
namespace ui {
class Text;
class Widget;
}
} // namespace cocos2d

// Plays the place's entry sound, when it has one.
void PlayEntrySound(CPlace* place);

// A choice of three places. It closes only when a place is chosen: the chosen place's script
// runs, the achievements hear of it and it becomes the last outcome; it does not become the
// player's current place.
class CMultiplePlacesOutcomeWidget : public CWidget
{
public:
    static constexpr int SLOT_COUNT = 3;

    CMultiplePlacesOutcomeWidget();
    ~CMultiplePlacesOutcomeWidget() override;

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    // Added virtual operation: the places from left to right.
    virtual void Show(const std::vector<CPlace*>& places);
    using CWidget::Show;

    void InitAchievementsManager(CAchievementsManager* manager) { _achievementsManager = manager; }
    void SetPlayer(CPlayer* player) { _player = player; }

    void OnLeft();
    void OnMid();
    void OnRight();

    const std::vector<CPlace*>& GetPlaces() const { return _places; }
    CPlaceSlot* GetPlaceSlot(int index) const { return _placeSlots[index]; }
    cocos2d::ui::Text* GetFooter(int index) const { return _footers[index]; }
    cocos2d::ui::Widget* GetPanel(int index) const;

    static const char* const LAYOUT_FILE;

protected:
    // The choice of the place at that index; nothing when no place stands there.
    void OnChoice(size_t index);

    CPlayer* _player;
    CAchievementsManager* _achievementsManager;
    std::vector<CPlace*> _places;
    CPlaceSlot* _placeSlots[SLOT_COUNT];
    cocos2d::ui::Text* _footers[SLOT_COUNT];
    cocos2d::ui::Text* _header;
    cocos2d::ui::Widget* _leftPanel;
    cocos2d::ui::Widget* _midPanel;
    cocos2d::ui::Widget* _rightPanel;
};
