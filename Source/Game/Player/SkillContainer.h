#pragma once

#include <string>

// What the skills screens need of a list of learned skills, whatever kind they hold. Indexes past
// the end are not errors: GetInfo says false, GetIcon gives "" and GetIndex gives NoIndex.
class ISkillContainer
{
public:
    static constexpr unsigned int NoIndex = 4294967295u;

    virtual unsigned int Size() = 0;
    virtual void Add(const std::string name) = 0;
    virtual void Remove(const std::string name) = 0;
    virtual bool GetInfo(unsigned int index, std::string& name, std::string& icon) = 0;
    // `value` is the text a passive skill shows for its level; "" for combat skills.
    virtual bool GetInfo(unsigned int index, std::string& name, std::string& description, std::string& icon,
                         unsigned int& amount, std::string& value) = 0;
    virtual std::string GetIcon(unsigned int index) = 0;
    virtual unsigned int GetIndex(const std::string name) = 0;
    virtual unsigned int GetAmount(const std::string name) = 0;

protected:
    ~ISkillContainer() = default;
};
