#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Base/AffineTransform.h"
#include "Base/Color4B.h"
#include "Base/Rect.h"
#include "Base/Size.h"
#include "Base/Vec2.h"
#include "Support/ScreenFault.h"

namespace cocos2d {
class Node;
namespace ui {
class ScrollView;
}
}
class CMainScene;
class CWidget;

// One thing wrong with what a screen shows.
struct SScreenFinding
{
    EScreenFault kind;
    // The top-level widget the node belongs to ("EncounterWidget"), empty for a node of none.
    std::string screen;
    // The node's path: its widgets' names, then the node names below the last one.
    std::string node;
    std::string detail;

    // "kind's name: node: detail".
    std::string Line() const;
};

// Looks at what a player sees of a node tree, as it is drawn, without drawing it: every visible
// text, picture and frame with its place on the screen, its clipping and its drawing order. It
// finds texts whose lines do not fit their box (cut at the bottom or the side, or cut off by their
// clipping panel where it cannot scroll further), texts, pictures, frames, buttons and bubbles
// lying partly outside the design area, texts drawn over one another or over a picture that is not
// their own background, two widgets of one layout (two speech lines, two portraits) or two popups
// shown in one place, a tutorial bubble over what its arrow points at or over the control that
// glows for the step, a label where a figure or a name belongs left empty, a popup's text over
// another screen's line, card or portrait that its veil only dims (and a story bubble over them),
// a picture cut by the panel that clips it where it cannot scroll, a list's entry outside its
// list, a frame with nothing in it, a stat's figures in two colours and a floating loss that the
// combat log names with another figure; and what a player cannot read or see whole: a text set
// under a readable size, a list's row showing its picture but not its name where another row
// shows its name, a figure or a card's picture cut by the window's edge (a figure also where the
// timelines that move it take it, its slot's knockback), a figure whose own picture ends in a
// straight cut at a side (it reads as running on past the window), a picture drawn much
// smaller than the frame that holds it, two floating numbers drawn over one another, a floating
// change of a stat the combat log does not name yet, and a popup left standing over a screen
// opened under it; an arrow that points at nothing, and a lesson asked for that never stood on
// the screen or never reached it.
//
// What belongs together is read off the tree and the game widgets bound to it: a text's own
// backgrounds are the pictures of its own screen (its top-level widget) and any frame that holds
// all of it; what is drawn over a picture in between, opaque enough, hides or dims it.
class CScreenInspector
{
public:
    explicit CScreenInspector(const cocos2d::Size& area = cocos2d::Size(1920.0f, 1080.0f));

    // Names a game widget, bound to its root node, with its child widgets under its path.
    void AddWidget(CWidget* widget, const std::string& path);
    // The tutorial bubble on screen: its frame, where its arrows point, and the controls the step
    // waits for (none of which it may cover); parts: the nodes drawn as its own (its arrows).
    void SetBubble(cocos2d::Node* frame, const std::string& path, std::vector<cocos2d::Vec2> targets,
                   std::vector<CWidget*> awaited, std::vector<const cocos2d::Node*> parts = {});
    // The widgets of the game's scene (named again only when they changed since the last call),
    // its tutorial bubble when it is up and the controls that glow.
    void AddScene(CMainScene* scene);

    // The node shows a figure of this stat ("Fortitude", "Defense", "Willpower"); nodes named so
    // are known without it. An empty stat forgets the node.
    void SetStat(const cocos2d::Node* node, const std::string& stat);

    // Faults of these kinds are not reported.
    void HoldBack(std::set<EScreenFault> kinds);

    // The findings of the tree below root, in drawing order.
    std::vector<SScreenFinding> Inspect(cocos2d::Node* root);

    // The same for the game's running scene: AddScene, then Inspect.
    std::vector<SScreenFinding> InspectScene(CMainScene* scene);
    // Followed every frame: the bubble's asks (a count that grows with each ask) and whether the asked
    // text stands on the screen. A lesson that gives way to another before it ever stood is found.
    std::vector<SScreenFinding> WatchLesson(unsigned asked, const std::string& text, bool standing);
    // Followed every frame with the words of the lessons asked of the queues since the last look,
    // those still waiting there, and the bubble's words: a lesson that left the queues and is not
    // what the bubble says was dropped on its way (by its handler, or with its queue) or gave way
    // at once to the next, and never stood on the screen.
    std::vector<SScreenFinding> WatchLessonRequests(const std::vector<std::string>& asked,
                                                    const std::vector<std::string>& queued, const std::string& text);
    // Both for the game's text bubble and the lessons in the game's queues.
    std::vector<SScreenFinding> WatchLessons(CMainScene* scene);
    // Only the stats' figures (their colours, and what a log says of them) on the running scene:
    // for the moments the floating numbers stand, which move until they go.
    std::vector<SScreenFinding> InspectStatFigures(CMainScene* scene);

private:
    struct SWidgetInfo
    {
        CWidget* widget = nullptr;
        std::string path;
        const SWidgetInfo* parent = nullptr;
    };
    struct SDrawn
    {
        cocos2d::Node* node = nullptr;
        bool text = false;
        // The content box on the screen, and the part of it (a text: of its lines) that shows.
        cocos2d::Rect box;
        cocos2d::Rect shown;
        // A text: its lines' area before clipping.
        cocos2d::Rect ink;
        cocos2d::Rect clip;
        cocos2d::Node* clipper = nullptr;
        bool opaque = false;
        // Opaque enough that nothing under it reads through (a veil is opaque but does not hide).
        bool hides = false;
        const SWidgetInfo* widget = nullptr;
        // The list whose entry it is, and the stat whose figure or name it shows.
        const cocos2d::ui::ScrollView* list = nullptr;
        std::string stat;
        // A floating number's (a stat's change rising over the fight), not a panel's figure.
        bool floating = false;
    };

    void Walk(cocos2d::Node* node, const cocos2d::Rect& clip, cocos2d::Node* clipper, const SWidgetInfo* widget);
    // The node's drawing, with its transform to the screen.
    void AddDrawn(cocos2d::Node* node, const cocos2d::AffineTransform& world, const cocos2d::Rect& clip,
                  cocos2d::Node* clipper, const SWidgetInfo* widget);
    // The node's widgets' path, then the names below the last widget.
    std::string PathOf(const cocos2d::Node* node) const;

    void CheckTextFits(const SDrawn& text);
    // Cut by its clipping panel where the panel cannot scroll to the rest.
    static bool CutForGood(const SDrawn& drawn, const cocos2d::Rect& ink, float slackY);
    // Cut by the edge of a list standing at an end of its scrolling, through one of its lines.
    static bool CutThroughALine(const SDrawn& text, float line);
    void CheckPictureCut(const SDrawn& picture);
    void CheckListEntry(size_t index);
    void CheckEmptyFrames();
    // The combat log's texts a floating number may stand for: those in sight, and the entry above.
    std::vector<std::string> LogTexts() const;
    void CheckStatFigures();
    void CheckFloatingNumbers();
    void CheckInsideArea(const SDrawn& drawn);
    // A character's figure: drawn by a character widget, or by what a slot has loaded.
    static bool IsCharacterFigure(const SDrawn& drawn);
    // Where the timelines that carry the node (its slot's knockback) take it: its box on the screen
    // at each key frame that moves it or a node above it, with the animation's name.
    std::vector<std::pair<cocos2d::Rect, std::string>> MovedBoxes(const SDrawn& drawn) const;
    // A figure whose own picture ends in a straight cut at a side (the painter's edge) shows that cut.
    void CheckFigureEdges(const SDrawn& drawn);
    void CheckOverlaps();
    void CheckPopupsOverReading();
    void CheckHiddenTexts();
    // The picture is a popup's, which stands over the screen for a moment.
    bool StandsOverTheScreen(const SDrawn& drawn) const;
    void CheckSlots();
    void CheckBubble();
    void CheckEmptyLabels();
    void CheckReadableSize(const SDrawn& text);
    void CheckListNames();
    void CheckPicturesInFrames();
    void CheckPopupsLeftOver();

    static const SWidgetInfo* TopOf(const SWidgetInfo* info);
    static bool IsPopup(const SWidgetInfo* info);
    // Something opaque enough to hide what is under it, drawn in between, covers the region.
    bool Hidden(const cocos2d::Rect& region, size_t after, size_t before) const;
    // Reports a popup's text over another screen's line or picture that still reads through.
    bool PopupOverAnother(const SDrawn& under, size_t lower, const SDrawn& text, size_t upper);
    // Something opaque drawn after the first and before the second index covers the region.
    bool Covered(const cocos2d::Rect& region, size_t after, size_t before) const;
    // The picture is a background of the text: it holds the whole text, or it is part of the same
    // screen (top-level widget).
    bool IsOwnBackground(const SDrawn& picture, const SDrawn& text) const;
    void Report(EScreenFault kind, const SDrawn& drawn, const std::string& detail);
    void Report(EScreenFault kind, const std::string& screen, const std::string& node, const std::string& detail);

    cocos2d::Size _area;
    std::map<const cocos2d::Node*, SWidgetInfo> _widgets;
    size_t _sceneWidgetCount = 0;
    cocos2d::Node* _bubble = nullptr;
    std::string _bubblePath;
    std::vector<cocos2d::Vec2> _arrowTargets;
    std::vector<CWidget*> _awaited;
    std::vector<const cocos2d::Node*> _bubbleParts;
    std::vector<SDrawn> _drawn;
    // The visible widgets' drawn area, by widget.
    std::map<const SWidgetInfo*, cocos2d::Rect> _widgetAreas;
    std::vector<SScreenFinding> _findings;
    std::map<const cocos2d::Node*, std::string> _stats;
    std::set<EScreenFault> _heldBack;
    // The colour each stat's figures were first seen in, and where.
    std::map<std::string, std::pair<cocos2d::Color4B, std::string>> _statColours;
    const cocos2d::ui::ScrollView* _walkList = nullptr;
    std::string _walkStat;
    bool _walkFloating = false;
    // Each popup shown, with the screens (top-level widgets) that stood when it came up.
    std::map<const CWidget*, std::set<const CWidget*>> _popupsUp;
    // The lesson last asked of the bubble, and whether it has stood on the screen.
    unsigned _lessonAsked = 0;
    std::string _lessonText;
    bool _lessonSeen = false;
    // The lessons asked of the queues that had not left them at the last look.
    std::vector<std::string> _lessonsQueued;
    bool _watchingQueues = false;
    // Per figure's picture file: whether its drawn part meets its left, right and top edge.
    std::map<std::string, std::array<bool, 3>> _cutSides;
};
