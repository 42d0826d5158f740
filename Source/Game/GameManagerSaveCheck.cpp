#include "Game/GameManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "GUI/MainScene.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Localization/LocalizationSystem.h"
#include "SaveData/SaveDataManager.h"

// The one policy for which save is taken and when a file is set aside. The file has no check
// field, so a damaged one reads as some tree all the same: the reader says what no game writes
// (a strange file, a cut, a name given twice), the save manager what no game leaves at the top
// or leaves out, and each participant what its own load could not resolve. A save with any of
// these is never taken, and never lost: it is moved aside under a name of its own and told.

namespace {

const char* const ProgressSaveName = "Progress";
const char* const ChapterSaveName = "LastChapter";
// Wide enough that a notice with a file's path stays below the main menu's buttons.
const float NoticeLineWidth = 1500.0f;

} // namespace

std::string CGameManager::FindSaveFault(const CSaveData& tree) const
{
    return CSaveDataManager::GetInstance()->FindFault(tree);
}

CGameManager::ESaveLoad CGameManager::ReadCheckedSave(const char* name, CSaveData& tree, std::vector<std::string>& kept)
{
    CSaveDataManager* saves = CSaveDataManager::GetInstance();
    const std::string path = CSaveDataFile::GetFilePath(name);
    std::string fault;
    const bool read = saves->Read(name, tree, &fault);
    if (!read && fault.empty())
        return SAVE_NONE;
    if (fault.empty())
        fault = FindSaveFault(tree);
    if (fault.empty())
        return SAVE_TAKEN;
    tree.Clear();
    const std::string aside = saves->SetAside(name);
    std::printf("Save data: \"%s\" cannot be played (%s); %s.\n", path.c_str(), fault.c_str(),
                aside.empty() ? "it could not be moved aside and is left as it is"
                              : ("it is kept as \"" + aside + "\"").c_str());
    std::fflush(stdout);
    kept.push_back(aside.empty() ? std::string() : aside);
    return SAVE_REFUSED;
}

std::string CGameManager::KeptText(const std::vector<std::string>& kept)
{
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    // The home folder as the player writes it, so that the path fits the bubble.
    const char* home = std::getenv("HOME");
    const auto shown = [home](const std::string& path) {
        const std::size_t length = home != nullptr ? std::strlen(home) : 0;
        return length > 1 && path.compare(0, length, home) == 0 && path.size() > length && path[length] == '/'
                   ? "~" + path.substr(length)
                   : path;
    };
    // Both saves live in one folder: it is named once.
    const std::size_t slash = kept.size() == 2 ? kept[0].find_last_of("/\\") : std::string::npos;
    if (slash != std::string::npos && !kept[1].empty() && kept[1].compare(0, slash + 1, kept[0], 0, slash + 1) == 0)
        return " " + texts->Get("SAVE_KEPT_BOTH", shown(kept[0].substr(0, slash + 1)), kept[0].substr(slash + 1),
                                kept[1].substr(slash + 1));
    std::string text;
    for (const std::string& aside : kept)
    {
        text += " ";
        text += aside.empty() ? texts->Get("SAVE_NOT_MOVED") : texts->Get("SAVE_KEPT_AS", shown(aside));
    }
    return text;
}

std::string CGameManager::LoadNewestSave()
{
    CSaveData progressTree;
    CSaveData chapterTree;
    std::vector<std::string> kept;
    // A save is held to the fields the loads read: before the first load, a new game's (what a
    // start without a save plays anyway) tells them. In play they are known: a restart never
    // loads over the game before it has read its checkpoint.
    CSaveDataManager* saves = CSaveDataManager::GetInstance();
    if (!saves->KnowsEveryField())
        saves->Apply(CSaveData());
    const ESaveLoad progress = ReadCheckedSave(ProgressSaveName, progressTree, kept);
    const ESaveLoad chapter = ReadCheckedSave(ChapterSaveName, chapterTree, kept);
    // At step 0 of a chapter only its start is written, while "Progress" still holds the chapter
    // before until the first journey: the newer by the story's position is resumed. At the same
    // position "Progress" is the later save.
    const bool takeChapter =
        chapter == SAVE_TAKEN && (progress != SAVE_TAKEN || StoryPosition(chapterTree) > StoryPosition(progressTree));
    _progressLoaded = progress == SAVE_TAKEN || chapter == SAVE_TAKEN;
    if (_progressLoaded)
        saves->Apply(std::move(takeChapter ? chapterTree : progressTree));
    // What the player is told names only the saves that were there.
    const char* key = nullptr;
    if (progress == SAVE_REFUSED)
        key = chapter == SAVE_TAKEN     ? "SAVE_UNREADABLE_CHAPTER_RESTORED"
              : chapter == SAVE_REFUSED ? "SAVE_UNREADABLE_NEW_GAME"
                                        : "SAVE_UNREADABLE_NO_CHAPTER_NEW_GAME";
    else if (chapter == SAVE_REFUSED)
        key = progress == SAVE_TAKEN ? "SAVE_CHAPTER_START_UNREADABLE_PROGRESS_RESUMED"
                                     : "SAVE_CHAPTER_START_UNREADABLE_NEW_GAME";
    return key == nullptr ? std::string() : Text(key) + KeptText(kept);
}

void CGameManager::ShowBubbleNow(const std::string& text)
{
    CTextBubbleWidget* bubble = SceneWidget(&CMainScene::GetTextBubbleWidget);
    if (bubble == nullptr)
        return;
    cocos2d::Vec2 at = GetDefaultScreenPosition();
    float lineWidth = NoticeLineWidth;
    if (_mainScene != nullptr)
        _mainScene->BubblePlaceFor(EOverlay::NOTICE, at, lineWidth);
    bubble->Show(text, at, true, ARROW_NONE, at, ARROW_NONE, at, lineWidth);
}

std::pair<int, int> CGameManager::StoryPosition(const CSaveData& tree) const
{
    const ISaveDataElement* element = tree.FindElement(_plot.GetChunkName());
    std::pair<int, int> position(-1, -1);
    if (element != nullptr && element->GetType() == SAVE_DATA_TYPE_CHUNK)
        CPlot::ReadPosition(static_cast<const CSaveDataElement<CSaveData*>*>(element)->GetValue(), position.first,
                            position.second);
    return position;
}

CGameManager::ERestartFrom CGameManager::RestoreChapterCheckpoint()
{
    CSaveDataManager* saves = CSaveDataManager::GetInstance();
    CSaveData tree;
    std::vector<std::string> kept;
    const ESaveLoad checkpoint = ReadCheckedSave(ChapterSaveName, tree, kept);
    if (checkpoint == SAVE_TAKEN)
    {
        saves->Apply(std::move(tree));
        return RESTART_CHECKPOINT;
    }
    // The progress is the nearest to the chapter's start that is left; with none either, the
    // story stays where it stands (never an empty tree, which would leave a hero with nothing).
    const ESaveLoad saved = ReadCheckedSave(ProgressSaveName, tree, kept);
    const bool progress = saved == SAVE_TAKEN;
    if (progress)
        saves->Apply(std::move(tree));
    std::printf("Save data: the chapter's start cannot be restored; %s.\n",
                progress ? "the saved progress is resumed instead" : "the chapter starts again from where the story stands");
    std::fflush(stdout);
    // What is told names only the saves that were there: one never written is not unreadable.
    const bool missing = checkpoint == SAVE_NONE;
    const char* key = nullptr;
    switch (saved)
    {
    case SAVE_TAKEN:
        key = missing ? "SAVE_NO_CHAPTER_START_PROGRESS_RESTORED" : "SAVE_CHAPTER_START_LOST_PROGRESS_RESTORED";
        break;
    case SAVE_REFUSED:
        key = missing ? "SAVE_NO_CHAPTER_START_PROGRESS_LOST" : "SAVE_CHAPTER_START_LOST";
        break;
    case SAVE_NONE:
        key = missing ? "SAVE_NO_CHAPTER_START" : "SAVE_CHAPTER_START_LOST_NO_PROGRESS";
        break;
    }
    QueueTextBubble(Text(key) + KeptText(kept));
    return progress ? RESTART_PROGRESS : RESTART_IN_PLACE;
}

const char* CGameManager::SaveFailureKey(bool settings, ESaveResult result)
{
    switch (result)
    {
    case SAVE_FAILED_DISK_FULL:
        return settings ? "SETTINGS_SAVE_FAILED_DISK_FULL" : "SAVE_FAILED_DISK_FULL";
    case SAVE_FAILED_NOT_ALLOWED:
        return settings ? "SETTINGS_SAVE_FAILED_NOT_ALLOWED" : "SAVE_FAILED_NOT_ALLOWED";
    case SAVE_FAILED_NO_FOLDER:
        return settings ? "SETTINGS_SAVE_FAILED_NO_FOLDER" : "SAVE_FAILED_NO_FOLDER";
    case SAVE_WRITTEN:
    case SAVE_FAILED_OTHER:
        break;
    }
    return settings ? "SETTINGS_SAVE_FAILED" : "SAVE_FAILED";
}

void CGameManager::OnSaveFailed(const std::string& name, ESaveResult result)
{
    // Once per kind in a run and per file kind: each save after the first would say the same again.
    const bool settings = name == "config";
    if (!_toldSaveFailures.insert({settings, result}).second)
        return;
    const std::string text = Text(SaveFailureKey(settings, result));
    // The settings are saved from the options and the bottom panel, which the game queue may be
    // waiting behind: they are told at once.
    if (settings)
        ShowBubbleNow(text);
    else
        QueueTextBubble(text);
}
