#pragma once

#include <initializer_list>

class CLuaVM;

// The fight's script tables as they stood when it was made, put back when it ends. A skill's
// preview runs the skill's own script and every effect hook it reaches, so whatever they write
// into a table (a counter, a ward's charge left, a flag) must go away with the preview: the tables
// named and every table reached from them that is not a global of its own (the effects of an
// actor, each effect's fields) get each field back, and lose the fields added since. A table keeps
// its identity, so what holds a reference to it stays valid.
class CScriptScratch
{
public:
    CScriptScratch(CLuaVM* vm, std::initializer_list<const char*> roots);
    ~CScriptScratch();
    CScriptScratch(const CScriptScratch&) = delete;
    CScriptScratch& operator=(const CScriptScratch&) = delete;

private:
    CLuaVM* _vm = nullptr;
    int _restore;
};
