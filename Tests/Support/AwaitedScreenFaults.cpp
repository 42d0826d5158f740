#include "Support/AwaitedScreenFaults.h"

const std::vector<SAwaitedScreenFault>& AwaitedScreenFaults()
{
    static const std::vector<SAwaitedScreenFault> faults = {
        // The dialogue: the last line stays under the new one; the speakers' names.
        {"screens-fight", "two in one place", "DialogueWidget/SpeechPrompt", ""},
        {"screens-fight", "texts overlap", "DialogueWidget/SpeechPrompt", ""},
        {"screens-fight", "text partly under a picture", "DialogueWidget/SpeechPrompt", "DialogueWidget/SpeechPrompt"},
        {"screens-fight", "", "DialogueWidget/Root/LeftCharacterName", ""},
        {"screens-fight", "", "DialogueWidget/Root/RightCharacterName", ""},
        // The fight: the skill's tooltip, the formidable foe's bar over its stats.
        {"screens-fight", "", "EncounterWidget/SkillPrompt/Root/", ""},
        {"screens-fight", "text partly under a picture", "EnemyStatsWidget/", "EnemyStatsWidget/FrontPanel"},
        {"screens-fight", "text partly under a picture", "", "under EncounterWidget/SkillPrompt"},
        // The tutorial's bubbles: outside the window, over what they point at and what lies near it;
        // the glow's rectangle under the trade's buttons.
        {"screens-menus", "", "TextBubbleWidget", ""},
        {"screens-menus", "text partly under a picture", "", "under TextBubbleWidget"},
        {"screens-menus", "text partly under a picture", "MerchantWidget/", "MenuGlowWidget"},
    };
    return faults;
}

const SAwaitedScreenFault* FindAwaitedScreenFault(const std::string& finding)
{
    // "STEP SCREEN: kind: node: detail"
    const size_t kindAt = finding.find(": ");
    if (kindAt == std::string::npos)
        return nullptr;
    const std::string rest = finding.substr(kindAt + 2);
    for (const SAwaitedScreenFault& fault : AwaitedScreenFaults())
    {
        const std::string kind = fault.kind;
        const size_t nodeAt = rest.find(": ");
        if (nodeAt == std::string::npos || (!kind.empty() && rest.compare(0, nodeAt, kind) != 0))
            continue;
        const std::string node = rest.substr(nodeAt + 2);
        const std::string detail = node.substr(node.find(": ") == std::string::npos ? node.size() : node.find(": "));
        if (node.compare(0, std::string(fault.node).size(), fault.node) == 0 &&
            detail.find(fault.detail) != std::string::npos)
            return &fault;
    }
    return nullptr;
}
