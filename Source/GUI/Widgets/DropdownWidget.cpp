/*
 * A drop-down control that offers a list of sizes and reports the chosen one through
 * _changedEvent. InitValues turns the sizes into texts and builds one list item per text, so an
 * item's position in the list is also its index in _entries and the value kept in _currentEntry.
 * Opening and closing are animations: OpenList and CloseList start them, and _listOpen changes
 * only when an end-frame callback set up in Init runs. Meanwhile _listAnimating turns further open
 * and close requests away. Init has to come before InitValues, because it finds the nodes and
 * keeps the template from which the items are cloned.
 */
#include "GUI/Widgets/DropdownWidget.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "Settings/ApplicationConfig.h"
#include "Base/Director.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListenerMouse.h"
#include "Input/EventMouse.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Scene/Sprite.h"
#include "Studio/ActionTimeline.h"
#include "UI/ImageView.h"
#include "UI/ListView.h"
#include "UI/Scale9Sprite.h"
#include "UI/Text.h"

using cocos2d::Node;
using TouchEventType = cocos2d::ui::Widget::TouchEventType;

const char* const CDropdownWidget::LAYOUT_FILE = "Widgets/DropdownWidget/DropdownWidget.csb";

namespace {

const char* const OPEN_ANIMATION = "OpenList";
const uint8_t DISABLED_ENTRY_OPACITY = 110;
const char* const CLOSE_ANIMATION = "CloseList";
const char* const OPEN_ICON = "Gfx/ScrollInButton.png";
const char* const CLOSE_ICON = "Gfx/ScrollOutButton.png";
const cocos2d::Color4B CURRENT_ENTRY_COLOR(30, 144, 255, 255);

// "1280 x 720": each side as the standard stream writes a float by default.
std::string SizeText(const cocos2d::Size& size)
{
    std::ostringstream text;
    text << size.width << " x " << size.height;
    return text.str();
}

// The icon may be a sprite or an image view, and each loads its picture through a different call.
// A null node or one of another kind fails both casts and is left alone.
void LoadPicture(Node* node, const char* file)
{
    if (auto* sprite = dynamic_cast<cocos2d::Sprite*>(node))
        sprite->setTexture(file);
    else if (auto* image = dynamic_cast<cocos2d::ui::ImageView*>(node))
        image->loadTexture(file);
}

} // namespace

CDropdownWidget::CDropdownWidget()
    : CWidget(LAYOUT_FILE, false)
    , _selectedContainer(nullptr)
    , _listBackground(nullptr)
    , _selectedBackground(nullptr)
    , _selectedEntry(nullptr)
    , _entryTemplate(nullptr)
    , _list(nullptr)
    , _button(nullptr)
    , _disabled(false)
    , _entryHeight(0.0f)
    , _heightMargin(0.0f)
    , _listOpen(false)
    , _listAnimating(false)
    , _currentEntry(NO_ENTRY)
{
}

CDropdownWidget::~CDropdownWidget()
{
    // Balances the retain in Init; the template is null when the layout had no default entry.
    if (_entryTemplate != nullptr)
        _entryTemplate->release();
}

void CDropdownWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _button = RegisterChild<CButtonWidget>("Button");
    _button->_touchedEvent += new CWidgetDefaultCallback<CDropdownWidget, &CDropdownWidget::OnButtonPushed>(this);
}

void CDropdownWidget::Init(Node* node)
{
    CWidget::Init(node);
    _selectedContainer = GetChildByName("SelectedContainer");
    _listBackground = GetChildByName("ListBackground");
    if (_selectedContainer != nullptr)
    {
        _selectedBackground = dynamic_cast<cocos2d::ui::Widget*>(_selectedContainer->getChildByName("SelectedBackground"));
        _selectedEntry = dynamic_cast<cocos2d::ui::Text*>(_selectedContainer->getChildByName("SelectedEntry"));
        // A click on the field opens the list as its arrow does: a player reads the field as the control.
        if (auto* face = dynamic_cast<cocos2d::ui::Widget*>(_selectedContainer->getChildByName("SelectedFace")))
        {
            face->setTouchEnabled(true);
            // ENDED arrives only when the finger or button is released over the field, so a press
            // dragged away does nothing. The click shares OnButtonPushed with the arrow and
            // therefore closes an open list as well.
            face->addTouchEventListener([this](cocos2d::Ref*, TouchEventType type) {
                if (type != TouchEventType::ENDED || !IsVisible())
                    return;
                if (_disabled)
                    PlayDisabledSound();
                else
                    OnButtonPushed();
            });
        }
    }
    _list = dynamic_cast<cocos2d::ui::ListView*>(GetChildByName("List"));
    if (_list != nullptr)
    {
        _list->setScrollBarEnabled(true);
        if (auto* entry = dynamic_cast<cocos2d::ui::Widget*>(_list->getChildByName("DefaultEntry")))
        {
            // The template has to outlive its place in the list, since RefreshList empties the
            // list before refilling it. A clone is autoreleased, so without the retain it would be
            // gone before InitValues could use it.
            _entryTemplate = entry->clone();
            _entryTemplate->retain();
            _list->removeChild(entry);
        }
        // The open list lines its entries up with the closed control's text.
        if (_selectedContainer != nullptr && _selectedEntry != nullptr)
        {
            const float containerHeight = _selectedContainer->getContentSize().height;
            _list->setLeftPadding(_selectedEntry->getPositionX());
            // Node positions count from the bottom edge, so the subtraction gives the distance
            // from the top. With a container 40 high and the text at y = 28, the padding is 12.
            _list->setTopPadding(containerHeight - _selectedEntry->getPositionY());
            _entryHeight = _selectedEntry->getContentSize().height;
            // The part of the closed field not taken up by text, added once to the background's
            // height: 40 high with text of 30 leaves 10.
            _heightMargin = containerHeight - _entryHeight;
        }
    }
    // The open list turns with the wheel while the pointer is over it: the options screen is not one of
    // the scene's scrolling screens, and a list longer than its view would keep its last entries out of
    // reach.
    if (_list != nullptr)
    {
        auto* wheel = cocos2d::EventListenerMouse::create();
        wheel->onMouseScroll = [this](cocos2d::EventMouse* event) {
            // A positive scroll value counts as down here, and the inverted mouse setting swaps
            // the two directions.
            bool down = event->getScrollY() > 0.0f;
            if (CApplicationConfig::IsMouseInverted())
                down = !down;
            OnMouseScrolled(event->getLocation(), down);
        };
        // Bound to the list node, the listener is removed together with it, so the captured
        // pointer is not called through a list that is gone.
        cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheel, _list);
    }
    if (_timeline == nullptr)
        return;
    struct SEnd
    {
        const char* animation;
        const char* key;
        void (CDropdownWidget::*handler)();
    };
    const SEnd ends[] = {
        {OPEN_ANIMATION, "OnOpenListEnd", &CDropdownWidget::OnOpenListEnd},
        {CLOSE_ANIMATION, "OnCloseListEnd", &CDropdownWidget::OnCloseListEnd},
    };
    for (const SEnd& end : ends)
    {
        if (!_timeline->IsAnimationInfoExists(end.animation))
            continue;
        // Copied out of the loop's entry because the callback runs long after the local array has
        // ceased to exist.
        auto handler = end.handler;
        _timeline->addFrameEndCallFunc(_timeline->getAnimationInfo(end.animation).endIndex, end.key,
                                       [this, handler]() { (this->*handler)(); });
    }
}

// Scrolls the open list by one entry and returns true, or returns false when the list is closed,
// hidden, not under the pointer or short enough to need no scrolling.
bool CDropdownWidget::OnMouseScrolled(const cocos2d::Vec2& point, bool down)
{
    if (!_listOpen || _list == nullptr || _list->getParent() == nullptr || !IsVisible())
        return false;
    // A bounding box is expressed in the parent's coordinates, so the point is converted to the
    // parent's space and not to the list's own.
    if (!_list->getBoundingBox().containsPoint(_list->getParent()->convertToNodeSpace(point)))
        return false;
    const float inner = _list->getInnerContainerSize().height;
    const float view = _list->getContentSize().height;
    // Also protects the division below, which needs content taller than the view.
    if (inner <= view || _entryHeight <= 0.0f)
        return false;
    // One entry a notch.
    const float step = 100.0f * _entryHeight / (inner - view);
    const float percent = _list->getScrolledPercentVertical() + (down ? step : -step);
    _list->jumpToPercentVertical(std::max(0.0f, std::min(100.0f, percent)));
    return true;
}

void CDropdownWidget::Hide()
{
    CWidget::Hide();
    ResetList();
}

// Selects the entry whose size equals the current one; if several do, the last wins, and if none
// does the selection stays NO_ENTRY. With 1280 x 720 and 1920 x 1080 on a first call and the
// latter current, _currentEntry becomes 1. No _changedEvent is fired.
void CDropdownWidget::InitValues(const std::vector<cocos2d::Size>& sizes, const cocos2d::Size& current)
{
    _currentEntry = NO_ENTRY;
    for (const cocos2d::Size& size : sizes)
    {
        _entries.push_back(SizeText(size));
        if (size.equals(current))
            _currentEntry = static_cast<unsigned int>(_entries.size() - 1);
    }
    RefreshSelectedEntry();
    RefreshList();
}

void CDropdownWidget::SetCurrentEntry(unsigned int index)
{
    // An index out of range is refused, and so is the entry already chosen: the list then stays
    // open and no event fires.
    if (index >= _entries.size() || index == _currentEntry)
        return;
    _currentEntry = index;
    RefreshEntryColors();
    // Comes after the new index is stored, because CloseList writes the text of _currentEntry into
    // the closed field.
    CloseList();
    // Fired last, so that a listener reading the control finds the new entry in place.
    _changedEvent.Trigger(this);
}

void CDropdownWidget::Enable()
{
    if (!_disabled)
        return;
    if (_button != nullptr)
        _button->Enable();
    if (_selectedBackground != nullptr)
        ApplyDefaultShader(dynamic_cast<cocos2d::ui::Scale9Sprite*>(_selectedBackground->getVirtualRenderer()));
    if (_selectedEntry != nullptr)
        _selectedEntry->setOpacity(255);
    _disabled = false;
}

void CDropdownWidget::Disable()
{
    if (_disabled)
        return;
    if (_button != nullptr)
        _button->Disable();
    if (_selectedBackground != nullptr)
        ApplyGrayscaleShader(dynamic_cast<cocos2d::ui::Scale9Sprite*>(_selectedBackground->getVirtualRenderer()));
    // The field's face is a plain colour that grey leaves as it is: its size fades instead, so that a
    // full-screen game's list reads as out of use.
    if (_selectedEntry != nullptr)
        _selectedEntry->setOpacity(DISABLED_ENTRY_OPACITY);
    _disabled = true;
}

// Starts the opening only; _listOpen stays false until OnOpenListEnd, so the wheel does not scroll
// a list that is still unfolding.
void CDropdownWidget::OpenList()
{
    if (_listAnimating)
        return;
    _listAnimating = true;
    if (_button != nullptr)
        LoadPicture(_button->GetIcon(), OPEN_ICON);
    PlayAnim(OPEN_ANIMATION, false);
}

void CDropdownWidget::CloseList()
{
    if (_listAnimating)
        return;
    _listAnimating = true;
    if (_button != nullptr)
        LoadPicture(_button->GetIcon(), CLOSE_ICON);
    RefreshSelectedEntry();
    PlayAnim(CLOSE_ANIMATION, false);
}

// StopAnim can cut an animation off before its end frame, in which case no callback clears
// _listAnimating. It is cleared by hand, or CloseList would return at once.
void CDropdownWidget::ResetList()
{
    StopAnim();
    _listAnimating = false;
    CloseList();
}

// During an animation _listOpen still holds the old state, but the method called then returns
// without effect, so quick repeated clicks are dropped.
void CDropdownWidget::OnButtonPushed()
{
    if (_listOpen)
        CloseList();
    else
        OpenList();
}

void CDropdownWidget::OnEntryTouched(cocos2d::Ref* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED || _list == nullptr)
        return;
    // An item that is not in the list reads as -1, which no entry has.
    SetCurrentEntry(static_cast<unsigned int>(_list->getIndex(dynamic_cast<cocos2d::ui::Widget*>(sender))));
}

void CDropdownWidget::OnOpenListEnd()
{
    _listOpen = true;
    _listAnimating = false;
}

void CDropdownWidget::OnCloseListEnd()
{
    _listOpen = false;
    _listAnimating = false;
}

// Rebuilds the items from _entries in the same order, which OnEntryTouched relies on when it takes
// an item's list index for an entry index.
void CDropdownWidget::RefreshList()
{
    if (_list == nullptr)
        return;
    _list->removeAllItems();
    if (_entryTemplate != nullptr)
    {
        for (const std::string& text : _entries)
        {
            cocos2d::ui::Widget* entry = _entryTemplate->clone();
            if (auto* label = dynamic_cast<cocos2d::ui::Text*>(entry))
                label->setString(text);
            entry->addTouchEventListener(
                [this](cocos2d::Ref* sender, TouchEventType type) { OnEntryTouched(sender, type); });
            entry->setTouchEnabled(true);
            _list->pushBackCustomItem(entry);
        }
    }
    RefreshBackgroundSize();
    // Has to follow the loop, as colours are set on the items themselves and fresh clones carry
    // the template's colour.
    RefreshEntryColors();
}

void CDropdownWidget::RefreshSelectedEntry()
{
    if (_selectedEntry == nullptr)
        return;
    // Blanked first, so that an index outside _entries, as when no size matched, leaves the field
    // empty and not showing an old text.
    _selectedEntry->setString("");
    if (_currentEntry < _entries.size())
        _selectedEntry->setString(_entries[_currentEntry]);
}

void CDropdownWidget::RefreshEntryColors()
{
    if (_list == nullptr)
        return;
    unsigned int index = 0;
    for (cocos2d::ui::Widget* item : _list->getItems())
    {
        if (auto* label = dynamic_cast<cocos2d::ui::Text*>(item))
            label->setTextColor(index == _currentEntry ? CURRENT_ENTRY_COLOR : cocos2d::Color4B::BLACK);
        ++index;
    }
}

void CDropdownWidget::RefreshBackgroundSize()
{
    if (_listBackground == nullptr || _selectedContainer == nullptr)
        return;
    // Never longer than the list's view: more entries than it shows scroll inside it.
    float height = static_cast<float>(_entries.size()) * _entryHeight + _heightMargin;
    if (_list != nullptr)
        height = std::min(height, _list->getContentSize().height);
    _listBackground->setContentSize(cocos2d::Size(_selectedContainer->getContentSize().width, height));
}
