/*
 * Checks how script objects store values in a named save and get them back, both through typed
 * calls by name and through properties marked Saved. The fixture loads two base class tables,
 * SaveDataObject and Tracked, with one manager, then lets a save-data manager load the quest
 * scripts derived from them. Each quest that is not marked Ignore is registered with a chunk named
 * after it in the "TestQuests" save. That save belongs to a singleton shared by the tests, so it
 * is cleared before each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "SaveData/SaveDataManager.h"
#include "Scripting/LuaSaveDataObject.h"
#include "Scripting/SaveDataObjectsManager.h"

namespace
{
// A save-data class with saved properties, as quests and achievements will have.
#define TEST_TRACKED_BINDING(METHOD, PROPERTY, HOOK) \
    PROPERTY(Received, bool, Saved, Plain)           \
    PROPERTY(Progress, int, Saved, Hooked)

// Declares only the two saved properties. The typed Get and Set calls and the Ignore flag come
// from the base class, in C++ and in Lua alike.
class CTracked : public CLuaSaveDataObject
{
    GALDMERE_LUA_SAVED_BINDING(CTracked, CLuaSaveDataObject, "Tracked", TEST_TRACKED_BINDING)
};

GALDMERE_LUA_SAVED_BINDING_DEFINITIONS(CTracked, TEST_TRACKED_BINDING)

// Progress never passes 5, also when it comes from a save.
bool CTracked::OnSetProgress(int& value)
{
    // Always accepts the value but lowers it first: 9 becomes 5, and 2 stays 2.
    value = std::min(value, 5);
    return true;
}

const LuaData::ScriptRegistry baseClasses = {
    {"SaveDataObject", "SaveDataObject = { Ignore = false } "
                       "function SaveDataObject:OnLoadDataChunk() end function SaveDataObject:OnSaveDataChunk() end"},
    {"Tracked", "Tracked = SaveDataObject:New{ Received = false, Progress = 0 }"},
};

// QuestHidden overrides the Ignore = false that it would otherwise inherit from SaveDataObject by
// way of Tracked. QuestNotes replaces the empty chunk functions of the base so that the hooks
// leave a visible trace.
const LuaData::ScriptRegistry quests = {
    {"QuestHidden", "QuestHidden = Tracked:New{ Ignore = true }"},
    {"QuestNotes", "QuestNotes = Tracked:New{ Note = '' } "
                   "function QuestNotes:OnSaveDataChunk() self:SetStringSaveDataValue('Note', 'saved') end "
                   "function QuestNotes:OnLoadDataChunk() self.Note = self:GetStringSaveDataValue('Note') end"},
};

class CTestQuestsManager : public CSaveDataObjectsManager<CTracked>
{
public:
    // The name given here selects the save, so it must match the "TestQuests" used in SetUp and
    // NotesChunk.
    CTestQuestsManager()
        : CSaveDataObjectsManager<CTracked>("TestQuests")
    {
    }
};

class LuaSaveDataObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before the scripts are loaded, or elements written by an earlier test would
        // still be there and upset the element count.
        CSaveDataManager::GetInstance()->GetSaveData("TestQuests")->Clear();
        _vm.Init();
        _loader.Init("Res/Scripts", &_vm);
        _loader.InitResourcesMap(&baseClasses);
        // The order follows the inheritance: Tracked's text calls SaveDataObject:New, and the
        // quest texts call Tracked:New, so each base has to be in the VM first.
        _loader.LoadLuaObject("SaveDataObject", &_saveDataObject);
        _loader.LoadLuaObject("Tracked", &_tracked);
        _manager.Init("Res/Scripts/Quests", &_vm);
        _manager.InitResourcesMap(&quests);
        _manager.LoadAllScripts();
        _notes = _manager.Get("QuestNotes");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use _notes
        // without checking it.
        ASSERT_NE(_notes, nullptr);
    }

    CSaveData* NotesChunk() { return CSaveDataManager::GetInstance()->GetSaveData("TestQuests")->GetChunk("QuestNotes"); }

    bool Run(const std::string& text) { return _vm.LoadText(text.c_str()); }

    CLuaVM _vm;
    CScriptsManager _loader;
    CLuaSaveDataObject _saveDataObject;
    CTracked _tracked;
    CTestQuestsManager _manager;
    // Borrowed from _manager, which looks it up by script name; nothing here deletes it.
    CTracked* _notes = nullptr;
};

TEST_F(LuaSaveDataObjectTest, PrototypeTextIsTheWorkedExample)
{
    EXPECT_EQ(CLuaSaveDataObject::GeneratedPrototypeText(),
              "function SaveDataObject:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end "
              "function SaveDataObject:GetBoolSaveDataValue(name) return self:GetBoolSaveDataValueNative(self.ObjPtr, name) end "
              "function SaveDataObject:GetIntSaveDataValue(name) return self:GetIntSaveDataValueNative(self.ObjPtr, name) end "
              "function SaveDataObject:GetFloatSaveDataValue(name) return self:GetFloatSaveDataValueNative(self.ObjPtr, name) end "
              "function SaveDataObject:GetStringSaveDataValue(name) return self:GetStringSaveDataValueNative(self.ObjPtr, name) end "
              "function SaveDataObject:SetBoolSaveDataValue(name, value) self:SetBoolSaveDataValueNative(self.ObjPtr, name, value) end "
              "function SaveDataObject:SetIntSaveDataValue(name, value) self:SetIntSaveDataValueNative(self.ObjPtr, name, value) end "
              "function SaveDataObject:SetFloatSaveDataValue(name, value) self:SetFloatSaveDataValueNative(self.ObjPtr, name, value) end "
              "function SaveDataObject:SetStringSaveDataValue(name, value) self:SetStringSaveDataValueNative(self.ObjPtr, name, value) end "
              "function SaveDataObject:SaveDataChunk() self:SaveDataChunkNative(self.ObjPtr) end "
              "function SaveDataObject:GetIgnore() return self.Ignore end ");
    // A Saved property produces the same Lua text as a plain settable one. Scripts see no
    // difference, since writing the element happens behind the native setter.
    EXPECT_EQ(CTracked::GeneratedPrototypeText(),
              "function Tracked:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end "
              "function Tracked:GetReceived() return self.Received end "
              "function Tracked:SetReceived(value) self:SetReceivedNative(self.ObjPtr, value) end "
              "function Tracked:GetProgress() return self.Progress end "
              "function Tracked:SetProgress(value) self:SetProgressNative(self.ObjPtr, value) end ");
}

TEST_F(LuaSaveDataObjectTest, ObjectsMarkedIgnoreStayOutOfTheSave)
{
    CTracked* hidden = _manager.Get("QuestHidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->GetIgnore());
    EXPECT_FALSE(hidden->IsRegistered());
    EXPECT_TRUE(_notes->IsRegistered());
    EXPECT_EQ(_notes->GetChunkName(), "QuestNotes");

    // The write runs without a script error but is dropped, because an ignored object is not
    // registered with the save.
    ASSERT_TRUE(Run("QuestHidden:SetBoolSaveDataValue('Checked', true)"));
    EXPECT_FALSE(hidden->GetBoolSaveDataValue("Checked"));
    EXPECT_EQ(CSaveDataManager::GetInstance()->GetSaveData("TestQuests")->FindElement("QuestHidden"), nullptr);
}

TEST_F(LuaSaveDataObjectTest, ScriptsWriteAndReadTypedValues)
{
    struct SCase
    {
        const char* write;
        const char* read;
        const char* expected;
    };
    // The rows run in order against one chunk, so later rows read what earlier ones wrote. 3.0 is
    // a float and reaches the int setter as -1, which is then stored. An absent int reads as 0,
    // unlike the -1 that the VM gives for a wrong type.
    const SCase cases[] = {
        {"QuestNotes:SetIntSaveDataValue('Count', 3)", "QuestNotes:GetIntSaveDataValue('Count')", "3"},
        {"QuestNotes:SetIntSaveDataValue('Floaty', 3.0)", "QuestNotes:GetIntSaveDataValue('Floaty')", "-1"},
        {"QuestNotes:SetFloatSaveDataValue('Ratio', 0.5)", "QuestNotes:GetFloatSaveDataValue('Ratio')", "0.5"},
        {"QuestNotes:SetBoolSaveDataValue('Done', true)", "QuestNotes:GetBoolSaveDataValue('Done')", "true"},
        {"QuestNotes:SetStringSaveDataValue('Who', 'Estie')", "QuestNotes:GetStringSaveDataValue('Who')", "Estie"},
        // An element of another type is neither overwritten nor read.
        {"QuestNotes:SetIntSaveDataValue('Done', 5)", "QuestNotes:GetIntSaveDataValue('Done')", "0"},
        {"", "QuestNotes:GetBoolSaveDataValue('Done')", "true"},
        {"", "QuestNotes:GetStringSaveDataValue('Absent')", ""},
        {"", "QuestNotes:GetIntSaveDataValue('Absent')", "0"},
    };
    for (const SCase& c : cases)
    {
        // An empty text is a valid chunk, so rows without a write pass this check and only read.
        ASSERT_TRUE(Run(c.write)) << c.write;
        // Turning the value into text in Lua is needed because the string reader does not convert:
        // a number or boolean would come back as an empty string.
        ASSERT_TRUE(Run(std::string("Result = tostring(") + c.read + ")"));
        _vm.GetGlobal("Result");
        std::string result;
        _vm.GetValue(result, -1);
        _vm.Pop(1);
        EXPECT_EQ(result, c.expected) << c.write << " / " << c.read;
    }
    // Count, Floaty, Ratio, Done and Who. The refused int write to Done and the reads of Absent
    // add no element.
    EXPECT_EQ(NotesChunk()->GetElementCount(), 5u);
}

TEST_F(LuaSaveDataObjectTest, ChunkHooksRunThroughSaveAndLoad)
{
    // SaveDataChunk calls the script's OnSaveDataChunk, which stores 'saved' in the element while
    // the Note field of the table is still empty.
    ASSERT_TRUE(Run("QuestNotes:SaveDataChunk()"));
    EXPECT_EQ(_notes->GetStringSaveDataValue("Note"), "saved");

    // Loading calls OnLoadDataChunk, which copies the element into the field.
    _notes->LoadData();
    ASSERT_TRUE(Run("assert(QuestNotes.Note == 'saved')"));
}

TEST_F(LuaSaveDataObjectTest, SavedPropertiesWriteTheirElementAndComeBackThroughTheirSetter)
{
    _notes->SetReceived(true);
    _notes->SetProgress(9);
    // The element gets the value after the hook, 5, and not the 9 that was passed in.
    EXPECT_EQ(_notes->GetIntSaveDataValue("Progress"), 5);
    EXPECT_TRUE(_notes->GetBoolSaveDataValue("Received"));
    // The script's setter ends in the same native path, so it updates the element too.
    ASSERT_TRUE(Run("QuestNotes:SetProgress(2)"));
    EXPECT_EQ(_notes->GetIntSaveDataValue("Progress"), 2);

    // A save that holds more than the hook allows, and a script that forgot its state.
    NotesChunk()->RemoveValue("Progress");
    NotesChunk()->SetValue("Progress", 7);
    // Assigning the fields directly goes round the setters, so the saved elements keep true and 7.
    ASSERT_TRUE(Run("QuestNotes.Received = false QuestNotes.Progress = 0"));
    _notes->LoadData();
    EXPECT_TRUE(_notes->GetReceived());
    // The saved 7 passes through OnSetProgress on its way in, so the property ends at 5.
    EXPECT_EQ(_notes->GetProgress(), 5);
    // Loading writes nothing back.
    EXPECT_EQ(_notes->GetIntSaveDataValue("Progress"), 7);
}
} // namespace
