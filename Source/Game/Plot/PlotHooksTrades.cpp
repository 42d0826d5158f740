/*
 * Turns what happens at a merchant's table into story progress. Opening the screen, laying goods
 * down or taking them back, closing a trade and leaving each reach a method here, which acts only
 * if the current chapter, step and merchant match. Completed trades mostly just record their
 * result, in flags or the step, and leaving the screen then reads that record to choose the scene
 * that follows. A table of wanted goods drives both the question of what the story still needs and
 * the marking of chapter 6's deliveries.
 */
#include <algorithm>

#include "Base/Director.h"
#include "Events/EventSystem.h"
#include "Events/GUIEvents.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "Game/Item.h"
#include "Game/Merchants/Merchant.h"
#include "Game/Player/Player.h"
#include "Game/Plot/PlotAction.h"
#include "Localization/LocalizationSystem.h"
#include "SaveData/SaveDataManager.h"
#include "Utils/Utils.h"

using A = CPlot::SAction;

// The merchant screen's hooks: the tutorial's trade lesson at the inn and the story trades of
// chapters 3, 4 and 6.

namespace
{

// The lesson is given at the inn's first trade: the ring for the mead.
const char* const LessonPlayerItem = "RubyRing";
const char* const LessonMerchantItem = "FlagonOfMead";
// Shared by the trade hook, which notes the sale, and the exit hook, which answers it; both must
// mean the same merchant or the scene never plays.
const char* const WitchsCoinMerchant = "TravelingMerchant";

// The guard of the lesson's hooks. The step stays at 13 through the trade itself, so the exit hook
// still finds the lesson running and can finish the tutorial.
bool InTradeLesson(int chapter, int step)
{
    return chapter == CPlot::TutorialChapter && step == 13;
}

// A null item matches no name, so callers need no check of their own.
bool Named(const CItem* item, const char* name)
{
    return item != nullptr && item->GetName() == name;
}

// How many entries of one side of the table are the partner item (the prompt is given once each).
int CountPartners(const std::vector<CItem*>& side, const char* partner)
{
    return static_cast<int>(
        std::count_if(side.begin(), side.end(), [partner](const CItem* item) { return Named(item, partner); }));
}

bool Contains(const std::vector<std::string>& names, const char* name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The second arrow is always off, so its target is only a filler. The event is allocated here and
// belongs to no one until a caller enqueues it.
CShowArrowBubbleEvent* ArrowBubble(const std::string& text, const cocos2d::Vec2& position, ARROW arrow,
                                   const cocos2d::Vec2& target, float lineWidth)
{
    auto* event = new CShowArrowBubbleEvent();
    event->Position = position;
    event->FirstArrowTarget = target;
    event->SecondArrowTarget = GetDefaultScreenPosition();
    event->Text = text;
    event->FirstArrow = arrow;
    event->SecondArrow = ARROW_NONE;
    event->Modal = false;
    event->LineWidth = lineWidth;
    return event;
}

// The trade lesson's prompts stand over the two portraits; they name their button, which glows,
// instead of pointing at it.
CShowArrowBubbleEvent* TablePrompt(const std::string& text)
{
    // With no arrow to aim, the position and the target are both the default screen position.
    CShowArrowBubbleEvent* event = ArrowBubble(text, GetDefaultScreenPosition(), ARROW_NONE, GetDefaultScreenPosition(), 900.0f);
    event->Lesson = true;
    return event;
}

} // namespace

// Outside the lesson the queue's locks must stay untouched, so the step is tested before anything
// else.
void CPlot::OnMerchantScreenOpened()
{
    if (!InTradeLesson(_chapter, _step))
        return;
    // The dialogue screen and the merchant screen each hold the game queue; the lesson's events
    // must run while both stay open. OnExitMerchantScreen takes the two locks back.
    CEventSystemBase* queue = CEventSystem<CGameEventSystem>::GetInstance();
    queue->Unlock();
    queue->Unlock();
    ShowTradeIntroduction();
}

// Shown at the start and again when a completed pair is broken up. The trade button's glow goes
// out here, since there is no longer a ready trade to press it for.
void CPlot::ShowTradeIntroduction()
{
    HideTextBubble();
    if (_mainScene != nullptr)
        _mainScene->GetMerchantWidget()->GetTradeButton()->HideGlow();
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(
        TablePrompt(CLocalizationSystem::GetInstance()->Get("TUTORIAL_TRADE_2")));
}

// The counterpart of the introduction, for when both lesson goods lie on the table. Without a main
// scene there is no button to name, so the old bubble is hidden and nothing is queued.
void CPlot::ShowTradeButtonTooltip()
{
    HideTextBubble();
    if (_mainScene == nullptr)
        return;
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(
        TablePrompt(CLocalizationSystem::GetInstance()->Get("TUTORIAL_TRADE_3")));
    _mainScene->GetMerchantWidget()->GetTradeButton()->ShowGlow();
}

// The pair can be completed from either side, so this and the merchant-side hook mirror each
// other: each checks the item just added, then looks for its partner opposite. A ring laid down
// against one flagon counts 1 and prompts once; with no flagon there the count is 0 and the
// introduction stays.
void CPlot::OnAddPlayerItemToTrade(CItem* item, const std::vector<CItem*>& merchantItems)
{
    if (!InTradeLesson(_chapter, _step) || !Named(item, LessonPlayerItem))
        return;
    for (int count = CountPartners(merchantItems, LessonMerchantItem); count > 0; --count)
        ShowTradeButtonTooltip();
}

void CPlot::OnAddMerchantItemToTrade(CItem* item, const std::vector<CItem*>& playerItems)
{
    if (!InTradeLesson(_chapter, _step) || !Named(item, LessonMerchantItem))
        return;
    for (int count = CountPartners(playerItems, LessonPlayerItem); count > 0; --count)
        ShowTradeButtonTooltip();
}

// Falls back to the introduction only if the partner is still on the other side. If the ring is
// taken back while no flagon lies opposite, there was no pair to break and the bubble is left
// alone.
void CPlot::OnRemovePlayerItemFromTrade(CItem* item, const std::vector<CItem*>& merchantItems)
{
    if (!InTradeLesson(_chapter, _step) || !Named(item, LessonPlayerItem))
        return;
    for (int count = CountPartners(merchantItems, LessonMerchantItem); count > 0; --count)
        ShowTradeIntroduction();
}

void CPlot::OnRemoveMerchantItemFromTrade(CItem* item, const std::vector<CItem*>& playerItems)
{
    if (!InTradeLesson(_chapter, _step) || !Named(item, LessonMerchantItem))
        return;
    for (int count = CountPartners(playerItems, LessonPlayerItem); count > 0; --count)
        ShowTradeIntroduction();
}

// At most one branch runs for a trade. A null merchant gives an empty name, which matches none of
// the story's merchants.
void CPlot::OnTradeCompleted(CMerchant* merchant, std::vector<std::string> given, std::vector<std::string> received)
{
    const std::string name = merchant != nullptr ? merchant->GetName() : std::string();
    // The goods are not looked at: any trade completed with the innkeeper at this step ends the
    // lesson.
    if (InTradeLesson(_chapter, _step) && name == "Innkeeper")
    {
        Teach("TaughtTrade", _taughtTrade);
        EndTradeLesson();
        return;
    }
    // The merchant the story sends the hero to for the witch's coin; he buys only valuables.
    if (_chapter == 3 && _step == 0 && name == WitchsCoinMerchant && !given.empty())
    {
        // Only noted here; the scene waits for OnExitMerchantScreen, which reads the mark and
        // clears it.
        _soldForTheWitch = true;
        return;
    }
    // Olum lets the hero go, and the quest of the scroll ends, only once the scroll itself is his.
    if (_chapter == 3 && _step == 3 && name == "MerchantOlum" && Contains(given, "CreationMythScroll"))
    {
        if (_mainScene != nullptr)
            _mainScene->GetMerchantWidget()->GetAcceptButton()->Enable();
        Play({A::QuestCompleted("QuestScrollSell")});
        return;
    }
    if (_chapter == 4 && (_step == 6 || _step == 8) && name == "YoungPirate" && Contains(received, "PilferedJournal"))
    {
        // The exit hook tests for steps 7 and 9, the ones after 6 and 8, so the step has to move
        // at the trade for the journal's scene to play on leaving.
        AdvanceStep();
        return;
    }
    if (_chapter == 4 && _step == 12 && name == "MerchantStableBoy" && Contains(received, "MessengerPigeon"))
    {
        // The pigeon flies off with the message at once.
        _player->RemoveItem(std::string("MessengerPigeon"));
        Play({A::FadeOutMusic(), A::AdvanceStep(), A::ExtraLocation("TalonpointEncampment", 2),
              A::QuestCompleted("QuestPigeon"), A::Bubble("PLOT_CHAPTER_4_PIGEON"), A::ShowBlackout(),
              A::Caption("PLOT_CHAPTER_4_CAPTION_2DAYS"), A::ChangeLocation("DenOfThieves"),
              A::Dialogue("C411FarewellToTyrfolt"), A::QuestReceived("QuestTalonpoint"), A::ResetLocations(),
              A::NextLocation()});
        return;
    }
    if (_chapter == 6)
        OnTradeCompletedInChapter6(name, given);
}

// Each row lists interchangeable goods, the chapter, and the first and last step, both inclusive,
// at which they are wanted. A row with a traded flag must also name its merchant and its save
// element, because OnTradeCompletedInChapter6 uses both without a null check. Rows without a flag
// are read only by WaitsFor.
const std::vector<CPlot::SStoryWant>& CPlot::StoryWants()
{
    static const std::vector<SStoryWant> wants = {
        {{"CreationMythScroll"}, 3, 3, 3, 1, "MerchantOlum", nullptr, nullptr},
        // The exorcism's four items, which the story takes once all are held.
        {{"FeySpearheads"}, 4, 29, 29, 2, nullptr, nullptr, nullptr},
        {{"ConsecratedSpringWater"}, 4, 29, 29, 2, nullptr, nullptr, nullptr},
        {{"TabletOfPaganLore"}, 4, 29, 29, 2, nullptr, nullptr, nullptr},
        {{"SilverChalice"}, 4, 29, 29, 2, nullptr, nullptr, nullptr},
        // The two sorcerers' goods; either silver piece will do.
        {{"SilverChalice", "SilverRing"}, 6, 12, 12, 2, "MerchantMarbanc", &CPlot::_silverTraded, "SilverTraded"},
        {{"MandrakeRoot"}, 6, 12, 12, 2, "MerchantMarbanc", &CPlot::_mandrakeTraded, "MandrakeTraded"},
        {{"BlackDiamond"}, 6, 12, 16, 2, "MerchantMarbanc2", &CPlot::_diamondTraded, "DiamondTraded"},
        {{"LightningWand"}, 6, 12, 16, 2, "MerchantMarbanc2", &CPlot::_wandTraded, "WandTraded"},
        {{"ManaDiadem"}, 6, 12, 16, 2, "MerchantMarbanc2", &CPlot::_diademTraded, "DiademTraded"},
        {{"AboriginalDreamcatcher"}, 6, 15, 16, 2, "MerchantMarbanc2", &CPlot::_dreamcatcherTraded,
         "DreamcatcherTraded"},
    };
    return wants;
}

// True while the story still lacks this good. A row drops out once its flag is set or the hero
// holds any one of its goods: in chapter 6 at step 12, a SilverRing in the pack means
// SilverChalice is no longer waited for. The same chalice in chapter 4 at step 29 has a row to
// itself, so there only the chalice counts.
bool CPlot::WaitsFor(const std::string& good) const
{
    for (const SStoryWant& want : StoryWants())
    {
        if (want.chapter != _chapter || _step < want.firstStep || _step > want.lastStep ||
            std::find(want.goods.begin(), want.goods.end(), good) == want.goods.end())
            continue;
        // Goods handed over are no longer held, so without this test a finished delivery would be
        // asked for again.
        if (want.traded != nullptr && this->*want.traded)
            continue;
        bool held = false;
        for (const std::string& other : want.goods)
            held = held || PlayerHolds(other.c_str());
        // One unmet row is enough; a met row does not end the search, as a later row may want the
        // same good.
        if (!held)
            return true;
    }
    return false;
}

void CPlot::OnTradeCompletedInChapter6(const std::string& merchant, const std::vector<std::string>& given)
{
    // A flag once set stays set, so the goods may come in several trades.
    bool taker = false;
    for (const SStoryWant& want : StoryWants())
    {
        // Deliveries count only at a row's last step, though WaitsFor asks for them earlier:
        // BlackDiamond is wanted from step 12 but marked as traded only at 16. The null flag is
        // tested first, which keeps rows without a merchant away from the name comparison.
        if (want.traded == nullptr || want.chapter != _chapter || want.lastStep != _step || merchant != want.takenBy)
            continue;
        taker = true;
        // Any one of the row's goods sets the flag, so a ring or a chalice serves equally for the
        // silver.
        for (const std::string& good : want.goods)
            if (Contains(given, good.c_str()))
                WriteBool(want.element, this->*want.traded, true);
    }
    // Trades with merchants who take nothing at this step change no flag and ask for no save.
    if (!taker)
        return;
    // Reads the flags rather than this trade's goods, so silver in one trade and mandrake in the
    // next still bring the music down.
    if (merchant == "MerchantMarbanc" && _silverTraded && _mandrakeTraded)
        Play({A::FadeOutMusic(), A::LockLocationMusic()});
    SaveWhenAtRest();
}

// Moves the player from the trade button to the accept button, which is enabled here and glows
// until OnExitMerchantScreen puts it out.
void CPlot::EndTradeLesson()
{
    if (_mainScene != nullptr)
    {
        CMerchantWidget* merchantWidget = _mainScene->GetMerchantWidget();
        merchantWidget->GetTradeButton()->HideGlow();
        HideTextBubble();
        merchantWidget->GetAcceptButton()->Enable();
        merchantWidget->GetTradeButton()->HideGlow();
    }
    Play({A::LockLocationMusic(), A::FadeOutMusic()});

    CEventSystemBase* gui = CEventSystem<CGUIEventSystem>::GetInstance();
    // The block, the bubble and the unblock go on the same queue in this order, so that the bubble
    // is handled between the two.
    gui->Enqueue(new CBlockInterfaceEvent());
    auto* bubble = new CShowBubbleEvent();
    bubble->Position = GetDefaultScreenPosition();
    bubble->Lesson = true;
    bubble->FirstArrowTarget = GetDefaultScreenPosition();
    bubble->SecondArrowTarget = GetDefaultScreenPosition();
    bubble->Text = CLocalizationSystem::GetInstance()->Get("TUTORIAL_TRADE_4");
    bubble->FirstArrow = ARROW_NONE;
    bubble->SecondArrow = ARROW_NONE;
    bubble->Modal = false;
    bubble->LineWidth = 900.0f;
    gui->Enqueue(bubble);
    gui->Enqueue(new CUnblockInterfaceEvent());
    if (_mainScene != nullptr)
        _mainScene->GetMerchantWidget()->GetAcceptButton()->ShowGlow();
}

// Plays what the visit has earned. Where the goods are incomplete the step is not advanced, so a
// later visit can still complete them.
void CPlot::OnExitMerchantScreen(CMerchant* merchant)
{
    const std::string name = merchant != nullptr ? merchant->GetName() : std::string();
    if (InTradeLesson(_chapter, _step))
    {
        if (_mainScene != nullptr)
            _mainScene->GetMerchantWidget()->GetAcceptButton()->HideGlow();
        HideTextBubble();
        // Stand in for the two locks released when the screen opened: the tutorial ends once the
        // bubble and the dialogue have released theirs.
        CEventSystemBase* queue = CEventSystem<CGameEventSystem>::GetInstance();
        queue->Lock();
        queue->Lock();
        Play({A::FinishTutorial()});
        return;
    }
    if (_chapter == 3 && _step == 0)
    {
        // The merchant thanks the hero for a sale, so his scene needs one made on this visit, with him.
        const bool sold = _soldForTheWitch && name == WitchsCoinMerchant;
        // Cleared on every exit at this step, whoever the merchant is, so a sale cannot count for
        // a later visit.
        _soldForTheWitch = false;
        if (!sold)
            return;
        Play({A::Dialogue("C301Merchant"), A::AdvanceStep(), A::ExtraLocation("HilltopVillage", 1),
              A::ExtraLocation("HilltopVillage", 2), A::NextLocation()});
        return;
    }
    if (_chapter == 4 && (_step == 7 || _step == 9) && name == "YoungPirate")
    {
        Play({A::QuestCompleted("QuestJournal"), A::Dialogue("C407PilferedJournal")});
        // Only the later of the two journal steps adds this location, so it is played apart,
        // between the dialogue and the move to the next location.
        if (_step == 9)
            Play({A::ExtraLocation("RiverPirateHideout", 2)});
        Play({A::NextLocation()});
        return;
    }
    if (_chapter == 6 && _step == 12 && name == "MerchantMarbanc")
    {
        // Both flags may date from earlier visits. With only one set, the hero gets the reminder
        // bubble and the step stays at 12.
        if (_silverTraded && _mandrakeTraded)
            Play({A::QuestCompleted("QuestMandrake"), A::Dialogue("C609Conjuration"), A::QuestReceived("QuestMemory"),
                  A::QuestReceived("QuestSubject"), A::RemoveExtraLocation("WitchsDen", 2),
                  A::ExtraLocation("HallOfVows", 2), A::AdvanceStep(), A::NextLocation()});
        else
            Play({A::Bubble("PLOT_CHAPTER_6_COMPONENTS_4"), A::NextLocation()});
        return;
    }
    if (_chapter == 6 && _step == 16 && name == "MerchantMarbanc2")
    {
        // All four goods are needed. With three of them delivered, the reminder plays and the
        // flags already set are kept for the next visit.
        if (_diamondTraded && _wandTraded && _diademTraded && _dreamcatcherTraded)
            Play({A::AdvanceStep(), A::Bubble("PLOT_CHAPTER_6_COMPONENTS_3"), A::RemoveExtraLocation("WitchsDen", 2),
                  A::ExtraLocation("CabalHideaway", 2), A::NextLocation()});
        else
            Play({A::Bubble("PLOT_CHAPTER_6_COMPONENTS_5"), A::NextLocation()});
    }
}
