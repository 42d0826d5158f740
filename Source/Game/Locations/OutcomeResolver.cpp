/*
 * Walks a location's "Outcome" value in the Lua state down to one outcome text, choosing at random
 * where the script offers alternatives. Strings end the walk, functions are called and their
 * result walked, and a table is a sequence, a plain list or a weighted list. A sequence gives one
 * entry per call: its path is kept in a linked list, and the next call follows that path to the
 * following entry. The steps hand values over on top of the Lua stack, so whatever is pushed must
 * also be popped. Init must supply the Lua state first.
 */
#include "Game/Locations/OutcomeResolver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Game/Locations/Location.h"
#include "Game/Locations/WeightedDraw.h"
#include "Game/ScriptedEventsManager.h"
#include "Scripting/LuaVM.h"

namespace
{
const char* const OutcomeField = "Outcome";
const char* const SequenceKey = "sequence";
const char* const ChanceKey = "chance";
const char* const EventKey = "event";
const char* const FunctionKey = "FUNC";
const char* const EntryKeys[] = {"values", SequenceKey, EventKey};

// Room for what one level of the walk pushes (table, key, value, a field, a call's arguments);
// nested outcome values recurse, so each level asks for its own.
const int StackPerLevel = 8;
} // namespace

COutcomeResolver::~COutcomeResolver()
{
    Reset();
}

void COutcomeResolver::Init(CLuaVM* vm, CScriptedEventsManager* scriptedEvents)
{
    _vm = vm;
    _scriptedEvents = scriptedEvents;
}

// Returns true once no sequence is pending, false when the caller should call again for more. The
// text is written only when a string is reached, so a call that finds nothing leaves it as it was.
bool COutcomeResolver::ReadOutcome(CLocation* location, std::string& text)
{
    if (!_vm || !location)
        return !IsSequenceActive();
    // A sequence left pending by another location (the visit was cut short by a load, a restart or
    // a forced travel) would read that location's tree while this one is visited: drop it.
    if (IsSequenceActive() && !SequenceBelongsTo(*location))
        Reset();

    _currentLocation = location;
    if (SOutcomeSequence* sequence = PeekSequence())
    {
        SetPath(sequence->Path);
        // Moved on before the entry is read: if that entry starts a sequence of its own, the inner
        // one is served first and this one then resumes at the entry after it.
        ++sequence->Index;
        const unsigned int index = static_cast<unsigned int>(sequence->Index);
        if (index < sequence->Length)
        {
            AppendPath(index);
            std::printf("Path: %s\n", _path.c_str());
            const int pushed = GetFieldFromPath(_path);
            if (pushed > 0)
                ReadOutcome(text);
            _vm->Pop(pushed);
        }
        else
        {
            // The call that runs past the end only removes the sequence and gives no text. With a
            // Length of 2, this happens when Index goes from 1 to 2; an outer sequence, if there
            // is one, continues on the next call.
            PopSequence();
        }
    }
    else
    {
        const int pushed = location->LuaGetField(OutcomeField);
        StartPath(location->GetName());
        ReadOutcome(text);
        _vm->Pop(pushed);
    }
    _currentLocation = nullptr;
    return !IsSequenceActive();
}

void COutcomeResolver::Reset()
{
    while (_sequences)
        PopSequence();
}

// Adds at the tail, so the innermost sequence is the last node, the one that PeekSequence and
// PopSequence work on. The list owns its nodes, and PopSequence deletes them.
void COutcomeResolver::PushSequence(const std::string& path, unsigned int length)
{
    auto* sequence = new SOutcomeSequence();
    sequence->Path = path;
    sequence->Length = length;
    // Walking the links instead of the nodes lets an empty list and a filled one end in the same
    // assignment.
    SOutcomeSequence** link = &_sequences;
    while (*link)
        link = &(*link)->Next;
    *link = sequence;
    std::printf("Path: %s\n", path.c_str());
}

SOutcomeSequence* COutcomeResolver::PeekSequence() const
{
    SOutcomeSequence* sequence = _sequences;
    while (sequence && sequence->Next)
        sequence = sequence->Next;
    return sequence;
}

void COutcomeResolver::PopSequence()
{
    SOutcomeSequence** link = &_sequences;
    if (!*link)
        return;
    while ((*link)->Next)
        link = &(*link)->Next;
    delete *link;
    *link = nullptr;
}

void COutcomeResolver::StartPath(const std::string& name)
{
    _path = name + "." + OutcomeField;
}

void COutcomeResolver::AppendPath(const std::string& key)
{
    _path += ".";
    _path += key;
}

void COutcomeResolver::AppendPath(unsigned int position)
{
    char text[16];
    std::snprintf(text, sizeof(text), "[%u]", position);
    _path += text;
}

// Leaves every step on the stack and returns how many there are, for the caller to pop.
// "Cave.Outcome.sequence[1]" pushes the global Cave, its Outcome, its sequence and the second
// entry, so it returns 4. A name is read only when a '.' or '[' follows it, so the path has to end
// in an index, as the one ReadOutcome builds does.
int COutcomeResolver::GetFieldFromPath(const std::string& path)
{
    if (!_vm)
        return 0;
    lua_State* state = _vm->GetState();
    int pushed = 0;
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i)
    {
        const char c = path[i];
        if (c == '.' || c == '[')
        {
            // Between "]" and a following "." there is no name, so nothing is pushed for it.
            if (i > start)
            {
                const std::string segment = path.substr(start, i - start);
                if (pushed == 0)
                    _vm->GetGlobal(segment);
                else
                    _vm->GetField(segment);
                ++pushed;
            }
            start = i + 1;
        }
        else if (c == ']')
        {
            // Path positions count from 0 and Lua lists from 1, hence the + 1 below.
            const long position = std::strtol(path.substr(start, i - start).c_str(), nullptr, 10);
            // Only a table is indexed: anything else reads as nil instead of raising an error
            // outside a protected call.
            if (pushed > 0 && lua_type(state, -1) == LUA_TTABLE)
                lua_geti(state, -1, static_cast<lua_Integer>(position) + 1);
            else
                _vm->PushNil();
            ++pushed;
            start = i + 1;
        }
    }
    return pushed;
}

// Reads the value on top of the stack and leaves it there. For tables the order of the tests
// matters: a "sequence" key is looked for first, since a table holding just that key would
// otherwise pass as a plain list.
void COutcomeResolver::ReadOutcome(std::string& text)
{
    if (!lua_checkstack(_vm->GetState(), StackPerLevel))
        return;
    switch (_vm->GetType(-1))
    {
    case LUA_TSTRING:
        _vm->GetValue(text, -1);
        break;
    case LUA_TFUNCTION:
        ReadOutcomeFunction(text);
        break;
    case LUA_TTABLE:
    {
        unsigned int count = 0;
        if (TableContainsKey(SequenceKey))
        {
            AppendPath(SequenceKey);
            _vm->GetField(SequenceKey);
            StartSequence(text);
            _vm->Pop(1);
        }
        else if (IsTableSimpleArray(count))
        {
            ReadUniformPick(count, text);
        }
        else
        {
            ReadOutcomeTable(text);
        }
        break;
    }
    default:
        // nil, numbers and bools yield nothing.
        break;
    }
}

void COutcomeResolver::ReadOutcomeFunction(std::string& text)
{
    AppendPath(FunctionKey);
    // The call uses up the function it runs, so a copy is called and the original stays for
    // whoever pushed it.
    _vm->PushStackValue(-1);
    if (_currentLocation)
        _currentLocation->LuaGet();
    else
        _vm->PushNil();
    // A failed call leaves a nil result, which yields nothing.
    _vm->Call(1, 1);
    ReadOutcome(text);
    _vm->Pop(1);
}

void COutcomeResolver::ReadOutcomeTable(std::string& text)
{
    const std::vector<float> weights = ReadProbabilities();
    if (weights.empty())
        return;
    const float total = WeightedDraw::Total(weights);
    std::printf("Total: %f\n", static_cast<double>(total));
    const int modulus = WeightedDraw::Modulus(total);
    // Weights too small to spread a draw over take the last entry, as a walk past the end does,
    // instead of dividing by zero.
    size_t position = weights.size() - 1;
    if (modulus > 0)
    {
        const int r = rand() % modulus;
        std::printf("Random number: %d\n", r);
        // The draw is in hundredths of a weight unit: an r of 250 walks the weights with 2.5.
        position = WeightedDraw::Walk(weights, static_cast<float>(r) / 100.0f, WeightedDraw::ENonPositive::Skip);
    }
    AppendPath(static_cast<unsigned int>(position));
    ReadOutcomeFromIndexEx(static_cast<unsigned int>(position), text);
}

void COutcomeResolver::ReadOutcomeFromIndex(unsigned int position, std::string& text)
{
    if (!PushValueAt(position))
        return;
    ReadOutcome(text);
    _vm->Pop(1);
}

// Reads an entry of a weighted list, whose outcome sits under one of the EntryKeys. An entry that
// is no table, or has none of these keys, gives no text.
void COutcomeResolver::ReadOutcomeFromIndexEx(unsigned int position, std::string& text)
{
    if (!PushValueAt(position))
        return;
    const char* key = _vm->GetType(-1) == LUA_TTABLE ? TableContainsSpecialKey() : nullptr;
    if (key)
    {
        AppendPath(key);
        _vm->GetField(key);
        if (std::strcmp(key, SequenceKey) == 0)
            StartSequence(text);
        else
            ReadOutcome(text);
        _vm->Pop(1);
    }
    _vm->Pop(1);
}

void COutcomeResolver::ReadUniformPick(unsigned int count, std::string& text)
{
    // An empty list has nothing to pick from and draws no number.
    if (count == 0)
        return;
    // For 3 values a rand() of 7 gives position 1, the second value met.
    const unsigned int position = static_cast<unsigned int>(rand()) % count;
    AppendPath(position);
    ReadOutcomeFromIndex(position, text);
}

// Expects the list on top of the stack; an empty one, or one with "chance" entries, starts
// nothing.
void COutcomeResolver::StartSequence(std::string& text)
{
    unsigned int count = 0;
    if (_vm->GetType(-1) != LUA_TTABLE || !IsTableSimpleArray(count) || count == 0)
        return;
    // Stored before "[0]" is appended, so that later calls can add their own index to the bare
    // list path. It also comes before the first entry is read, which keeps a sequence started
    // inside that entry behind this one in the list.
    PushSequence(_path, count);
    AppendPath(0u);
    ReadOutcomeFromIndex(0, text);
}

std::vector<float> COutcomeResolver::ReadProbabilities()
{
    std::vector<float> weights;
    lua_State* state = _vm->GetState();
    // The index is made absolute because -1 would mean another value as soon as a key is pushed.
    const int table = lua_absindex(state, -1);
    _vm->PushNil();
    while (_vm->Next(table) != 0)
    {
        float weight = 0.0f;
        if (_vm->GetType(-1) == LUA_TTABLE)
        {
            bool available = true;
            _vm->GetField(EventKey);
            if (_vm->GetType(-1) == LUA_TSTRING)
            {
                std::string event;
                _vm->GetValue(event, -1);
                available = IsScriptedEventAvailable(event);
            }
            _vm->Pop(1);
            if (available)
            {
                _vm->GetField(ChanceKey);
                _vm->GetValue(weight, -1);
                _vm->Pop(1);
            }
        }
        // Added for every entry, with 0 for a non-table or an unavailable event. Leaving one out
        // would shift the positions that PushValueAt later counts in the same traversal order.
        weights.push_back(weight);
        _vm->Pop(1);
    }
    return weights;
}

bool COutcomeResolver::TableContainsKey(const char* key)
{
    lua_State* state = _vm->GetState();
    const int table = lua_absindex(state, -1);
    _vm->PushNil();
    while (_vm->Next(table) != 0)
    {
        // lua_tostring would turn a number key into text in place and break the traversal.
        if (_vm->GetType(-2) == LUA_TSTRING && std::strcmp(lua_tostring(state, -2), key) == 0)
        {
            // On a hit both key and value go. Otherwise only the value is popped, as the key must
            // stay for the next step, and the last step removes it.
            _vm->Pop(2);
            return true;
        }
        _vm->Pop(1);
    }
    return false;
}

// If an entry has several of the keys, the first one the traversal meets wins, whatever their
// order in EntryKeys.
const char* COutcomeResolver::TableContainsSpecialKey()
{
    lua_State* state = _vm->GetState();
    const int table = lua_absindex(state, -1);
    _vm->PushNil();
    while (_vm->Next(table) != 0)
    {
        if (_vm->GetType(-2) == LUA_TSTRING)
        {
            const char* name = lua_tostring(state, -2);
            for (const char* key : EntryKeys)
            {
                if (std::strcmp(name, key) == 0)
                {
                    _vm->Pop(2);
                    // Returns the constant and not the Lua string, which may not outlive the pop.
                    return key;
                }
            }
        }
        _vm->Pop(1);
    }
    return nullptr;
}

// True when no table inside holds a "chance" key, whatever the table's own keys are. Two plain
// strings give true with a count of 2, and an empty table gives true with 0. The count goes on
// after a "chance" is found, so it covers all pairs.
bool COutcomeResolver::IsTableSimpleArray(unsigned int& count)
{
    lua_State* state = _vm->GetState();
    const int table = lua_absindex(state, -1);
    count = 0;
    bool holdsEntry = false;
    _vm->PushNil();
    while (_vm->Next(table) != 0)
    {
        ++count;
        if (!holdsEntry && _vm->GetType(-1) == LUA_TTABLE)
            holdsEntry = TableContainsKey(ChanceKey);
        _vm->Pop(1);
    }
    return !holdsEntry;
}

bool COutcomeResolver::IsScriptedEventAvailable(const std::string& text)
{
    // Without an events manager no event counts as available, so entries tied to one get weight 0.
    return _scriptedEvents != nullptr && _scriptedEvents->IsEventAvailable(text);
}

// On true one more value lies on the stack for the caller to pop; on false the stack is as before.
bool COutcomeResolver::PushValueAt(unsigned int position)
{
    lua_State* state = _vm->GetState();
    if (_vm->GetType(-1) != LUA_TTABLE)
        return false;
    const int table = lua_absindex(state, -1);
    unsigned int index = 0;
    _vm->PushNil();
    while (_vm->Next(table) != 0)
    {
        if (index == position)
        {
            // Keep the value, drop the key.
            lua_remove(state, -2);
            return true;
        }
        ++index;
        _vm->Pop(1);
    }
    return false;
}

// Needs a pending sequence, since the list head is read unchecked. The character after the root is
// tested too, so that "Cave.Outcome" does not match a path going on as "Cave.Outcomes".
bool COutcomeResolver::SequenceBelongsTo(const CLocation& location) const
{
    const std::string root = location.GetName() + "." + OutcomeField;
    const std::string& path = _sequences->Path;
    return path.compare(0, root.size(), root) == 0 &&
           (path.size() == root.size() || path[root.size()] == '.' || path[root.size()] == '[');
}
