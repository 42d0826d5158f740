#pragma once

#include <string>

// Outcome texts such as "EN_Bandit": a two-letter kind, one separator and the payload, a script
// name, from the fourth character on.
namespace OutcomeText
{
constexpr std::size_t PrefixLength = 3;

// Splits a text into its kind and its payload. A text shorter than the prefix has neither: it is
// refused with one line on standard output and both outputs are left empty.
bool Split(const std::string& text, std::string& kind, std::string& payload);
} // namespace OutcomeText
