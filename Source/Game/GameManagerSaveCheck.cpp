#include "Game/GameManager.h"

#include <cstdio>

#include "Base/Director.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Platform/FileUtils.h"
#include "SaveData/SaveDataManager.h"

// Start-up's look at a save before it is taken. The file has no check field, so a damaged one
// reads as some tree all the same; what the load would make of a tree without the story's state
// or the hero's place is a world that cannot be played (no story to follow, no fight to win).

namespace {

const char* const ProgressSaveName = "Progress";
const char* const ChapterSaveName = "LastChapter";
const float NoticeLineWidth = 900.0f;

// After the ending the story stands at 8.
const int LastChapter = 8;
// What the hero must have to be played: the pools of the alive rule, each more than empty. A new
// game sets exactly these; the other stats keep what the scripts gave them.
const char* const Pools[] = {"Fortitude", "Defense", "Willpower"};

const ISaveDataElement* Find(const CSaveData* chunk, const char* name)
{
    return chunk != nullptr ? chunk->FindElement(name) : nullptr;
}

const CSaveData* Chunk(const CSaveData* parent, const std::string& name)
{
    const ISaveDataElement* element = Find(parent, name.c_str());
    if (element == nullptr || element->GetType() != SAVE_DATA_TYPE_CHUNK)
        return nullptr;
    return static_cast<const CSaveDataElement<CSaveData*>*>(element)->GetValue();
}

// The int of that name; false when it is missing or of another type.
bool ReadInt(const CSaveData* chunk, const char* name, int& value)
{
    const ISaveDataElement* element = Find(chunk, name);
    if (element == nullptr || element->GetType() != SAVE_DATA_TYPE_INT)
        return false;
    value = static_cast<const CSaveDataElement<int>*>(element)->GetValue();
    return true;
}

// The story's flags are bools; an element of that name of another kind was written by no game.
std::string FindMistypedFlag(const CSaveData& plot)
{
    for (const ISaveDataElement* element = plot.GetNextElement(nullptr); element != nullptr;
         element = element->GetNext())
    {
        const std::string& name = element->GetName();
        const bool flag = name.rfind("Taught", 0) == 0 || name == "TutorialActive" ||
                          (name.size() > 6 && name.compare(name.size() - 6, 6, "Traded") == 0);
        if (flag && element->GetType() != SAVE_DATA_TYPE_BOOL)
            return "the story's flag " + name + " is not a truth value";
    }
    return std::string();
}

} // namespace

std::string CGameManager::FindSaveFault(const CSaveData& tree)
{
    // Every participant's branch is a chunk, when it is there at all.
    const CSaveDataInterface* const participants[] = {
        &_inventory, &_player, &_achievementsManager, &_questsManager, &_scriptedEventsManager, &_plot, &_statisticData,
    };
    for (const CSaveDataInterface* participant : participants)
    {
        const ISaveDataElement* element = tree.FindElement(participant->GetChunkName());
        if (element != nullptr && element->GetType() != SAVE_DATA_TYPE_CHUNK)
            return "\"" + participant->GetChunkName() + "\" is not a chunk";
    }
    // The game writes nothing else at the top; a bare name there is what a cut inside a chunk's
    // name leaves.
    for (const ISaveDataElement* element = tree.GetNextElement(nullptr); element != nullptr;
         element = element->GetNext())
    {
        if (element->GetType() != SAVE_DATA_TYPE_CHUNK)
            return "\"" + element->GetName() + "\" at its top is not a chunk";
    }

    const CSaveData* plot = Chunk(&tree, _plot.GetChunkName());
    const CSaveData* player = Chunk(&tree, _player.GetChunkName());
    if (plot == nullptr)
        return "it holds no story";
    if (player == nullptr)
        return "it holds no hero";

    int chapter = 0;
    int step = 0;
    int counter = 0;
    if (!ReadInt(plot, "Chapter", chapter) || !ReadInt(plot, "Step", step))
        return "the story has no chapter and step";
    if (chapter < 0 || chapter > LastChapter || step < 0 || step > CPlot::GetLastStep(chapter))
        return "the story stands at chapter " + std::to_string(chapter) + ", step " + std::to_string(step) +
               ", which the game does not have";
    if (Find(plot, "LocationCounter") != nullptr && (!ReadInt(plot, "LocationCounter", counter) || counter < 0))
        return "the story's location counter is not a count";
    const std::string flag = FindMistypedFlag(*plot);
    if (!flag.empty())
        return flag;

    // The tutorial is played on the ring of its own and the chapters never return to it, so a
    // chapter that disagrees with the ring is a damaged figure.
    int ring = 0;
    if (ReadInt(player, "CurrentRing", ring) && (ring == 0) != (chapter == 0))
        return "the story's chapter " + std::to_string(chapter) + " is not played on ring " + std::to_string(ring);

    for (const char* pool : Pools)
    {
        int base = 0;
        if (!ReadInt(Chunk(player, pool), "BaseValue", base) || base < 1)
            return std::string("the hero has no ") + pool;
    }

    // Where the hero last travelled: a location, place or merchant the game knows. Every save is
    // taken after the first journey.
    const CSaveData* locations = Chunk(player, "Locations");
    const ISaveDataElement* current = Find(locations, "CurrentLocation");
    if (current == nullptr)
        return "the hero stands nowhere";
    if (current->GetType() != SAVE_DATA_TYPE_STRING)
        return "the hero's place is not a name";
    const std::string& place = static_cast<const CSaveDataElement<std::string>*>(current)->GetValue();
    if (_locationsManager.Get(place) == nullptr && _placesManager.Get(place) == nullptr &&
        _merchantsManager.Get(place) == nullptr)
        return "the hero stands at \"" + place + "\", which the game does not have";

    // What the hero wears; the load drops unknown items from the pack, but not from his back.
    for (const char* slot : {"garb", "weapon", "accessory"})
    {
        const ISaveDataElement* worn = Find(player, slot);
        if (worn == nullptr)
            continue;
        if (worn->GetType() != SAVE_DATA_TYPE_STRING)
            return std::string("the hero's ") + slot + " is not a name";
        const std::string& item = static_cast<const CSaveDataElement<std::string>*>(worn)->GetValue();
        if (!item.empty() && _itemsManager.Get(item) == nullptr)
            return std::string("the hero's ") + slot + " \"" + item + "\" is no item of the game";
    }
    return std::string();
}

CGameManager::ESaveLoad CGameManager::ReadCheckedSave(const char* name, CSaveData& tree)
{
    CSaveDataManager* saves = CSaveDataManager::GetInstance();
    const std::string path = CSaveDataFile::GetFilePath(name);
    // A folder of the save's name can be neither read nor replaced: every save would fail.
    const bool folder = cocos2d::FileUtils::getInstance()->isDirectoryExist(path);
    bool whole = true;
    if (!folder && !saves->Read(name, tree, &whole))
        return SAVE_NONE;
    const std::string fault = folder ? "it is a folder"
                              : whole ? FindSaveFault(tree)
                                      : "a chunk of it never closes: it was cut short";
    if (fault.empty())
        return SAVE_TAKEN;
    tree.Clear();
    const std::string aside = saves->SetAside(name);
    std::printf("Save data: \"%s\" cannot be played (%s); %s.\n", path.c_str(),
                fault.c_str(),
                aside.empty() ? "it could not be moved aside and is left as it is"
                              : ("it is kept as \"" + aside + "\"").c_str());
    std::fflush(stdout);
    return SAVE_REFUSED;
}

bool CGameManager::LoadNewestSave()
{
    CSaveData progressTree;
    CSaveData chapterTree;
    const ESaveLoad progress = ReadCheckedSave(ProgressSaveName, progressTree);
    const ESaveLoad chapter = ReadCheckedSave(ChapterSaveName, chapterTree);
    // At step 0 of a chapter only its start is written, while "Progress" still holds the chapter
    // before until the first journey: the newer by the story's position is resumed. At the same
    // position "Progress" is the later save.
    const bool takeChapter =
        chapter == SAVE_TAKEN && (progress != SAVE_TAKEN || StoryPosition(chapterTree) > StoryPosition(progressTree));
    _progressLoaded = progress == SAVE_TAKEN || chapter == SAVE_TAKEN;
    if (_progressLoaded)
        CSaveDataManager::GetInstance()->Apply(takeChapter ? chapterTree : progressTree);
    // A damaged chapter's start behind a good progress is said on the console only: the player
    // resumes where he was, and a restart that needs it tells him then.
    return progress == SAVE_REFUSED || (chapter == SAVE_REFUSED && progress != SAVE_TAKEN);
}

void CGameManager::ShowBubbleNow(const std::string& text)
{
    CTextBubbleWidget* bubble = SceneWidget(&CMainScene::GetTextBubbleWidget);
    if (bubble == nullptr)
        return;
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Vec2 at(0.5f * visible.width, 0.17f * visible.height);
    bubble->Show(text, at, true, ARROW_NONE, at, ARROW_NONE, at, NoticeLineWidth);
}

std::pair<int, int> CGameManager::StoryPosition(const CSaveData& tree) const
{
    const CSaveData* plot = Chunk(&tree, _plot.GetChunkName());
    std::pair<int, int> position(-1, -1);
    ReadInt(plot, "Chapter", position.first);
    ReadInt(plot, "Step", position.second);
    return position;
}

CGameManager::ERestartFrom CGameManager::RestoreChapterCheckpoint()
{
    CSaveDataManager* saves = CSaveDataManager::GetInstance();
    CSaveData tree;
    if (ReadCheckedSave(ChapterSaveName, tree) == SAVE_TAKEN)
    {
        saves->Apply(tree);
        return RESTART_CHECKPOINT;
    }
    // The progress is the nearest to the chapter's start that is left; with none either, the
    // story stays where it stands (never an empty tree, which would leave a hero with nothing).
    const bool progress = ReadCheckedSave(ProgressSaveName, tree) == SAVE_TAKEN;
    if (progress)
        saves->Apply(tree);
    std::printf("Save data: the chapter's start cannot be restored; %s.\n",
                progress ? "the saved progress is resumed instead" : "the chapter starts again from where the story stands");
    std::fflush(stdout);
    QueueTextBubble(Text(progress ? "SAVE_CHAPTER_START_LOST_PROGRESS_RESTORED" : "SAVE_CHAPTER_START_LOST"));
    return progress ? RESTART_PROGRESS : RESTART_IN_PLACE;
}

void CGameManager::OnSaveFailed(const std::string& name, ESaveResult result)
{
    // Once per kind in a run and per file kind: each save after the first would say the same again.
    const bool settings = name == "config";
    if (!_toldSaveFailures.insert({settings, result}).second)
        return;
    const char* const progressKeys[] = {"SAVE_FAILED", "SAVE_FAILED_DISK_FULL", "SAVE_FAILED_NOT_ALLOWED",
                                        "SAVE_FAILED_NO_FOLDER", "SAVE_FAILED"};
    const char* const settingsKeys[] = {"SETTINGS_SAVE_FAILED", "SETTINGS_SAVE_FAILED_DISK_FULL",
                                        "SETTINGS_SAVE_FAILED_NOT_ALLOWED", "SETTINGS_SAVE_FAILED_NO_FOLDER",
                                        "SETTINGS_SAVE_FAILED"};
    const std::string text = Text((settings ? settingsKeys : progressKeys)[result]);
    // The settings are saved from the options and the bottom panel, which the game queue may be
    // waiting behind: they are told at once.
    if (settings)
        ShowBubbleNow(text);
    else
        QueueTextBubble(text);
}
