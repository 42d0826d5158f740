#pragma once

#include <string>
#include <vector>

namespace cocos2d {
class Image;
}

// A road's screens, many to a page, for a person to look at: each screen shot small from the
// running scene in a real window, with its caption under it (where the road stood, what the
// screen inspector found), twenty to a page, written as "page-001.png", "page-002.png"... in the
// folder, beside "screens.txt", which names what each shot shows and every fault found on it, and
// each shot full size as "shot-001.png", "shot-002.png"... (its number on the page).
// Needs a GL context (the bot in a real window); without one nothing is shot.
class CContactSheet
{
public:
    // The folder is made, emptied of earlier pages.
    explicit CContactSheet(std::string folder);
    ~CContactSheet();
    CContactSheet(const CContactSheet&) = delete;
    CContactSheet& operator=(const CContactSheet&) = delete;

    // Shoots the running scene into the next place of the page. The caption stands under the
    // shot after the shot's number (red when faulty); the lines go to "screens.txt" only.
    void Shoot(const std::string& caption, bool faulty, const std::vector<std::string>& lines);
    // Shoots the running scene and keeps the shot aside, in place of one kept before, until
    // ShootHeld puts it into the next place of the page: the last of a run of screens (a fight's
    // turns) is known only once the run has ended.
    void Hold(const std::string& caption, bool faulty, const std::vector<std::string>& lines);
    void ShootHeld();
    void DropHeld();
    bool Holds() const { return _held != nullptr; }
    // Writes the page begun; to be called while the window still stands.
    void Finish();

    int Shots() const { return _shots; }
    int Pages() const { return _pages; }
    const std::string& Folder() const { return _folder; }

    // The places of a page and the size of a shot on it.
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 4;
    static constexpr int PAGE_WIDTH = 1920;
    static constexpr int PAGE_HEIGHT = 1080;

private:
    struct SCaption
    {
        std::string text;
        bool faulty = false;
    };
    // The running scene drawn into a picture of the design area (null without a GL context).
    static cocos2d::Image* Render();
    void Place(cocos2d::Image* image, const SCaption& caption, const std::vector<std::string>& lines);

    std::string _folder;
    // The page begun, rows from the top, and the captions of its shots.
    std::vector<unsigned char> _page;
    std::vector<SCaption> _captions;
    cocos2d::Image* _held = nullptr;
    SCaption _heldCaption;
    std::vector<std::string> _heldLines;
    int _shots = 0;
    int _pages = 0;
};

// Makes a picture smaller, each of its pixels the mean of the pixels it covers: fine lines and
// letters stay where a plain scaling would drop them. RGBA, rows from the top; the target's pixels
// are written at (x, y) of a picture targetStride pixels wide.
void ShrinkPicture(const unsigned char* source, int sourceWidth, int sourceHeight, unsigned char* target,
                   int targetStride, int x, int y, int width, int height);

struct SGameSnapshot;

// What a screen shows, as far as a person looking through a road tells screens apart: the screens
// and popups up (their top-level widgets, whatever their parts do), the place behind them or the foe
// fought, the characters of the scene being played, the text bubble's words and how far a rolling
// text has come. A scene's first line, each screen opened, each popup, each bubble's words, a
// fight's first turn and each half panel a rolling text moves make new ones; further lines of the
// same scene, further turns of the same fight and further visits of the same place do not.
std::string ScreenCombination(const SGameSnapshot& snapshot, const std::vector<std::string>& sceneCharacters);
