#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Locations/Place.h"
#include "Game/Merchants/Merchant.h"
#include "Game/Merchants/MerchantsManager.h"
#include "Scripting/LuaDataSource.h"
#include "Scripting/ScriptsManager.h"

// The scripts a merchant needs and no more: the real base scripts "Place", "Item" and
// "MerchantScript", and fixture registries of items and merchants, loaded in the game's order.
class CMerchantScripts
{
public:
    CMerchantScripts(const LuaData::ScriptRegistry& items, const LuaData::ScriptRegistry& merchants)
    {
        vm.Init();
        baseScripts.Init("Resources/Scripts", &vm);
        baseScripts.InitResourcesMap(&BaseScripts());
        baseScripts.LoadLuaObject("Place", &place);
        baseScripts.LoadLuaObject("Item", &item);
        baseScripts.LoadLuaObject("MerchantScript", &merchantScript);
        baseScripts.RegisterLuaLoadGameObjectMethod();

        itemsManager.Init("Resources/Scripts/Items", &vm);
        itemsManager.InitResourcesMap(&items);
        itemsManager.LoadAllScripts();
        merchantsManager.Init("Resources/Scripts/Merchants", &vm);
        merchantsManager.InitResourcesMap(&merchants);
        merchantsManager.LoadAllScripts();
    }

    void Run(const std::string& text) { EXPECT_TRUE(vm.LoadText(text.c_str())) << text; }

    // The value of a Lua expression as text (tostring).
    std::string Eval(const std::string& expression)
    {
        Run("MerchantTestResult = tostring(" + expression + ")");
        std::string value;
        vm.GetGlobal("MerchantTestResult");
        vm.GetValue(value, -1);
        vm.Pop(1);
        return value;
    }

    int StackTop() const { return lua_gettop(vm.GetState()); }

    CMerchant& Merchant(const std::string& name)
    {
        CMerchant* merchant = merchantsManager.Get(name);
        EXPECT_NE(merchant, nullptr) << name;
        return merchant ? *merchant : merchantScript;
    }

    CItem* Item(const std::string& name)
    {
        CItem* found = itemsManager.Get(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Declared first so that it is destroyed last: the objects' tables live in its state.
    CLuaVM vm;
    CScriptsManager baseScripts;
    CPlace place;
    CItem item;
    CMerchant merchantScript;
    CItemsManager itemsManager;
    CMerchantsManager merchantsManager;

private:
    static const LuaData::ScriptRegistry& BaseScripts()
    {
        static const LuaData::ScriptRegistry base = [] {
            LuaData::ScriptRegistry scripts;
            for (const char* name : {"Place", "Item", "MerchantScript"})
                scripts[name] = LuaData::_baseClasses.at(name);
            return scripts;
        }();
        return base;
    }
};
