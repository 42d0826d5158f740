/*
 * Gathers shots of the running scene into pages and writes them out as pictures with a text index.
 * Render draws the scene into an Image that its caller must release; Shoot passes it straight to
 * Place, while Hold keeps it until ShootHeld passes it on or DropHeld releases it. Place shrinks
 * the shot into the page's pixel buffer, and the number of captions gathered so far decides its
 * cell. A full page calls Finish by itself, but a page begun is written only if the owner calls
 * Finish. ScreenCombination stands apart and builds a text key from a snapshot.
 */
#include "Support/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "Support/GameSnapshot.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace {

// With the header's sizes a cell is 1920 / 5 = 384 by 1080 / 4 = 270 pixels.
constexpr int CELL_WIDTH = CContactSheet::PAGE_WIDTH / CContactSheet::COLUMNS;
constexpr int CELL_HEIGHT = CContactSheet::PAGE_HEIGHT / CContactSheet::ROWS;
// A shot keeps the window's shape, with a narrow gap around it; its caption fills the rest.
constexpr int GAP = 4;
constexpr int SHOT_WIDTH = CELL_WIDTH - 2 * GAP;
// 376 * 9 / 16 is 211 in whole numbers, which leaves 53 pixels of the cell below the shot and the
// caption's offset of 2.
constexpr int SHOT_HEIGHT = SHOT_WIDTH * 9 / 16;
constexpr float CAPTION_SIZE = 18.0f;

// Padding to three digits keeps the files in order when sorted by name, up to number 999.
std::string NumberedName(const char* stem, int number)
{
    char name[32];
    std::snprintf(name, sizeof(name), "%s-%03d", stem, number);
    return name;
}

std::string PageName(int page)
{
    return NumberedName("page", page);
}

} // namespace

void ShrinkPicture(const unsigned char* source, int sourceWidth, int sourceHeight, unsigned char* target,
                   int targetStride, int x, int y, int width, int height)
{
    for (int row = 0; row < height; ++row)
    {
        const int top = row * sourceHeight / height;
        // At least one source row is read even where the target is larger than the source;
        // otherwise the count below would be 0 and the division would fail. From 1920 pixels to
        // 376, column 0 covers source columns 0 to 4 and column 1 covers 5 to 9.
        const int bottom = std::max(top + 1, (row + 1) * sourceHeight / height);
        for (int column = 0; column < width; ++column)
        {
            const int left = column * sourceWidth / width;
            const int right = std::max(left + 1, (column + 1) * sourceWidth / width);
            unsigned int sum[4] = {0, 0, 0, 0};
            for (int sy = top; sy < bottom; ++sy)
            {
                const unsigned char* pixel = source + (static_cast<size_t>(sy) * sourceWidth + left) * 4;
                for (int sx = left; sx < right; ++sx, pixel += 4)
                    for (int channel = 0; channel < 4; ++channel)
                        sum[channel] += pixel[channel];
            }
            const unsigned int count = static_cast<unsigned int>((bottom - top) * (right - left));
            unsigned char* out = target + (static_cast<size_t>(y + row) * targetStride + x + column) * 4;
            // Adding half the count rounds to the nearest value: a sum of 510 over 4 pixels gives
            // 512 / 4 = 128, where plain division would give 127.
            for (int channel = 0; channel < 4; ++channel)
                out[channel] = static_cast<unsigned char>((sum[channel] + count / 2) / count);
        }
    }
}

CContactSheet::CContactSheet(std::string folder)
    : _folder(std::move(folder))
{
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    // Only files named as this class names them are removed, so others in the folder stay. The
    // index must go too, because Place appends to it.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind("page-", 0) == 0 || name.rfind("shot-", 0) == 0 || name == "screens.txt")
            std::filesystem::remove(entry.path(), error);
    }
}

Image* CContactSheet::Render()
{
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (scene == nullptr)
        return nullptr;
    const Size design = director->getWinSize();
    RenderTexture* shot = RenderTexture::create(static_cast<int>(design.width), static_cast<int>(design.height));
    if (shot == nullptr)
        return nullptr;
    shot->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
    scene->visit();
    shot->end();
    return shot->newImage(true);
}

void CContactSheet::Shoot(const std::string& caption, bool faulty, const std::vector<std::string>& lines)
{
    if (Image* image = Render())
        Place(image, SCaption{caption, faulty}, lines);
}

void CContactSheet::Hold(const std::string& caption, bool faulty, const std::vector<std::string>& lines)
{
    // Rendered before the old shot is dropped, so that a failed render leaves the one held before
    // in place.
    Image* image = Render();
    if (image == nullptr)
        return;
    DropHeld();
    _held = image;
    _heldCaption = SCaption{caption, faulty};
    _heldLines = lines;
}

void CContactSheet::ShootHeld()
{
    if (_held == nullptr)
        return;
    Image* image = _held;
    // Cleared first because Place releases the image; a pointer left here would be released again
    // by DropHeld.
    _held = nullptr;
    Place(image, _heldCaption, _heldLines);
}

void CContactSheet::DropHeld()
{
    if (_held != nullptr)
        _held->release();
    _held = nullptr;
}

void CContactSheet::Place(Image* image, const SCaption& caption, const std::vector<std::string>& lines)
{
    // The buffer is empty before the first shot and after each Finish. Zeros are transparent, so
    // unused cells show the black that Finish clears to.
    if (_page.empty())
        _page.assign(static_cast<size_t>(PAGE_WIDTH) * PAGE_HEIGHT * 4, 0);
    // Places run along a row, then down: the seventh shot has place 6, so column 1, row 1, and its
    // corner at x = 384 + 4 = 388, y = 270 + 4 = 274.
    const int place = static_cast<int>(_captions.size());
    const int x = (place % COLUMNS) * CELL_WIDTH + GAP;
    const int y = (place / COLUMNS) * CELL_HEIGHT + GAP;
    ShrinkPicture(image->getData(), image->getWidth(), image->getHeight(), _page.data(), PAGE_WIDTH, x, y, SHOT_WIDTH,
                  SHOT_HEIGHT);
    // Counted before the file is named, so that "shot-007.png" and the caption "#7" agree. The
    // number runs on across pages, unlike the place.
    ++_shots;
    // Full size too, for reading a small line or a Polish word that the page shows too small.
    image->saveToFile((std::filesystem::path(_folder) / (NumberedName("shot", _shots) + ".png")).string(), true);
    image->release();

    _captions.push_back(SCaption{"#" + std::to_string(_shots) + "  " + caption.text, caption.faulty});
    // Opened anew for each shot and closed on return, so the index holds every shot placed so far
    // even if the run stops early. The page is named _pages + 1 because Finish counts it only once
    // it is done.
    std::ofstream index(std::filesystem::path(_folder) / "screens.txt", std::ios::app);
    index << PageName(_pages + 1) << " place " << place + 1 << ": " << _captions.back().text << "\n";
    for (const std::string& line : lines)
        index << "    " << line << "\n";
    if (static_cast<int>(_captions.size()) == COLUMNS * ROWS)
        Finish();
}

CContactSheet::~CContactSheet()
{
    // Only the held image is released here. Captions still waiting are lost unless Finish ran
    // before, and Finish does not place a held shot either.
    DropHeld();
}

void CContactSheet::Finish()
{
    if (_captions.empty())
        return;
    // The shots as one picture, the captions drawn under them, into a picture of the design area
    // (which the page's size is).
    auto* pictures = new Texture2D();
    pictures->initWithData(_page.data(), PAGE_WIDTH, PAGE_HEIGHT);
    pictures->autorelease();
    Node* page = Node::create();
    Sprite* sprite = Sprite::createWithTexture(pictures);
    sprite->setAnchorPoint(Vec2::ZERO);
    page->addChild(sprite);
    for (size_t place = 0; place < _captions.size(); ++place)
    {
        // One line, cut at the shot's width (screens.txt has it whole); captions are plain ASCII.
        std::string caption = _captions[place].text;
        auto* text = ui::Text::create(caption, "", CAPTION_SIZE);
        while (text->getContentSize().width > static_cast<float>(SHOT_WIDTH) && caption.size() > 1)
        {
            caption.pop_back();
            text->setString(caption);
        }
        text->setAnchorPoint(Vec2(0.0f, 1.0f));
        const int column = static_cast<int>(place) % COLUMNS;
        const int row = static_cast<int>(place) / COLUMNS;
        // The buffer counts rows from the top but nodes count from the bottom, hence the
        // subtraction: in row 1 the caption's top edge lies at 1080 - 270 - 4 - 211 - 2 = 593.
        text->setPosition(Vec2(static_cast<float>(column * CELL_WIDTH + GAP),
                               static_cast<float>(PAGE_HEIGHT - row * CELL_HEIGHT - GAP - SHOT_HEIGHT - 2)));
        text->setTextColor(_captions[place].faulty ? Color4B(255, 110, 90, 255) : Color4B(230, 230, 230, 255));
        page->addChild(text);
    }
    RenderTexture* target = RenderTexture::create(PAGE_WIDTH, PAGE_HEIGHT);
    if (target != nullptr)
    {
        target->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
        page->visit();
        target->end();
        if (Image* image = target->newImage(true))
        {
            image->saveToFile((std::filesystem::path(_folder) / (PageName(_pages + 1) + ".png")).string(), true);
            image->release();
        }
    }
    // Counted even when no picture could be made, so that later pages keep the names the index
    // gives them. Emptying the captions sends the next shot to place 0, and emptying the buffer
    // makes Place start a blank one.
    ++_pages;
    _captions.clear();
    _page.clear();
}

std::string ScreenCombination(const SGameSnapshot& snapshot, const std::vector<std::string>& sceneCharacters)
{
    // A set drops repeats and sorts, so neither the number of a screen's parts nor their order
    // changes the key: "Trade/List" and "Trade/Gold" both count as "Trade". The characters below
    // keep the order they are given in.
    std::set<std::string> screens;
    for (const std::string& widget : snapshot.shownWidgets)
        screens.insert(widget.substr(0, widget.find_first_of("/ ")));
    std::string combination = snapshot.encounterActive ? "fight " + snapshot.enemy : "at " + snapshot.location;
    for (const std::string& screen : screens)
        combination += "|" + screen;
    for (const std::string& character : sceneCharacters)
        combination += "|" + character;
    if (!snapshot.bubble.empty())
        combination += "|bubble " + snapshot.bubble;
    if (!snapshot.rolling.empty())
        combination += "|" + snapshot.rolling;
    return combination;
}
