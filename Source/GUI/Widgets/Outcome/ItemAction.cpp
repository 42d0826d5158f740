#include "GUI/Widgets/Outcome/ItemAction.h"

namespace {

// Headers of the actions after "found", whose header depends on the item type.
const char* const ACTION_HEADERS[] = {
    nullptr,
    "OUTCOME_ITEM_GAIN",
    "OUTCOME_ITEM_LOSS",
    "OUTCOME_ITEM_REPLACEMENT",
};

} // namespace

const char* GetItemActionHeaderKey(EItemAction action, EItemType type)
{
    if (action == ITEM_ACTION_FOUND)
        return type == ITEM_TYPE_VALUABLE ? "OUTCOME_VALUABLE_ITEM" : "OUTCOME_USEFUL_ITEM";
    const int index = static_cast<int>(action);
    if (index < 0 || index >= static_cast<int>(sizeof(ACTION_HEADERS) / sizeof(ACTION_HEADERS[0])))
        return nullptr;
    return ACTION_HEADERS[index];
}
