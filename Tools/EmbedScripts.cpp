// EmbedScripts: turns Content/Scripts/<Registry>/<Key>.lua into one C++ source that holds every
// script as a constant text named by its key and the thirteen registries of LuaData built from them.
// Run by the build; any fault in the content tree stops the build with one clear line.
//
// Usage: EmbedScripts <scripts folder> <output .cpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

struct SRegistryFolder
{
    const char* folder;
    const char* variable;
};

// The folder names under Content/Scripts and the registry each one fills, in the order the
// registries are written out.
const SRegistryFolder RegistryFolders[] = {
    { "BaseClasses", "_baseClasses" },
    { "Locations", "_locations" },
    { "Places", "_places" },
    { "Enemies", "_enemies" },
    { "Items", "_items" },
    { "CombatSkills", "_combatSkills" },
    { "Effects", "_effects" },
    { "Dialogues", "_dialogues" },
    { "Characters", "_characters" },
    { "Achievements", "_achievements" },
    { "Quests", "_quests" },
    { "ScriptedEvents", "_scriptedEvents" },
    { "Merchants", "_merchants" },
};

// A key becomes a Lua global and a C++ constant, so it may be neither language's reserved word.
const std::set<std::string> ReservedWords = {
    // Lua 5.3
    "and", "break", "do", "else", "elseif", "end", "false", "for", "function", "goto", "if", "in",
    "local", "nil", "not", "or", "repeat", "return", "then", "true", "until", "while",
    // C++17
    "alignas", "alignof", "asm", "auto", "bool", "case", "catch", "char", "char16_t", "char32_t",
    "class", "const", "constexpr", "const_cast", "continue", "decltype", "default", "delete",
    "double", "dynamic_cast", "enum", "explicit", "export", "extern", "float", "friend", "inline",
    "int", "long", "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "private",
    "protected", "public", "register", "reinterpret_cast", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
    "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void",
    "volatile", "wchar_t", "xor", "bitand", "bitor", "compl", "and_eq", "or_eq", "xor_eq", "not_eq",
};

// The raw-string delimiter; a text that contains the closing sequence cannot be embedded.
const std::string Delimiter = "GALDMERE_LUA";
const std::string ClosingSequence = ")" + Delimiter + "\"";

struct SScript
{
    std::string key;
    std::string text;
};

using Registries = std::map<std::string, std::vector<SScript>>;

bool Fail(const std::string& message)
{
    std::fprintf(stderr, "EmbedScripts: %s\n", message.c_str());
    return false;
}

bool IsIdentifier(const std::string& name)
{
    auto isAlpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    auto isAlnum = [&](char c) { return isAlpha(c) || (c >= '0' && c <= '9'); };
    return !name.empty() && isAlpha(name[0]) && std::all_of(name.begin(), name.end(), isAlnum) &&
           ReservedWords.count(name) == 0;
}

const char* FindRegistryVariable(const std::string& folder)
{
    for (const SRegistryFolder& entry : RegistryFolders)
    {
        if (folder == entry.folder)
            return entry.variable;
    }
    return nullptr;
}

bool ReadFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ReadScript(const fs::path& path, SScript& script)
{
    const std::string shown = path.generic_string();
    if (path.extension() != ".lua")
        return Fail(shown + ": not a .lua script");
    script.key = path.stem().string();
    if (!IsIdentifier(script.key))
        return Fail(shown + ": \"" + script.key + "\" is not a valid Lua identifier, or is a reserved word of Lua or C++");
    if (!ReadFile(path, script.text))
        return Fail(shown + ": cannot be read");
    if (script.text.find('\0') != std::string::npos)
        return Fail(shown + ": holds a NUL byte, which would cut the embedded text short");
    if (script.text.find(ClosingSequence) != std::string::npos)
        return Fail(shown + ": contains the sequence " + ClosingSequence + " that ends the embedded text");
    return true;
}

bool ReadFolder(const fs::path& folder, std::vector<SScript>& scripts)
{
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        if (it->is_directory())
            return Fail(it->path().generic_string() + ": registry folders hold no sub-folders");
        SScript script;
        if (!ReadScript(it->path(), script))
            return false;
        scripts.push_back(script);
    }
    if (error)
        return Fail(folder.generic_string() + ": cannot be listed (" + error.message() + ")");
    return true;
}

// Keys are unique across all registries: an object finds its script by name alone.
bool CheckUniqueKeys(const Registries& registries)
{
    std::map<std::string, std::string> owner;
    for (const auto& [variable, scripts] : registries)
    {
        for (const SScript& script : scripts)
        {
            auto [it, inserted] = owner.emplace(script.key, variable);
            if (!inserted)
                return Fail("duplicate key \"" + script.key + "\" in " + it->second + " and " + variable);
        }
    }
    return true;
}

bool ReadRegistries(const fs::path& root, Registries& registries)
{
    for (const SRegistryFolder& entry : RegistryFolders)
        registries[entry.variable];

    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
    {
        const std::string folder = it->path().filename().string();
        const char* variable = FindRegistryVariable(folder);
        if (!it->is_directory() || variable == nullptr)
            return Fail(it->path().generic_string() + ": not one of the thirteen registry folders");
        if (!ReadFolder(it->path(), registries[variable]))
            return false;
    }
    if (error)
        return Fail(root.generic_string() + ": cannot be listed (" + error.message() + ")");

    // Byte order, as the registries' maps will hold them, so the output does not depend on the
    // order in which the file system lists the folder.
    for (auto& [variable, scripts] : registries)
        std::sort(scripts.begin(), scripts.end(), [](const SScript& a, const SScript& b) { return a.key < b.key; });
    return CheckUniqueKeys(registries);
}

void WriteTexts(std::ostream& out, const Registries& registries)
{
    out << "namespace Scripts\n{\n";
    for (const SRegistryFolder& entry : RegistryFolders)
    {
        for (const SScript& script : registries.at(entry.variable))
            out << "const char " << script.key << "[] = R\"" << Delimiter << "(" << script.text << ")" << Delimiter
                << "\";\n";
    }
    out << "} // namespace Scripts\n\n";
}

void WriteRegistry(std::ostream& out, const char* variable, const std::vector<SScript>& scripts)
{
    out << "namespace\n{\nconst ScriptEntry " << variable << "Entries[] = {\n";
    for (const SScript& script : scripts)
        out << "    { \"" << script.key << "\", Scripts::" << script.key << " },\n";
    if (scripts.empty())
        out << "    { nullptr, nullptr },\n";
    out << "};\n} // namespace\n";
    out << "const ScriptRegistry " << variable << " = MakeRegistry(std::begin(" << variable << "Entries), std::end("
        << variable << "Entries));\n\n";
}

std::string Generate(const Registries& registries)
{
    std::ostringstream out;
    out << "// Generated by EmbedScripts from Content/Scripts. Do not edit: change the scripts instead.\n"
           "#include \"Scripting/LuaDataSource.h\"\n\n"
           "#include <iterator>\n#include <utility>\n\n"
           "namespace LuaData\n{\n\n";
    WriteTexts(out, registries);
    out << "namespace\n{\n"
           "using ScriptEntry = std::pair<const char*, const char*>;\n\n"
           "// An empty registry is written as one null entry, since C++ has no empty arrays.\n"
           "ScriptRegistry MakeRegistry(const ScriptEntry* first, const ScriptEntry* last)\n{\n"
           "    ScriptRegistry registry;\n"
           "    for (; first != last; ++first)\n"
           "    {\n"
           "        if (first->first != nullptr)\n"
           "            registry.emplace(first->first, first->second);\n"
           "    }\n"
           "    return registry;\n}\n} // namespace\n\n";
    for (const SRegistryFolder& entry : RegistryFolders)
        WriteRegistry(out, entry.variable, registries.at(entry.variable));
    out << "} // namespace LuaData\n";
    return out.str();
}

// Written through a temporary file so that a failed run never leaves half a source behind.
bool WriteOutput(const fs::path& path, const std::string& content)
{
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out.flush())
            return Fail(temporary.generic_string() + ": cannot be written");
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error)
        return Fail(path.generic_string() + ": cannot be replaced (" + error.message() + ")");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        Fail("usage: EmbedScripts <scripts folder> <output .cpp>");
        return 2;
    }
    Registries registries;
    if (!ReadRegistries(argv[1], registries))
        return 1;
    return WriteOutput(argv[2], Generate(registries)) ? 0 : 1;
}
