#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

// Which device an info panel belongs to.
enum EDecorationType : int
{
    DECORATION_NONE = 0,
    DECORATION_CRUCIBLE = 1,
    DECORATION_AMALGAMATION = 2
};

// A non-modal panel with one localised text and the decoration of its device;
// the crafting screens write their messages into it.
class CInfoWidget : public CWidget
{
public:
    CInfoWidget();

    void Init(cocos2d::Node* node) override;

    // Takes effect at the next Init.
    void SetType(EDecorationType type) { _decoration = type; }
    EDecorationType GetType() const { return _decoration; }
    // Keeps the key and shows its text.
    void PushInfo(const std::string& key);
    void RefreshText();
    void Clear() {}

    const std::string& GetInfoKey() const { return _infoKey; }
    cocos2d::ui::Text* GetText() const { return _text; }
    cocos2d::Node* GetCrucibleDecoration() const { return _crucibleDecoration; }
    cocos2d::Node* GetAmalgamationDecoration() const { return _amalgamationDecoration; }

    static const char* const LAYOUT_FILE;

protected:
    EDecorationType _decoration;
    std::string _infoKey;
    cocos2d::ui::Text* _text;
    cocos2d::Node* _crucibleDecoration;
    cocos2d::Node* _amalgamationDecoration;
};
