/*
 * Keeps the records of a fight as one owned tree and answers questions about it by walking that
 * tree. TurnStart and Add put records in, LockRecord closes the innermost open container, and a
 * turn closed in the main tree goes through Render to the screen and then to the callback. The
 * queries first pick a top-level turn with FindLastTurn, then collect its nested records by type
 * and either sum them or take the first. Between StartCheck and FinishCheck, Add and LockRecord
 * work on a separate check record instead, which GetCheckDamage reads until it is cleared or
 * replaced.
 */
#include "Game/Encounter/EncounterLog.h"

#include <vector>

#include "Game/Encounter/RecordTextBuffer.h"


namespace
{
bool StatMatches(const std::string& wanted, const std::string& stat)
{
    return wanted.empty() || wanted == stat;
}

// The sum of the values of the records of that class (and type) within `scope`, nested ones
// included, whose stat matches and, unless `actor` is null, whose owner is exactly `actor`.
template <typename TRecord>
int SumValues(CRecord* scope, CRecord::EType type, const std::string* actor, const std::string& stat)
{
    if (scope == nullptr)
    {
        return 0;
    }
    std::vector<CRecord*> found;
    scope->FindAll(found, type);
    int sum = 0;
    for (CRecord* record : found)
    {
        // The cast is unchecked: FindAll filters by `type` alone, so each caller has to pass the
        // enum value that belongs to TRecord.
        const TRecord* typed = static_cast<const TRecord*>(record);
        if ((actor == nullptr || typed->GetOwner() == *actor) && StatMatches(stat, typed->GetStat()))
        {
            sum += typed->GetValue();
        }
    }
    return sum;
}

// The action of the first record of that class in the turn, in tree order.
template <typename TRecord>
std::string FirstAction(CRecord* turn, CRecord::EType type)
{
    if (turn == nullptr)
    {
        return std::string();
    }
    std::vector<CRecord*> found;
    turn->FindAll(found, type);
    // An empty string stands both for no such turn and for a turn without a record of that type.
    return found.empty() ? std::string() : static_cast<const TRecord*>(found.front())->GetAction();
}

bool IsTurnOf(const CRecord* record, const std::string* owner)
{
    // The type test has to come first, because the cast to CTurnRecord is valid only for a turn.
    return record->GetType() == CRecord::TYPE_TURN &&
           (owner == nullptr || static_cast<const CTurnRecord*>(record)->GetOwner() == *owner);
}
}

CEncounterLog::CEncounterLog()
    : _firstRecord(nullptr), _encounterWidget(nullptr), _checking(false), _checkRecord(nullptr)
{
}

CEncounterLog::~CEncounterLog()
{
    // Inside a destructor the virtual call resolves to this class's own Clear, so an override in a
    // derived class does not run here.
    Clear();
}

void CEncounterLog::TurnStart(const std::string& owner)
{
    CTurnRecord* turn = new CTurnRecord(owner);
    if (_firstRecord == nullptr)
    {
        // Only this line sets the head, and Add never does, so a non-empty main tree always begins
        // with a turn.
        _firstRecord = turn;
    }
    else
    {
        _firstRecord->AddRecord(turn);
    }
}

void CEncounterLog::Add(CRecord* record)
{
    if (record == nullptr)
    {
        return;
    }
    // While checking, a record either enters the check record or falls through to the delete
    // below; it never reaches the main tree, even when the check record is gone.
    if (_checking)
    {
        if (_checkRecord != nullptr)
        {
            _checkRecord->AddRecord(record);
            return;
        }
    }
    else if (_firstRecord != nullptr)
    {
        _firstRecord->AddRecord(record);
        return;
    }
    // Ownership passed to the log with the call, so a record without a place is freed here. A
    // caller must not use its pointer after Add.
    delete record;
}

void CEncounterLog::LockRecord()
{
    if (_checking)
    {
        // A dry run is never shown.
        if (_checkRecord != nullptr)
        {
            _checkRecord->LockRecord();
        }
        return;
    }
    if (_firstRecord == nullptr)
    {
        return;
    }
    CRecord* closed = _firstRecord->LockRecord();
    // Closing a container that is not a turn shows nothing yet; its text comes out with the turn
    // around it.
    if (closed != nullptr && closed->GetType() == CRecord::TYPE_TURN)
    {
        Render(closed);
    }
}

void CEncounterLog::Render(CRecord* turn)
{
    CRecordTextBuffer buffer;
    turn->ToString(&buffer);
    if (!buffer.IsEmpty() && _encounterWidget != nullptr)
        _encounterWidget->PushLog(buffer.ToString());
    // Runs even when the turn gave no text or no widget is set, so whoever waits for the turn
    // still hears that it closed.
    if (_onTurnShown)
        _onTurnShown();
}

void CEncounterLog::Clear()
{
    // Deleting the head also deletes the siblings linked after it, so turn pointers handed out
    // earlier dangle from here on. The checking flag, the widget and the callback stay as they
    // are.
    delete _firstRecord;
    _firstRecord = nullptr;
    ClearCheckRecord();
}

void CEncounterLog::StartCheck()
{
    // FinishCheck leaves its record in place for GetCheckDamage, so the previous one is freed
    // here, before its pointer is overwritten.
    ClearCheckRecord();
    _checkRecord = new CTurnRecord("Check");
    _checking = true;
}

void CEncounterLog::FinishCheck()
{
    if (_checkRecord != nullptr)
    {
        _checkRecord->LockRecord();
    }
    // Ends the dry run even when its record was already deleted, so that later records are not
    // discarded as if the preview were still running.
    _checking = false;
}

void CEncounterLog::ClearCheckRecord()
{
    delete _checkRecord;
    // Add, LockRecord and FinishCheck test this pointer, and the checking flag may still be set
    // when it goes.
    _checkRecord = nullptr;
}

CTurnRecord* CEncounterLog::FindLastTurn(const std::string* owner, uint32_t count)
{
    // Counts first and then walks to the wanted turn, so that no count, however large, is
    // turned into a number of turns to keep.
    uint32_t turns = 0;
    for (CRecord* record = _firstRecord; record != nullptr; record = record->GetNext())
    {
        turns += IsTurnOf(record, owner) ? 1 : 0;
    }
    // Also catches a log with no matching turn, so the unsigned subtraction below cannot wrap.
    if (count >= turns)
    {
        return nullptr;
    }
    // Turns the distance from the end into one from the front: with 5 matching turns and count 1,
    // index is 3, so three matches are skipped and the fourth is returned.
    uint32_t index = turns - 1 - count;
    for (CRecord* record = _firstRecord; record != nullptr; record = record->GetNext())
    {
        if (IsTurnOf(record, owner))
        {
            if (index == 0)
            {
                return static_cast<CTurnRecord*>(record);
            }
            --index;
        }
    }
    return nullptr;
}

CTurnRecord* CEncounterLog::GetLastTurn(const std::string& owner, uint32_t count)
{
    return FindLastTurn(&owner, count);
}

CTurnRecord* CEncounterLog::GetLastTurn(uint32_t count)
{
    return FindLastTurn(nullptr, count);
}

CTurnRecord* CEncounterLog::ChooseTurn(const std::string& turnOwner, uint32_t count)
{
    return turnOwner.empty() ? GetLastTurn(count) : GetLastTurn(turnOwner, count);
}

int CEncounterLog::GetTurnDamage(CTurnRecord* turn, const std::string& stat)
{
    return SumValues<CStatDamage>(turn, CRecord::TYPE_STAT_DAMAGE, nullptr, stat);
}

int CEncounterLog::GetTurnDamageTaken(CTurnRecord* turn, const std::string& actor, const std::string& stat)
{
    return SumValues<CStatDamageTaken>(turn, CRecord::TYPE_STAT_DAMAGE_TAKEN, &actor, stat);
}

int CEncounterLog::GetTurnStatLost(CTurnRecord* turn, const std::string& actor, const std::string& stat)
{
    return SumValues<CStatPointsLost>(turn, CRecord::TYPE_STAT_POINTS_LOST, &actor, stat);
}

int CEncounterLog::GetTurnStatGained(CTurnRecord* turn, const std::string& actor, const std::string& stat)
{
    return SumValues<CStatPointsGained>(turn, CRecord::TYPE_STAT_POINTS_GAINED, &actor, stat);
}

int CEncounterLog::GetLastTurnDamage(const std::string& actor, const std::string& stat)
{
    // Count 1 steps over the actor's most recent turn, which is the running one when this is asked
    // during it. With fewer than two turns the lookup gives null and the sum is 0.
    return GetTurnDamage(GetLastTurn(actor, 1), stat);
}

int CEncounterLog::GetLastTurnDamageTaken(const std::string& turnOwner, const std::string& actor,
                                          const std::string& stat, uint32_t count)
{
    return GetTurnDamageTaken(ChooseTurn(turnOwner, count), actor, stat);
}

int CEncounterLog::GetLastTurnStatLost(const std::string& turnOwner, const std::string& actor,
                                       const std::string& stat, uint32_t count)
{
    return GetTurnStatLost(ChooseTurn(turnOwner, count), actor, stat);
}

int CEncounterLog::GetLastTurnStatGained(const std::string& turnOwner, const std::string& actor,
                                         const std::string& stat, uint32_t count)
{
    return GetTurnStatGained(ChooseTurn(turnOwner, count), actor, stat);
}

std::string CEncounterLog::GetLastTurnAction(const std::string& actor)
{
    return FirstAction<CAction>(GetLastTurn(actor, 1), CRecord::TYPE_ACTION);
}

std::string CEncounterLog::GetLastTurnFizzledAction(const std::string& actor)
{
    return FirstAction<CActionFizzled>(GetLastTurn(actor, 1), CRecord::TYPE_ACTION_FIZZLED);
}

int CEncounterLog::GetLastDamageTakenInOneAction(const std::string& actor, const std::string& stat)
{
    int last = 0;
    // Walks oldest to newest and overwrites the result, skipping actions that did the actor no
    // matching damage: sums of 4, 7 and 0 give 7. Actions from every owner's turns count.
    for (CRecord* record = _firstRecord; record != nullptr; record = record->GetNext())
    {
        std::vector<CRecord*> actions;
        record->FindAll(actions, CRecord::TYPE_ACTION);
        for (CRecord* action : actions)
        {
            const int sum = SumValues<CStatDamageTaken>(action, CRecord::TYPE_STAT_DAMAGE_TAKEN, &actor, stat);
            if (sum > 0)
            {
                last = sum;
            }
        }
    }
    return last;
}

int CEncounterLog::GetCheckDamage(const std::string& actor, const std::string& stat)
{
    // The check record is an ordinary turn, so the same sum applies; without one the result is 0.
    return GetTurnDamageTaken(_checkRecord, actor, stat);
}
