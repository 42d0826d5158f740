#pragma once

// The payload bases of the concrete records: each adds one field, and a record class lists the
// ones it carries after its record base (CTypedRecord below assembles them in that order).

#include <string>

#include "Game/Encounter/Record.h"

// X(class, value type, accessor name, member)
#define GALDMERE_RECORD_PAYLOADS(X)                             \
    X(COwnedRecordGeneric, std::string, Owner, _owner)          \
    X(CActionRecordGeneric, std::string, Action, _action)       \
    X(CEffectRecordGeneric, std::string, Effect, _effect)       \
    X(CStatRecordGeneric, std::string, Stat, _stat)             \
    X(CValueRecordGeneric, int, Value, _value)                  \
    X(CBaseValueRecordGeneric, int, BaseValue, _baseValue)      \
    X(CCommentRecordGeneric, std::string, Text, _text)

#define GALDMERE_RECORD_PAYLOAD_CLASS(Class, Type, Accessor, member)       \
    class Class                                                           \
    {                                                                     \
    public:                                                               \
        using ValueType = Type;                                           \
        explicit Class(const Type& value) : member(value) {}             \
        const Type& Get##Accessor() const { return member; }              \
        void Set##Accessor(const Type& value) { member = value; }         \
                                                                          \
    protected:                                                            \
        Type member;                                                      \
    };
GALDMERE_RECORD_PAYLOADS(GALDMERE_RECORD_PAYLOAD_CLASS)
#undef GALDMERE_RECORD_PAYLOAD_CLASS

// A record class of type code `Type` on the record base `TBase` (CRecord or CRecordsContainer)
// carrying the payloads in the order given; its constructor takes their values in that order.
template <typename TBase, CRecord::EType Type, typename... TPayloads>
class CTypedRecord : public TBase, public TPayloads...
{
public:
    explicit CTypedRecord(const typename TPayloads::ValueType&... values) : TBase(Type), TPayloads(values)...
    {
    }
};
