#pragma once

// A save participant: an object that owns one chunk of the game tree, found by its chunk name
// under its parent participant's chunk (or under the root at top level). It writes its values as
// they change (SaveValue), reads them back (LoadValue), and re-reads everything after a load
// (LoadData). No chunk pointer is kept between calls: every load replaces the whole tree.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SaveData/SaveData.h"

class CSaveDataInterface
{
public:
    CSaveDataInterface();
    explicit CSaveDataInterface(const std::string& chunkName);

    // The load cascade: OnLoadData, GeneratedOnLoadData, then every child, with the loading
    // flag set so that setters called by the hooks do not write back what they read.
    virtual void LoadData();
    // Called by the save manager on a top-level participant right after its LoadData.
    virtual void OnLoadDataFinished() {}
    virtual const std::string& GetChunkName() const;
    virtual void OnRegisterSaveDataInterface();
    // Lets the generated binding register generated child participants.
    virtual void GeneratedOnRegisterSaveDataInterface() {}
    virtual void OnLoadData() {}
    virtual void LoadChildsData();
    virtual void GeneratedOnLoadData() {}
    // What this participant's load could not resolve in a save's tree, said in the file's terms
    // for a console line ("the pack holds \"X\", which is no item of the game"); empty when
    // it can all be played. `chunk` is the participant's branch of `tree`; the whole tree is
    // given for what one branch means only with another (the ring a chapter is played on).
    // The save manager asks every top-level participant before a save is taken.
    virtual std::string FindLoadFault(const CSaveData& chunk, const CSaveData& tree) const
    {
        (void)chunk;
        (void)tree;
        return std::string();
    }

    // What of `chunk` (this participant's branch of `tree`, at `path` in it) the game would not play
    // as written: an element that is neither a field its load reads (of the kind it reads) nor a
    // child's branch, then what each child finds in its branch, then FindLoadFault. Said in the
    // file's terms; empty when it can all be played. The fields are those the last load read, so
    // a participant that never loaded takes no element but its children's branches.
    std::string FindChunkFault(const CSaveData& chunk, const CSaveData& tree, const std::string& path) const;
    // Whether its load has run, so that it knows the fields it reads.
    bool KnowsItsFields() const { return _fieldsKnown; }

    void SetChunkName(const std::string& chunkName) { _chunkName = chunkName; }
    bool IsRegistered() const { return _registered; }
    // True while this participant or any ancestor is loading.
    bool IsLoadingData() const;

    // Top-level registration with the save manager; only the first registration counts.
    void RegisterSaveDataInterface();
    // Registration as a child of `parent` (which need not be registered yet); only the first counts.
    void RegisterSaveDataInterface(CSaveDataInterface* parent);

    // This participant's chunk, created on first use and looked up from the root on every call.
    CSaveData* GetDataChunk();
    // A sub-chunk of this participant's chunk.
    CSaveData* GetDataChunk(const std::string& name);

    // What a field's value must be for the load to play it: why it cannot (the words after the
    // field's path, "is 99, which no game has"), empty when it can. `chunk` is the field's chunk.
    template <typename T>
    using FieldRule = std::function<std::string(const T& value, const CSaveData& chunk)>;

    // The rule of a counter, which only ever grows from 0.
    static std::string FindCountFault(const int& count, const CSaveData&)
    {
        return count < 0 ? std::string("counts below 0") : std::string();
    }

    // As LoadValue below, and the save check holds the element to `rule`; a `required` field must
    // be there. The one statement of what the load takes, so the check cannot read it otherwise.
    template <typename T>
    void LoadValue(const std::string& name, T& value, FieldRule<T> rule, bool required = false)
    {
        NoteRule<T>(name, std::move(rule), required);
        LoadValue(name, value);
    }

    // Reads the element of that name when it has T's type; otherwise `value` keeps its value.
    template <typename T>
    void LoadValue(const std::string& name, T& value)
    {
        if (!_registered)
        {
            return;
        }
        NoteField(name, SSaveDataTypeOf<T>::code);
        ReadField(GetDataChunk(), name, value);
    }

    // How every load takes a field from its chunk: the element of that name when it has T's type
    // (true); otherwise `value` keeps its value. A check that needs another participant's field
    // reads it so.
    template <typename T>
    static bool ReadField(const CSaveData* chunk, const std::string& name, T& value)
    {
        const ISaveDataElement* element = chunk != nullptr ? chunk->FindElement(name) : nullptr;
        if (element == nullptr || element->GetType() != SSaveDataTypeOf<T>::code)
            return false;
        value = static_cast<const CSaveDataElement<T>*>(element)->GetValue();
        return true;
    }

    // Find-or-create of a typed value; dropped while unregistered or loading.
    template <typename T>
    void SaveValue(const std::string& name, const T& value)
    {
        if (!_registered || IsLoadingData())
        {
            return;
        }
        GetDataChunk()->SetValue(name, value);
    }
    void SaveValue(const std::string& name, const char* value) { SaveValue(name, std::string(value)); }

protected:
    // Participants are members of game objects and never destroyed through this base; a top-level
    // one leaves the save manager's list.
    ~CSaveDataInterface();

    // Tells that the load reads the element of that name and kind, whether the chunk holds it or
    // not (LoadValue does so itself); a save's check takes only such fields.
    void NoteField(const std::string& name, int32_t kind) { _fields[name].kind = kind; }
    // Tells the field's kind and the rule its load holds it to (see LoadValue with a rule), for a
    // field the load reads through a function of its own.
    template <typename T>
    void NoteRule(const std::string& name, FieldRule<T> rule, bool required = false)
    {
        SField& field = _fields[name];
        field.kind = SSaveDataTypeOf<T>::code;
        field.required = required;
        field.rule = [rule = std::move(rule)](const ISaveDataElement& element, const CSaveData& chunk) {
            return rule(static_cast<const CSaveDataElement<T>&>(element).GetValue(), chunk);
        };
    }
    // The first element of `chunk` that `read` (an element in, why the load cannot take it out,
    // empty when it can) does not take; empty when it takes them all.
    template <typename TRead>
    static std::string FindFirstFault(const CSaveData& chunk, TRead read)
    {
        for (const ISaveDataElement* element = chunk.GetNextElement(nullptr); element != nullptr;
             element = element->GetNext())
        {
            std::string fault = read(element);
            if (!fault.empty())
                return fault;
        }
        return std::string();
    }
    // A list named after the game's objects (the pack, a skill collection) reads whatever names
    // its chunk holds: its FindLoadFault checks each, and no list of fields applies.
    virtual bool ReadsEveryName() const { return false; }

    std::string _chunkName;
    bool _loadingData;
    bool _registered;
    CSaveDataInterface* _parent;
    std::vector<CSaveDataInterface*> _children;

private:
    struct SField
    {
        int32_t kind = 0;
        std::function<std::string(const ISaveDataElement&, const CSaveData&)> rule;
        bool required = false;
    };
    // The fields the last load read, by name, with their kinds and rules.
    std::map<std::string, SField> _fields;
    bool _fieldsKnown = false;
};
