#pragma once

#include <string>
#include <vector>

// What the story needs of the player at one step, as the play-through bot reads it from its road
// table: a text file of rows "ROAD CHAPTER.STEP NEED VALUES...", where ROAD is "any", "ordinary"
// or "alternate" and NEED one of
//   travel LOCATION...   in travel, go to the first of these that is offered
//   fight win|lose|SKILL in a fight, use the skill that deals the most or the least damage, or the
//                        named skill when it is offered
//   equip ITEM           wield or wear the item (the equipment screen)
//   slot-skills          fill every combat-skill slot (the skills screen)
//   trade give=A,B take=C  with the merchant screen: hand over A and B, take C; with at=MERCHANT
//                        only on that merchant's screen; of A and B what the hero holds, traded
//                        again at every visit while he holds one (and does not wear them);
//                        give=valuable sells one valuable the road asks for nowhere
//   answer yes|no        the answer to a yes-or-no question
// "#" starts a comment. A step may have several needs of different kinds.
struct SBotNeed
{
    enum EKind
    {
        TRAVEL,
        FIGHT,
        EQUIP,
        SLOT_SKILLS,
        TRADE,
        ANSWER,
    };

    std::string road;
    int chapter = 0;
    int step = 0;
    EKind kind = TRAVEL;
    // travel: the locations; fight, equip, answer: the one value; trade: unused.
    std::vector<std::string> values;
    std::vector<std::string> give;
    std::vector<std::string> take;
    // trade: the merchant it is for, empty for any merchant met at the step.
    std::string merchant;
    int line = 0;
};

class CBotRoad
{
public:
    // Reads the rows of a table; false with a message naming the first bad line.
    bool Parse(const std::string& text, std::string* error);
    bool Load(const std::string& fileName, std::string* error);

    // The need of that kind for the road at that step, or null. A row of the road itself comes
    // before a row of "any".
    const SBotNeed* Find(const std::string& road, int chapter, int step, SBotNeed::EKind kind) const;
    // The trade row of a step for a merchant's screen: a step may have one row per merchant and
    // one for any other.
    const SBotNeed* FindTrade(const std::string& road, int chapter, int step, const std::string& merchant) const;
    const std::vector<SBotNeed>& GetNeeds() const { return _needs; }

    // The table the bot uses by default.
    static std::string DefaultFile();

private:
    std::vector<SBotNeed> _needs;
};
