#include "Game/GameManager.h"

#include <cstdio>

#include "SaveData/SaveDataManager.h"

// Start-up's look at a save before it is taken. The file has no check field, so a damaged one
// reads as some tree all the same; what the load would make of a tree without the story's state
// or the hero's place is a world that cannot be played (no story to follow, no fight to win).

namespace {

// After the ending the story stands at 8; no chapter has more steps than this.
const int LastChapter = 8;
const int MostSteps = 99;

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
    if (chapter < 0 || chapter > LastChapter || step < 0 || step > MostSteps)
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

    // Where the hero last travelled, when he has travelled: a location, place or merchant the game knows.
    const CSaveData* locations = Chunk(player, "Locations");
    const ISaveDataElement* current = Find(locations, "CurrentLocation");
    if (current != nullptr)
    {
        if (current->GetType() != SAVE_DATA_TYPE_STRING)
            return "the hero's place is not a name";
        const std::string& place = static_cast<const CSaveDataElement<std::string>*>(current)->GetValue();
        if (_locationsManager.Get(place) == nullptr && _placesManager.Get(place) == nullptr &&
            _merchantsManager.Get(place) == nullptr)
            return "the hero stands at \"" + place + "\", which the game does not have";
    }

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

CGameManager::ESaveLoad CGameManager::LoadCheckedSave(const char* name)
{
    CSaveDataManager* saves = CSaveDataManager::GetInstance();
    CSaveData tree;
    if (!saves->Read(name, tree))
        return SAVE_NONE;
    const std::string fault = FindSaveFault(tree);
    if (fault.empty())
    {
        saves->Apply(tree);
        return SAVE_TAKEN;
    }
    const std::string aside = saves->SetAside(name);
    std::printf("Save data: \"%s\" cannot be played (%s); %s.\n", CSaveDataFile::GetFilePath(name).c_str(),
                fault.c_str(),
                aside.empty() ? "it could not be moved aside and is left as it is"
                              : ("it is kept as \"" + aside + "\"").c_str());
    std::fflush(stdout);
    return SAVE_REFUSED;
}

void CGameManager::OnSaveFailed(ESaveResult result)
{
    // Once per kind in a run: each save after the first would say the same again.
    if (!_toldSaveFailures.insert(result).second)
        return;
    const char* key = "SAVE_FAILED";
    switch (result)
    {
    case SAVE_FAILED_DISK_FULL: key = "SAVE_FAILED_DISK_FULL"; break;
    case SAVE_FAILED_NOT_ALLOWED: key = "SAVE_FAILED_NOT_ALLOWED"; break;
    case SAVE_FAILED_NO_FOLDER: key = "SAVE_FAILED_NO_FOLDER"; break;
    default: break;
    }
    QueueTextBubble(Text(key));
}
