#pragma once

// The script binding of a scripted class, derived from one declarative table per class.
//
// A class's table is an X-macro taking three macros:
//   METHOD(Name, "parameter names")    a script method Name whose native twin NameNative calls the
//                                      C++ member Name (written by hand); the parameter names only
//                                      appear in the Lua wrapper and must match the member's arity
//   PROPERTY(Name, Type, Access, OnSet) a script field Name cached in _generatedName with the getter
//                                      GetName; Access is ReadOnly, Settable (adds SetName and its
//                                      native SetNameNative) or Saved (Settable, and the setter also
//                                      writes the save element Name); OnSet is Plain (the hook
//                                      OnSetName accepts every value) or Hooked (the class defines
//                                      bool OnSetName(Type& value), which may change or refuse it)
//   HOOK(Name, Signature)              a script function that the program calls, such as
//                                      HOOK(OnEnter, void()) or HOOK(Check, bool(std::string));
//                                      a result of std::tuple<...> asks for several results
// and the class body names it once:
//   GALDMERE_LUA_BINDING(CClass, CBase, "ScriptClass", TABLE)        (no saved properties)
//   GALDMERE_LUA_SAVED_BINDING(CClass, CBase, "ScriptClass", TABLE)  (save participants with some)
// while the class's source file defines the generated operations once, with the same form:
//   GALDMERE_LUA_BINDING_DEFINITIONS(CClass, TABLE)
//   GALDMERE_LUA_SAVED_BINDING_DEFINITIONS(CClass, TABLE)
// Everything below (natives, getters, setters, the prototype Lua text, the callback installation,
// the script-value and save-value loading) is generated from that table. The getters and setters
// stay in the class; the natives and the virtual operations live in the source file only, so that
// the many files including a scripted class's header neither instantiate one native per method
// nor emit the class's virtual table.

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Scripting/LuaCallbackInstaller.h"
#include "Scripting/LuaObject.h"
#include "Scripting/LuaPrototypeText.h"
#include "Scripting/LuaVMManager.h"

namespace LuaBinding
{
template <typename TMember>
struct SMemberTraits;

template <typename TClass, typename TResult, typename... TArgs>
struct SMemberTraits<TResult (TClass::*)(TArgs...)>
{
    using Class = TClass;
    using Result = std::decay_t<TResult>;
    using Arguments = std::tuple<std::decay_t<TArgs>...>;
    static constexpr int Arity = static_cast<int>(sizeof...(TArgs));
    static constexpr bool HasResult = !std::is_void<TResult>::value;
};

template <typename TClass, typename TResult, typename... TArgs>
struct SMemberTraits<TResult (TClass::*)(TArgs...) const> : SMemberTraits<TResult (TClass::*)(TArgs...)>
{
};

template <typename T>
T DefaultOf()
{
    return SLuaValue<T>::Default();
}

template <typename T>
constexpr bool IsPlainType()
{
    return std::is_same<T, bool>::value || std::is_same<T, int>::value || std::is_same<T, float>::value ||
           std::is_same<T, std::string>::value;
}

template <typename TTuple, std::size_t... I>
void ReadArguments(CLuaVM& vm, TTuple& arguments, std::index_sequence<I...>)
{
    constexpr int count = static_cast<int>(sizeof...(I));
    (vm.GetValue(std::get<I>(arguments), static_cast<int>(I) - count), ...);
    (void)vm;
}

// A native: the script wrapper calls it as self:NameNative(self.ObjPtr, arguments...), so the
// object pointer lies below the m arguments and self below that (not read). A nil ObjPtr, or one
// of an object of another class, yields the result type's default instead of a call.
template <auto Member>
int Native(lua_State* state)
{
    using Traits = SMemberTraits<decltype(Member)>;
    using Class = typename Traits::Class;
    using Result = typename Traits::Result;
    constexpr int arity = Traits::Arity;

    CLuaVM* vm = CLuaVMManager::GetInstance()->Get(state);
    if (!vm)
        return 0;
    // A script calling the native directly with too few values must not read below the stack.
    if (lua_gettop(state) < arity + 1)
        lua_settop(state, arity + 1);

    void* pointer = nullptr;
    vm->GetValue(pointer, -(arity + 1));
    typename Traits::Arguments arguments;
    ReadArguments(*vm, arguments, std::make_index_sequence<arity>());
    vm->Pop(arity + 1);

    Class* object = pointer ? dynamic_cast<Class*>(static_cast<CLuaObject*>(pointer)) : nullptr;
    auto call = [object](auto&... values) { return (object->*Member)(values...); };
    if constexpr (!Traits::HasResult)
    {
        if (object)
            std::apply(call, arguments);
        return 0;
    }
    else
    {
        const Result result = object ? Result(std::apply(call, arguments)) : DefaultOf<Result>();
        vm->PushValue(result);
        return 1;
    }
}

// Getter body: the script's current value while loaded, else the default.
template <typename T>
T ReadField(CLuaObject& object, const char* name)
{
    T value = DefaultOf<T>();
    CLuaVM* vm = object.GetLuaVM();
    if (vm && object.IsLoaded())
    {
        const int pushed = object.LuaGetField(name);
        vm->GetValue(value, -1);
        vm->Pop(pushed);
    }
    return value;
}

// Setter body: writes the script field while loaded.
template <typename T>
void WriteField(CLuaObject& object, const char* name, const T& value)
{
    CLuaVM* vm = object.GetLuaVM();
    if (vm && object.IsLoaded())
    {
        const int pushed = object.LuaGet();
        vm->PushValue(value);
        vm->SetField(name);
        vm->Pop(pushed);
    }
}

// Saved properties write their element through the participant's find-or-create, which already
// ignores unregistered and loading participants.
template <bool Saved, typename TObject, typename T>
void SaveGlue(TObject& object, const char* name, const T& value)
{
    if constexpr (Saved)
        object.SaveValue(std::string(name), value);
    (void)object, (void)name, (void)value;
}

// Results of a script function: none, one value, or a tuple of values (the last at -1).
template <typename T>
struct SResults
{
    static constexpr int Count = 1;
    static T Default() { return DefaultOf<T>(); }
    static T Read(CLuaVM& vm)
    {
        T value;
        vm.GetValue(value, -1);
        return value;
    }
};

template <>
struct SResults<void>
{
    static constexpr int Count = 0;
    static void Default() {}
    static void Read(CLuaVM&) {}
};

template <typename... T>
struct SResults<std::tuple<T...>>
{
    static constexpr int Count = static_cast<int>(sizeof...(T));
    static std::tuple<T...> Default() { return std::tuple<T...>(DefaultOf<T>()...); }
    static std::tuple<T...> Read(CLuaVM& vm) { return Read(vm, std::index_sequence_for<T...>()); }

    template <std::size_t... I>
    static std::tuple<T...> Read(CLuaVM& vm, std::index_sequence<I...>)
    {
        std::tuple<T...> values;
        (vm.GetValue(std::get<I>(values), static_cast<int>(I) - Count), ...);
        return values;
    }
};

template <typename TSignature>
struct SHook;

template <typename TResult, typename... TParams>
struct SHook<TResult(TParams...)>
{
    using Result = TResult;
    static constexpr int ParameterCount = static_cast<int>(sizeof...(TParams));
};

template <typename TResult, typename... TParams, typename... TArgs>
TResult CallWithSignature(TResult (*)(TParams...), CLuaObject& object, const char* name, TArgs&&... arguments)
{
    static_assert(sizeof...(TParams) == sizeof...(TArgs), "wrong number of arguments for a script function");
    using Results = SResults<TResult>;
    CLuaVM* vm = object.GetLuaVM();
    if (!vm)
        return Results::Default();
    const int pushed = object.LuaGetField(name);
    vm->PushStackValue(-2);
    (vm->PushValue(static_cast<TParams>(std::forward<TArgs>(arguments))), ...);
    vm->Call(static_cast<int>(sizeof...(TParams)) + 1, Results::Count);
    if constexpr (std::is_void<TResult>::value)
    {
        vm->Pop(pushed - 1);
    }
    else
    {
        TResult result = Results::Read(*vm);
        vm->Pop(pushed - 1 + Results::Count);
        return result;
    }
}

// Calls the script function `name` of the object's table with the table as self, then the
// arguments converted to the signature's parameter types.
template <typename TSignature, typename... TArgs>
typename SHook<TSignature>::Result CallScriptFunction(CLuaObject& object, const char* name, TArgs&&... arguments)
{
    return CallWithSignature(static_cast<TSignature*>(nullptr), object, name, std::forward<TArgs>(arguments)...);
}

} // namespace LuaBinding

// ----------------------------------------------------------------------------------------------
// The generators. GLB_ macros are the per-entry expansions; only the GALDMERE_ macros are
// used by classes.

#define GLB_NONE(...)

#define GLB_SAVED_ReadOnly 0
#define GLB_SAVED_Settable 0
#define GLB_SAVED_Saved 1
#define GLB_COUNT_SAVED(Name, Type, Access, HookKind) +GLB_SAVED_##Access

#define GLB_ONSET_Plain(Name, Type) \
    bool OnSet##Name(Type&) { return true; }
#define GLB_ONSET_Hooked(Name, Type) bool OnSet##Name(Type& value);

#define GLB_SETTER(Name, Type, HookKind, SAVED)                       \
    GLB_ONSET_##HookKind(Name, Type)                                  \
    void Set##Name(const Type& value)                                 \
    {                                                                 \
        Type local = value;                                           \
        if (!OnSet##Name(local))                                      \
            return;                                                   \
        LuaBinding::WriteField(*this, #Name, local);                  \
        _generated##Name = local;                                     \
        LuaBinding::SaveGlue<SAVED>(*this, #Name, local);             \
    }
#define GLB_SETTER_ReadOnly(Name, Type, HookKind)
#define GLB_SETTER_Settable(Name, Type, HookKind) GLB_SETTER(Name, Type, HookKind, false)
#define GLB_SETTER_Saved(Name, Type, HookKind) GLB_SETTER(Name, Type, HookKind, true)

#define GLB_PROPERTY_MEMBERS(Name, Type, Access, HookKind)      \
    Type Get##Name()                                            \
    {                                                           \
        Type value = LuaBinding::ReadField<Type>(*this, #Name); \
        _generated##Name = value;                               \
        return value;                                           \
    }                                                           \
    GLB_SETTER_##Access(Name, Type, HookKind)

#define GLB_PROPERTY_CACHE(Name, Type, Access, HookKind) Type _generated##Name = LuaBinding::DefaultOf<Type>();

#define GLB_HOOK_MEMBER(Name, ...)                                                                           \
    template <typename... TArgs>                                                                             \
    typename LuaBinding::SHook<__VA_ARGS__>::Result Name(TArgs&&... arguments)                               \
    {                                                                                                        \
        return LuaBinding::CallScriptFunction<__VA_ARGS__>(*this, #Name, std::forward<TArgs>(arguments)...); \
    }

#define GLB_PROPERTY_LOAD(Name, Type, Access, HookKind) Get##Name();

#define GLB_DEBUG_ReadOnly(Name, Type)   \
    if (LuaBinding::IsPlainType<Type>()) \
        Get##Name();
#define GLB_DEBUG_Settable(Name, Type)
#define GLB_DEBUG_Saved(Name, Type)
#define GLB_PROPERTY_DEBUG(Name, Type, Access, HookKind) GLB_DEBUG_##Access(Name, Type)

#define GLB_METHOD_TEXT(Name, Parameters)                                                \
    static_assert(CLuaPrototypeText::CountParameters(Parameters) ==                      \
                      LuaBinding::SMemberTraits<decltype(&GeneratedClass::Name)>::Arity, \
                  "the parameter names of " #Name " do not match its C++ parameters");   \
    prototype.AddMethod(#Name, Parameters, LuaBinding::SMemberTraits<decltype(&GeneratedClass::Name)>::HasResult);

#define GLB_TEXT_SETTER_ReadOnly(Name)
#define GLB_TEXT_SETTER_Settable(Name) prototype.AddSetter(#Name);
#define GLB_TEXT_SETTER_Saved(Name) prototype.AddSetter(#Name);
#define GLB_PROPERTY_TEXT(Name, Type, Access, HookKind) \
    prototype.AddGetter(#Name);                         \
    GLB_TEXT_SETTER_##Access(Name)

// The natives: the script wrapper's NameNative calls the member Name, SetNameNative the setter.
#define GLB_METHOD_CALLBACK(Name, Parameters) \
    installer.Add(#Name "Native", &LuaBinding::Native<&GeneratedClass::Name>);
#define GLB_CALLBACK_SETTER_ReadOnly(Name)
#define GLB_CALLBACK_SETTER_Settable(Name) installer.AddSetter(#Name, &LuaBinding::Native<&GeneratedClass::Set##Name>);
#define GLB_CALLBACK_SETTER_Saved(Name) installer.AddSetter(#Name, &LuaBinding::Native<&GeneratedClass::Set##Name>);
#define GLB_PROPERTY_CALLBACK(Name, Type, Access, HookKind) GLB_CALLBACK_SETTER_##Access(Name)

#define GLB_LOAD_SAVED_ReadOnly(Name, Type)
#define GLB_LOAD_SAVED_Settable(Name, Type)
#define GLB_LOAD_SAVED_Saved(Name, Type)      \
    {                                         \
        Type value = Get##Name();             \
        LoadValue(std::string(#Name), value); \
        Set##Name(value);                     \
    }
#define GLB_PROPERTY_LOAD_SAVED(Name, Type, Access, HookKind) GLB_LOAD_SAVED_##Access(Name, Type)

#define GLB_BINDING_COMMON(CLASS, BASE, SCRIPT_CLASS, TABLE)                \
public:                                                                     \
    using GeneratedClass = CLASS;                                           \
    using GeneratedBase = BASE;                                             \
    static const char* GetScriptClassName() { return SCRIPT_CLASS; }        \
    static std::string GeneratedPrototypeText();                            \
    TABLE(GLB_NONE, GLB_PROPERTY_MEMBERS, GLB_HOOK_MEMBER)                  \
    void GeneratedLoadScriptValues() override;                              \
    void GeneratedDebugDraw() override;                                     \
    void GeneratedRegisterMethods() override;                               \
    void GeneratedRegisterCallbacks() override;                             \
                                                                            \
protected:                                                                  \
    TABLE(GLB_NONE, GLB_PROPERTY_CACHE, GLB_NONE)                           \
                                                                            \
public:

#define GALDMERE_LUA_BINDING(CLASS, BASE, SCRIPT_CLASS, TABLE)         \
    GLB_BINDING_COMMON(CLASS, BASE, SCRIPT_CLASS, TABLE)               \
    static_assert((0 TABLE(GLB_NONE, GLB_COUNT_SAVED, GLB_NONE)) == 0, \
                  "a class with saved properties declares GALDMERE_LUA_SAVED_BINDING");

#define GALDMERE_LUA_SAVED_BINDING(CLASS, BASE, SCRIPT_CLASS, TABLE) \
    GLB_BINDING_COMMON(CLASS, BASE, SCRIPT_CLASS, TABLE)             \
    void GeneratedOnLoadData() override;

// The generated operations, defined once in the class's source file.
#define GALDMERE_LUA_BINDING_DEFINITIONS(CLASS, TABLE)                     \
    std::string CLASS::GeneratedPrototypeText()                            \
    {                                                                      \
        CLuaPrototypeText prototype(GetScriptClassName());                 \
        TABLE(GLB_METHOD_TEXT, GLB_NONE, GLB_NONE)                         \
        TABLE(GLB_NONE, GLB_PROPERTY_TEXT, GLB_NONE)                       \
        return prototype.GetText();                                        \
    }                                                                      \
    void CLASS::GeneratedLoadScriptValues()                                \
    {                                                                      \
        GeneratedBase::GeneratedLoadScriptValues();                        \
        TABLE(GLB_NONE, GLB_PROPERTY_LOAD, GLB_NONE)                       \
    }                                                                      \
    void CLASS::GeneratedDebugDraw()                                       \
    {                                                                      \
        GeneratedBase::GeneratedDebugDraw();                               \
        TABLE(GLB_NONE, GLB_PROPERTY_DEBUG, GLB_NONE)                      \
    }                                                                      \
    void CLASS::GeneratedRegisterMethods() { LuaLoadText(GeneratedPrototypeText().c_str()); } \
    void CLASS::GeneratedRegisterCallbacks()                               \
    {                                                                      \
        CLuaCallbackInstaller installer(*this);                            \
        TABLE(GLB_METHOD_CALLBACK, GLB_NONE, GLB_NONE)                     \
        TABLE(GLB_NONE, GLB_PROPERTY_CALLBACK, GLB_NONE)                   \
        installer.End();                                                   \
    }

#define GALDMERE_LUA_SAVED_BINDING_DEFINITIONS(CLASS, TABLE) \
    GALDMERE_LUA_BINDING_DEFINITIONS(CLASS, TABLE)           \
    void CLASS::GeneratedOnLoadData()                        \
    {                                                        \
        GeneratedBase::GeneratedOnLoadData();                \
        TABLE(GLB_NONE, GLB_PROPERTY_LOAD_SAVED, GLB_NONE)   \
    }
