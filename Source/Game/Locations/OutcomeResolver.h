#pragma once

#include <string>
#include <vector>

#include "Game/Locations/OutcomeSequence.h"

class CLocation;
class CLuaVM;
class CScriptedEventsManager;

// Reads a location's "Outcome" value straight from the Lua state and yields one outcome text per
// call. Nothing is copied or cached, so outcome functions and event availability always see the
// current game. A "sequence" makes one visit yield several outcomes: the resolver remembers the
// path of the list and the step it reached, and continues there on the next call.
//
// The tree is addressed by paths such as StoneRing.Outcome[1].sequence[0]: a key after ".", a
// zero-based position in traversal order in brackets (followed back as the integer key n + 1),
// and "FUNC" where a function's result was read.
class COutcomeResolver
{
public:
    COutcomeResolver() = default;
    ~COutcomeResolver();
    COutcomeResolver(const COutcomeResolver&) = delete;
    COutcomeResolver& operator=(const COutcomeResolver&) = delete;

    void Init(CLuaVM* vm, CScriptedEventsManager* scriptedEvents);

    // Reads the location's next outcome into `text` (left as it was when nothing is yielded) and
    // answers true when no sequence is pending afterwards.
    bool ReadOutcome(CLocation* location, std::string& text);
    bool IsSequenceActive() const { return _sequences != nullptr; }
    // Drops every pending sequence, innermost first.
    void Reset();

    void PushSequence(const std::string& path, unsigned int length);
    // The innermost pending sequence, or null.
    SOutcomeSequence* PeekSequence() const;
    void PopSequence();

    void ClearPath() { _path.clear(); }
    void SetPath(const std::string& path) { _path = path; }
    const std::string& GetPath() const { return _path; }
    void StartPath(const std::string& name);
    void AppendPath(const std::string& key);
    void AppendPath(unsigned int position);

    // Pushes the value found at the path; answers how many values it pushed, for the caller to pop.
    int GetFieldFromPath(const std::string& path);

private:
    // Each of these reads the value (or table) on top of the stack and leaves the stack as it was.
    void ReadOutcome(std::string& text);
    void ReadOutcomeFunction(std::string& text);
    void ReadOutcomeTable(std::string& text);
    void ReadOutcomeFromIndex(unsigned int position, std::string& text);
    void ReadOutcomeFromIndexEx(unsigned int position, std::string& text);
    void ReadUniformPick(unsigned int count, std::string& text);
    void StartSequence(std::string& text);
    std::vector<float> ReadProbabilities();
    bool TableContainsKey(const char* key);
    // The first of "values", "sequence" and "event" met in traversal order, or null.
    const char* TableContainsSpecialKey();
    // Counts the values; false when one of them is a chance-table entry.
    bool IsTableSimpleArray(unsigned int& count);
    bool IsScriptedEventAvailable(const std::string& text);
    // Pushes the value at a traversal position of the table on top; false (nothing pushed) past the end.
    bool PushValueAt(unsigned int position);
    // Whether the pending sequences were started by this location's outcome.
    bool SequenceBelongsTo(const CLocation& location) const;

    std::string _path;
    CLuaVM* _vm = nullptr;
    CLocation* _currentLocation = nullptr;
    CScriptedEventsManager* _scriptedEvents = nullptr;
    SOutcomeSequence* _sequences = nullptr;
};
