#pragma once

#include <string>

// The Lua text a class installs on its script class table: the constructor New, then the method
// wrappers, then the getter (and setter) of each property, each definition followed by one space.
class CLuaPrototypeText
{
public:
    explicit CLuaPrototypeText(const char* scriptClass);

    void AddMethod(const char* name, const char* parameters, bool hasResult);
    void AddGetter(const char* property);
    void AddSetter(const char* property);

    const std::string& GetText() const { return _text; }

    // Number of names in a parameter list such as "name, value" ("" has none).
    static constexpr int CountParameters(const char* names)
    {
        int commas = 0;
        bool any = false;
        for (; *names; ++names)
        {
            if (*names == ',')
                ++commas;
            else if (*names != ' ')
                any = true;
        }
        return any ? commas + 1 : 0;
    }

private:
    std::string _scriptClass;
    std::string _text;
};
