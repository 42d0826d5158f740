#pragma once

#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/Widget.h"

#include "Base/Size.h"
#include "Base/Vec2.h"

#include <string>

class CMainScene;
class CPlayer;

// The one speech and tutorial bubble: a wrapped text on a background sized to
// it, placed anywhere, with up to two arrows pointing at things of interest.
// While it is up it holds the game, encounter and dialogue queues, and during
// its show and hide animations the GUI queue as well, so the game waits until
// the player has read it.
class CTextBubbleWidget : public CWidget
{
public:
    CTextBubbleWidget();
    ~CTextBubbleWidget() override;

    void Init(cocos2d::Node* node) override;
    void Hide() override;
    void OnHide() override;
    void OnShow() override;
    void RegisterChildren() override;
    void OnShowAnimEnd() override;
    void OnHideAnimEnd() override;
    // Forced ends also give back the queue locks the bubble holds at that moment.
    void ForceHide() override;
    void ForceShow() override;

    // Added virtual operation.
    virtual void InitMainScene(CMainScene* scene);

    // Keeps the scene's two arrow widgets.
    void InitArrows(CMainScene* scene);
    void SetArrows(CTextBubbleArrow* firstArrow, CTextBubbleArrow* secondArrow);
    void SetPlayer(CPlayer* player) { _player = player; }

    // The plain show stays callable beside the one with a text.
    using CWidget::Show;
    // Shows the bubble centred on `position`. An empty text keeps the current
    // one. The bubble is always modal; with closeOnTouch a tap on it closes it.
    void Show(const std::string& text, const cocos2d::Vec2& position, bool closeOnTouch, ARROW firstArrow,
              const cocos2d::Vec2& firstTarget, ARROW secondArrow, const cocos2d::Vec2& secondTarget,
              float maxLineWidth);

    // Until the next Show, the tap that closes the bubble also reaches what lies under it: a lesson
    // over a screen in use does not take the player's first drag.
    void LetTouchesThrough();

    // Replaces the text and resizes the background to it.
    void Set(const std::string& text);
    void AdaptBackgroundSize();
    void SetArrow(ARROW kind, CTextBubbleArrow* arrow, const cocos2d::Vec2& bubblePosition,
                  const cocos2d::Vec2& target);
    // Where a bubble of the current size asked to stand at `position` is put: whole inside the window,
    // with each arrow's room between the face and what the arrow points at. An arrow whose side has
    // no room left in the window goes to the other side.
    cocos2d::Vec2 FitPosition(cocos2d::Vec2 position, ARROW& firstArrow, const cocos2d::Vec2& firstTarget,
                              ARROW& secondArrow, const cocos2d::Vec2& secondTarget) const;
    // Moves every key frame of the first (position) track to the position, so
    // that the animations run where the bubble stands.
    void AdaptAnimationPosition(const cocos2d::Vec2& position);

    cocos2d::ui::Widget* GetBackground() const { return _background; }
    cocos2d::Size GetBackgroundSize() const;
    cocos2d::Node* GetContainer() const { return _container; }
    cocos2d::ui::Widget* GetPanel() const { return _panel; }
    cocos2d::Label* GetLabel() const { return _label; }
    CTextBubbleArrow* GetFirstArrow() const { return _firstArrow; }
    CTextBubbleArrow* GetSecondArrow() const { return _secondArrow; }
    CPlayer* GetPlayer() const { return _player; }
    CMainScene* GetMainScene() const { return _mainScene; }
    bool IsCloseCallbackRegistered() const;
    // How many times a text was asked for (each Show), so a watcher knows one that never stood.
    unsigned GetAskCount() const { return _askCount; }
    // What the shown bubble's arrows point at (kind 0: no arrow).
    ARROW GetArrowKind(int arrow) const { return arrow == 0 ? _firstKind : _secondKind; }
    const cocos2d::Vec2& GetArrowTarget(int arrow) const { return arrow == 0 ? _firstTarget : _secondTarget; }

    // Closes a close-on-touch bubble.
    void OnTouch();

    static const char* const LAYOUT_FILE;
    static const char* const FONT_FILE;
    static constexpr float FONT_SIZE = 42.0f;
    static constexpr int OUTLINE_SIZE = 2;
    static constexpr float DEFAULT_LINE_WIDTH = 900.0f;
    // Space around the text inside the background.
    static constexpr float BACKGROUND_EXTRA_WIDTH = 55.0f;
    static constexpr float BACKGROUND_EXTRA_HEIGHT = 60.0f;
    // Gap between the background's edge and an arrow.
    static constexpr float ARROW_OFFSET = 40.0f;
    // Room between the background's edge and what its arrow points at: the gap and the arrow's picture.
    static constexpr float ARROW_ROOM = ARROW_OFFSET + 48.0f;
    // Least space between an arrow's tip and its target (the face may touch the window's edge).
    static constexpr float EDGE_MARGIN = 8.0f;
    // Least space between the face and the window's sides, as the bottom bar's buttons keep: a
    // face flush with the edge reads as cut off.
    static constexpr float SIDE_MARGIN = 24.0f;

protected:
    // Locks and unlocks so that exactly the queues of the mask (bits: game,
    // encounter, dialogue, GUI) are held by the bubble.
    void HoldQueues(unsigned wanted);

    CPlayer* _player;
    CMainScene* _mainScene;
    cocos2d::Node* _container;
    cocos2d::ui::Widget* _panel;
    cocos2d::Label* _label;
    cocos2d::ui::Widget* _background;
    CTextBubbleArrow* _firstArrow;
    CTextBubbleArrow* _secondArrow;
    IWidgetCallback* _closeCallback;
    unsigned _heldQueues;
    ARROW _firstKind = ARROW_NONE;
    ARROW _secondKind = ARROW_NONE;
    cocos2d::Vec2 _firstTarget;
    cocos2d::Vec2 _secondTarget;
    unsigned _askCount = 0;
};
