#pragma once

// The record tree of the current fight. The actors and the encounter write into it; each turn,
// once closed, is rendered as lines for the combat screen; scripts ask it about earlier turns; and
// the skill preview runs a dry run into a separate check record. Nothing of it is saved.

#include <cstdint>
#include <functional>
#include <string>

#include "Game/Encounter/Records.h"

// Where the text of each closed turn goes: the combat screen (CEncounterWidget). The log's own
// tests stand in for the screen.
class IEncounterLogScreen
{
public:
    virtual void PushLog(const std::string& text) = 0;

protected:
    ~IEncounterLogScreen() = default;
};

class CEncounterLog
{
public:

    CEncounterLog();
    CEncounterLog(const CEncounterLog&) = delete;
    CEncounterLog& operator=(const CEncounterLog&) = delete;

    // Opens a turn of that actor at the end of the log (inside the last turn while that is still
    // open). Goes to the main tree even during a check.
    virtual void TurnStart(const std::string& owner);
    // Takes ownership; into the check record while checking, else into the main tree; deleted
    // when neither exists.
    virtual void Add(CRecord* record);
    // Closes the innermost open container; a closed turn of the main tree is rendered and pushed.
    virtual void LockRecord();
    virtual void Clear();

    virtual int GetLastTurnDamage(const std::string& actor, const std::string& stat);
    // Empty turn owner: among every turn; empty stat: every stat.
    virtual int GetLastTurnDamageTaken(const std::string& turnOwner, const std::string& actor,
                                       const std::string& stat, uint32_t count);
    virtual int GetLastTurnStatLost(const std::string& turnOwner, const std::string& actor, const std::string& stat,
                                    uint32_t count);
    virtual int GetLastTurnStatGained(const std::string& turnOwner, const std::string& actor,
                                      const std::string& stat, uint32_t count);
    virtual std::string GetLastTurnAction(const std::string& actor);
    virtual std::string GetLastTurnFizzledAction(const std::string& actor);
    // The damage of that stat the actor took in the last action that did it any.
    virtual int GetLastDamageTakenInOneAction(const std::string& actor, const std::string& stat);
    virtual void DebugDraw() {}
    virtual int GetCheckDamage(const std::string& actor, const std::string& stat);
    virtual ~CEncounterLog();
    // The top-level turn `count` places before the most recent one (0: the most recent), among
    // that owner's turns or among all; null when there are not that many.
    virtual CTurnRecord* GetLastTurn(const std::string& owner, uint32_t count);
    virtual CTurnRecord* GetLastTurn(uint32_t count);
    // Sums over one turn (null: 0). Damage counts every dealer; the others only `actor`'s records.
    virtual int GetTurnDamage(CTurnRecord* turn, const std::string& stat);
    virtual int GetTurnDamageTaken(CTurnRecord* turn, const std::string& actor, const std::string& stat);
    virtual int GetTurnStatLost(CTurnRecord* turn, const std::string& actor, const std::string& stat);
    virtual int GetTurnStatGained(CTurnRecord* turn, const std::string& actor, const std::string& stat);

    void SetEncounterWidget(IEncounterLogScreen* widget) { _encounterWidget = widget; }
    // While a fight is logged the stats displays show what the log has told, not what the stats
    // are now: a change reaches the display with the closed turn that says why, never before. A
    // log that tells its turns to no one holds nothing.
    bool HoldsStatsDisplays() const { return _firstRecord != nullptr && _onTurnShown; }
    // Called each time a closed turn of the main tree has been shown, once its lines are pushed:
    // the encounter brings both stats displays up to it.
    void SetOnTurnShown(std::function<void()> onTurnShown) { _onTurnShown = std::move(onTurnShown); }
    bool IsChecking() const { return _checking; }
    void StartCheck();
    void FinishCheck();
    // The checking flag keeps its value.
    void ClearCheckRecord();

private:
    CTurnRecord* FindLastTurn(const std::string* owner, uint32_t count);
    CTurnRecord* ChooseTurn(const std::string& turnOwner, uint32_t count);
    void Render(CRecord* turn);

    CRecord* _firstRecord;
    IEncounterLogScreen* _encounterWidget;
    bool _checking;
    CTurnRecord* _checkRecord;
    std::function<void()> _onTurnShown;

};
