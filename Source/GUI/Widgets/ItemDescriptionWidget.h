#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

class CItem;

namespace cocos2d {
class Label;
namespace ui {
class ListView;
class Widget;
} // namespace ui
} // namespace cocos2d

// A scrolling list of description lines under a title: an item's marks, stat bonuses and
// description text, or any lines a screen pushes itself (the skills screen does).
class CItemDescriptionWidget : public CWidget
{
public:
    // The template a line is cloned from.
    enum EEntryType
    {
        ENTRY_DEFAULT = 0, // ordinary and favourable lines
        ENTRY_CURSED = 1,  // the cursed mark and unfavourable lines
        ENTRY_DESCRIPTION = 2,
    };

    CItemDescriptionWidget();

    void Init(cocos2d::Node* node) override;

    // Appends the item's title, marks, stat lines and description after the current lines.
    void Set(CItem* item);
    // Removes every line; the stat line count is reset only by Set.
    void Clear();
    void PushInfo(const std::string& text, EEntryType type);
    // "+3 Name", "-2 Name" or "+5% Name"; the sign decides the template.
    void PushStat(int value, const std::string& name, bool percent);
    void SetTitle(const std::string& text);
    // True when the item's Fortitude, Defense and Willpower bonuses are equal; `value` is then
    // that bonus, otherwise 0.
    bool ItemStatsEqual(CItem* item, int& value);

    cocos2d::ui::ListView* GetList() const { return _list; }
    cocos2d::Label* GetTitle() const { return _title; }
    int GetStatLineCount() const { return _statLineCount; }

    static const char* const LAYOUT_FILE;

protected:
    // Replaces the text node "Title" by a label made from it, emptied.
    void InitTitle();
    cocos2d::ui::Widget* GetTemplate(EEntryType type) const;

    cocos2d::ui::ListView* _list;
    cocos2d::Label* _title;
    // The title's size as laid out.
    float _titleSize = 36.0f;
    cocos2d::ui::Widget* _defaultEntry;
    cocos2d::ui::Widget* _cursedEntry;
    cocos2d::ui::Widget* _descriptionEntry;
    int _statLineCount;
};
