#pragma once

#include <string>

#include "Game/Effect.h"

// An effect attached to one actor. Its script table is not a global: it is the entry of the owner's
// "Effects" table at the effect's slot (such as Player.Effects[0]), made from the effect's class and
// carrying "ObjPtr", "Name", "Level" and "Owner", so that hooks run with self being the instance and
// self.Owner the owning actor. Created, stacked and deleted by its actor.
class CEffectInstance final : public CEffect
{
public:
    CEffectInstance() = default;

    // Once only: the owner's global name ("Player", "CurrentEnemy"), the slot and the VM.
    void Init(const std::string& ownerName, unsigned int slot, CLuaVM* vm);
    // Makes the slot's table an instance of the named effect class, with level 1.
    void Instantiate(const std::string& effectName) override;
    void LuaSetOwner();
    // Removes the slot's table; the object can be instantiated again.
    void Destroy() override;
    // Pushes the owner's table, its "Effects" table and the slot's entry.
    int LuaGet() override;
    // The effect's name, not the script reference.
    const std::string& GetName() const override;

    const std::string& GetScriptRef() const { return _scriptRef; }
    int GetStacks() const { return _stacks; }
    void AddStack() { ++_stacks; }
    void RemoveStack();

    // The table's "Level"; -1 while not loaded.
    int GetLevel();
    // Writes "Level" limited to 1 .. "MaxLevel" (always 1 for a single-level effect).
    void SetLevel(int level);
    // The name with its level suffix, such as Vengeance(III).
    void GetFullName(std::string& out);

private:
    // CLuaObject builds its instantiation and removal texts from GetName. While one of those runs
    // for this object, GetName answers the script reference (the base object's own name) instead
    // of the effect name, so the texts address the slot's entry and never the effect's class.
    class CNamingTable
    {
    public:
        explicit CNamingTable(CEffectInstance& instance);
        ~CNamingTable();

    private:
        CEffectInstance& _instance;
    };

    std::string _scriptRef;
    std::string _ownerName;
    std::string _slotText;
    unsigned int _slot = 0;
    int _stacks = 0;
    bool _namingTable = false;
};
