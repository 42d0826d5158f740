/*
 * Cuts an outcome text at fixed positions: "EN_Bandit" gives "EN" and "Bandit", and the separator
 * is dropped without checking which character it is.
 */
#include "Game/Locations/OutcomeText.h"

#include <cstdio>

namespace OutcomeText
{
bool Split(const std::string& text, std::string& kind, std::string& payload)
{
    kind.clear();
    payload.clear();
    if (text.size() < PrefixLength)
    {
        std::printf("Outcome text \"%s\" is shorter than its kind prefix and is ignored.\n", text.c_str());
        return false;
    }
    kind = text.substr(0, PrefixLength - 1);
    payload = text.substr(PrefixLength);
    return true;
}
} // namespace OutcomeText
