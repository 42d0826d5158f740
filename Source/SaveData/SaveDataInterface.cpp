/*
 * Ties each participant to its branch of the save tree and drives both loading and checking.
 * Registration puts a participant either in the save manager's list or in a parent's child list,
 * and that link decides how its chunk is looked up. LoadData runs the hooks, which record in
 * _fields what they read. FindChunkFault later holds a candidate tree against that record, so a
 * load has to run before the check can recognise any field.
 */
#include "SaveData/SaveDataInterface.h"

#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataManager.h"

CSaveDataInterface::CSaveDataInterface() : _loadingData(false), _registered(false), _parent(nullptr)
{
}

CSaveDataInterface::CSaveDataInterface(const std::string& chunkName)
    : _chunkName(chunkName), _loadingData(false), _registered(false), _parent(nullptr)
{
}

CSaveDataInterface::~CSaveDataInterface()
{
    if (_registered && _parent == nullptr)
        CSaveDataManager::GetInstance()->UnregisterSaveDataInterface(this);
}

void CSaveDataInterface::LoadData()
{
    if (!_registered)
    {
        return;
    }
    _loadingData = true;
    // The hooks refill this through NoteField and NoteRule, so a field they no longer read stops
    // being accepted by the check.
    _fields.clear();
    OnLoadData();
    GeneratedOnLoadData();
    _fieldsKnown = true;
    LoadChildsData();
    _loadingData = false;
}

namespace
{
const char* KindText(int32_t kind)
{
    switch (kind)
    {
    case SAVE_DATA_TYPE_BOOL:
        return "a truth value";
    case SAVE_DATA_TYPE_INT:
        return "a number";
    case SAVE_DATA_TYPE_STRING:
        return "a text";
    case SAVE_DATA_TYPE_CHUNK:
        return "a chunk";
    case SAVE_DATA_TYPE_SIMPLE:
        return "a bare name";
    default:
        return "a value of its kind";
    }
}
} // namespace

std::string CSaveDataInterface::FindChunkFault(const CSaveData& chunk, const CSaveData& tree,
                                               const std::string& path) const
{
    for (const ISaveDataElement* element = chunk.GetNextElement(nullptr); element != nullptr;
         element = element->GetNext())
    {
        const std::string& name = element->GetName();
        const CSaveDataInterface* child = nullptr;
        // The first child with a matching name wins; later ones of the same name are passed over.
        for (const CSaveDataInterface* candidate : _children)
            child = child == nullptr && candidate->GetChunkName() == name ? candidate : child;
        if (child != nullptr)
        {
            if (element->GetType() != SAVE_DATA_TYPE_CHUNK)
                return CSaveDataFile::Quote(path + "/" + name) + " is not a chunk";
            const std::string fault = child->FindChunkFault(
                *static_cast<const CSaveDataElement<CSaveData*>*>(element)->GetValue(), tree, path + "/" + name);
            if (!fault.empty())
                return fault;
            continue;
        }
        // Placed after the child lookup, so children's branches are still checked in a participant
        // that takes every name.
        if (ReadsEveryName())
            continue;
        const auto field = _fields.find(name);
        if (field == _fields.end())
            return CSaveDataFile::Quote(path) + " holds " + CSaveDataFile::Quote(name) + ", which the game does not have";
        // Must come before the rule: NoteRule's wrapper casts the element to the field's type
        // without testing it. A field read as int but stored as text stops here with "is not a
        // number".
        if (field->second.kind != element->GetType())
            return CSaveDataFile::Quote(path + "/" + name) + " is not " + KindText(field->second.kind);
        const std::string fault = field->second.rule ? field->second.rule(*element, chunk) : std::string();
        if (!fault.empty())
            return CSaveDataFile::Quote(path + "/" + name) + " " + fault;
    }
    for (const auto& field : _fields)
        if (field.second.required && chunk.FindElement(field.first) == nullptr)
            return CSaveDataFile::Quote(path) + " holds no " + CSaveDataFile::Quote(field.first);
    // The first loop visits only elements that are present, so a child's absent branch is caught
    // here, when that child has a required field.
    for (const CSaveDataInterface* child : _children)
        for (const auto& field : child->_fields)
            if (field.second.required && chunk.FindElement(child->GetChunkName()) == nullptr)
                return CSaveDataFile::Quote(path) + " holds no " + CSaveDataFile::Quote(child->GetChunkName());
    return FindLoadFault(chunk, tree);
}

const std::string& CSaveDataInterface::GetChunkName() const
{
    return _chunkName;
}

void CSaveDataInterface::OnRegisterSaveDataInterface()
{
    GeneratedOnRegisterSaveDataInterface();
}

void CSaveDataInterface::LoadChildsData()
{
    for (CSaveDataInterface* child : _children)
    {
        child->LoadData();
    }
}

bool CSaveDataInterface::IsLoadingData() const
{
    // A parent's hook may call a setter on a child whose own flag is still clear; the walk up
    // makes SaveValue drop that write too.
    for (const CSaveDataInterface* participant = this; participant != nullptr; participant = participant->_parent)
    {
        if (participant->_loadingData)
        {
            return true;
        }
    }
    return false;
}

void CSaveDataInterface::RegisterSaveDataInterface()
{
    if (_registered)
    {
        return;
    }
    CSaveDataManager::GetInstance()->RegisterSaveDataInterface(this);
    // Set before the hook runs, because LoadValue and SaveValue do nothing while it is false.
    _registered = true;
    OnRegisterSaveDataInterface();
}

void CSaveDataInterface::RegisterSaveDataInterface(CSaveDataInterface* parent)
{
    // A null parent leaves the participant unregistered, so a later call can still succeed.
    if (_registered || parent == nullptr)
    {
        return;
    }
    _parent = parent;
    parent->_children.push_back(this);
    _registered = true;
    OnRegisterSaveDataInterface();
}

CSaveData* CSaveDataInterface::GetDataChunk()
{
    if (_parent != nullptr)
    {
        // Recurses up to the top-level participant, then descends one chunk per level: "Locations"
        // under "Player" gets "Player" from the manager, then "Locations" from that chunk.
        return _parent->GetDataChunk()->GetChunk(GetChunkName());
    }
    return CSaveDataManager::GetInstance()->GetSaveData(GetChunkName());
}

CSaveData* CSaveDataInterface::GetDataChunk(const std::string& name)
{
    return GetDataChunk()->GetChunk(name);
}
