#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Game/Encounter/FightDraws.h"
#include "Game/Stat.h"

class CActor;
class CLuaVM;

// A skill's preview as one transaction: it runs the skill's own script and every hook that
// script reaches, and afterwards the fight is as it was before.
// - The script tables: the fight's own (the names given and every table reached from them) are
//   taken when it opens, and so is each global table a script reaches by name while it is open,
//   the first time it does; a global set while it is open gets its old value back. When it
//   closes, each taken table gets its fields back and loses the fields added since. A table keeps
//   its identity, so what holds a reference to it stays valid. The cost is what the preview
//   touches, not what the game holds.
// - The fighters' stats, the encounter's counters (extra turns) and the fight's draws are copied
//   in and out, so the use starts from the pools and draws what the preview found.
// - What cannot be put back (an effect laid or lifted, a skill locked or unlocked, a queued event,
//   a mark on the screen) is refused while it is open: the fighters and the encounter ask Refuses().
class CFightPreview
{
public:
    CFightPreview() = default;
    CFightPreview(const CFightPreview&) = delete;
    CFightPreview& operator=(const CFightPreview&) = delete;

    bool Refuses() const { return _open; }

    class CScope
    {
    public:
        CScope(CFightPreview& preview, CLuaVM* vm, std::initializer_list<const char*> roots,
               std::initializer_list<CActor*> fighters, std::initializer_list<int32_t*> counters, CFightDraws& draws);
        ~CScope();
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        CFightPreview& _preview;
        CLuaVM* _vm = nullptr;
        CFightDraws& _draws;
        CFightDraws _drawsBefore;
        std::vector<std::pair<CActor*, std::vector<CStat::SSaved>>> _stats;
        std::vector<std::pair<int32_t*, int32_t>> _counters;
        bool _tables;
    };

private:
    // The chunk that takes and puts back the tables is compiled once per state.
    static bool PushStep(CLuaVM* vm, int step);

    bool _open = false;
};
