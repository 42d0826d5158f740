#pragma once

// The elements of a save chunk: a name, a type code and one value. Code that inspects an
// element switches on its type code, never on its class. The element classes are one family
// around one template, so they share this header.

#include <cstdint>
#include <string>

class CSaveData;

// Stored in every element; the numbers are part of the program's interface to scripts.
enum ESaveDataType : int32_t
{
    SAVE_DATA_TYPE_FLOAT = 0,
    SAVE_DATA_TYPE_BOOL = 1,
    SAVE_DATA_TYPE_INT = 2,
    SAVE_DATA_TYPE_STRING = 3,
    SAVE_DATA_TYPE_CHUNK = 4,
    SAVE_DATA_TYPE_SIMPLE = 5,
};

// The type code of each value type an element can hold.
template <typename T>
struct SSaveDataTypeOf;
template <>
struct SSaveDataTypeOf<float> { static constexpr int32_t code = SAVE_DATA_TYPE_FLOAT; };
template <>
struct SSaveDataTypeOf<bool> { static constexpr int32_t code = SAVE_DATA_TYPE_BOOL; };
template <>
struct SSaveDataTypeOf<int> { static constexpr int32_t code = SAVE_DATA_TYPE_INT; };
template <>
struct SSaveDataTypeOf<std::string> { static constexpr int32_t code = SAVE_DATA_TYPE_STRING; };
template <>
struct SSaveDataTypeOf<CSaveData*> { static constexpr int32_t code = SAVE_DATA_TYPE_CHUNK; };

class ISaveDataElement
{
public:
    ISaveDataElement(const std::string& name, int32_t type) : _name(name), _type(type), _next(nullptr) {}
    // Chunks delete their elements through this base.
    virtual ~ISaveDataElement() = default;
    ISaveDataElement(const ISaveDataElement&) = delete;
    ISaveDataElement& operator=(const ISaveDataElement&) = delete;

    // A new element of the same class, name, type and value, not linked to any chunk;
    // a nested chunk is copied deeply.
    virtual ISaveDataElement* GetCopy() const = 0;

    const std::string& GetName() const { return _name; }
    int32_t GetType() const { return _type; }
    ISaveDataElement* GetNext() const { return _next; }
    void SetNext(ISaveDataElement* next) { _next = next; }

protected:
    std::string _name;
    int32_t _type;
    ISaveDataElement* _next;
};

// An element holding a bool, an int, a float or a text.
template <typename T>
class CSaveDataElement : public ISaveDataElement
{
public:
    CSaveDataElement(const std::string& name, const T& value)
        : ISaveDataElement(name, SSaveDataTypeOf<T>::code), _value(value)
    {
    }

    ISaveDataElement* GetCopy() const override { return new CSaveDataElement<T>(_name, _value); }

    const T& GetValue() const { return _value; }
    void SetValue(const T& value) { _value = value; }

private:
    T _value;
};

// An element holding a nested chunk, which it owns.
template <>
class CSaveDataElement<CSaveData*> : public ISaveDataElement
{
public:
    // Takes ownership of `chunk` (which may be null).
    CSaveDataElement(const std::string& name, CSaveData* chunk);
    ~CSaveDataElement() override;

    ISaveDataElement* GetCopy() const override;

    CSaveData* GetValue() const { return _value; }
    // Destroys the chunk held so far and takes ownership of `chunk`.
    void SetValue(CSaveData* chunk);

private:
    CSaveData* _value;
};

// An element that is nothing but its name.
class CSaveDataSimpleElement : public ISaveDataElement
{
public:
    explicit CSaveDataSimpleElement(const std::string& name) : ISaveDataElement(name, SAVE_DATA_TYPE_SIMPLE) {}

    ISaveDataElement* GetCopy() const override { return new CSaveDataSimpleElement(_name); }
};
