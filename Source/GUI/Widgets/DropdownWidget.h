#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"

#include <string>
#include <vector>

#include "Base/Size.h"

class CButtonWidget;

namespace cocos2d {
namespace ui {
class ListView;
class Text;
} // namespace ui
} // namespace cocos2d

// A closed control showing the current entry, and a list of entries that opens and closes with
// the "OpenList" and "CloseList" animations. Picking a new entry closes the list and fires the
// changed event. While either animation runs the button does nothing.
class CDropdownWidget : public CWidget
{
public:
    static constexpr unsigned int NO_ENTRY = 0xFFFFFFFFu;

    CDropdownWidget();
    ~CDropdownWidget() override;

    void Init(cocos2d::Node* node) override;
    // The base Hide, then ResetList.
    // A wheel notch at a point (design coordinates) moves the open list by one entry when the point
    // is over it; false when the list did not move.
    bool OnMouseScrolled(const cocos2d::Vec2& point, bool down);
    void Hide() override;
    void RegisterChildren() override;

    // One entry per size, "width x height"; the one equal to the current size becomes current.
    void InitValues(const std::vector<cocos2d::Size>& sizes, const cocos2d::Size& current);
    unsigned int GetCurrentEntry() const { return _currentEntry; }
    // Ignores an index past the entries and the current one.
    void SetCurrentEntry(unsigned int index);

    void Enable();
    void Disable();

    void OpenList();
    void CloseList();
    void ResetList();
    void OnButtonPushed();
    void OnEntryTouched(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);
    void OnOpenListEnd();
    void OnCloseListEnd();

    void RefreshList();
    void RefreshSelectedEntry();
    void RefreshEntryColors();
    void RefreshBackgroundSize();

    bool IsDisabled() const { return _disabled; }
    bool IsListOpen() const { return _listOpen; }
    bool IsListAnimating() const { return _listAnimating; }
    const std::vector<std::string>& GetEntries() const { return _entries; }
    cocos2d::ui::ListView* GetList() const { return _list; }
    cocos2d::ui::Text* GetSelectedEntry() const { return _selectedEntry; }
    cocos2d::Node* GetListBackground() const { return _listBackground; }
    CButtonWidget* GetButton() const { return _button; }

    static const char* const LAYOUT_FILE;

    CWidgetEvent _changedEvent;

protected:
    cocos2d::Node* _selectedContainer;
    cocos2d::Node* _listBackground;
    cocos2d::ui::Widget* _selectedBackground;
    cocos2d::ui::Text* _selectedEntry;
    // Retained: it lives outside the node tree.
    cocos2d::ui::Widget* _entryTemplate;
    cocos2d::ui::ListView* _list;
    CButtonWidget* _button;
    bool _disabled;
    float _entryHeight;
    float _heightMargin;
    bool _listOpen;
    bool _listAnimating;
    unsigned int _currentEntry;
    std::vector<std::string> _entries;
};
