/*
 * Turns a kind of screen fault into a short lower-case phrase, through one switch that keeps no
 * state and calls nothing else. The phrase follows the enumerator's own words, so a kind and its
 * text can be found from each other by search.
 */
#include "Support/ScreenFault.h"

// Hands back a string literal, which lives as long as the program: the caller may keep the pointer
// and must not free it. The result is never null, whatever value comes in.
const char* NameOf(EScreenFault kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added without a text here. A default would silence that.
    switch (kind)
    {
    case EScreenFault::TEXT_CUT_AT_THE_BOTTOM:
        return "text cut at the bottom";
    case EScreenFault::TEXT_WIDER_THAN_ITS_BOX:
        return "text wider than its box";
    case EScreenFault::TEXT_CUT_BY_ITS_PANEL:
        return "text cut by its panel";
    // The apostrophe is why the texts are written out by hand: BOXS becomes "box's", while the S
    // of TEXTS_OVERLAP is a plain plural, which lower-casing the enumerator could not tell apart.
    case EScreenFault::LINE_CUT_BY_ITS_BOXS_EDGE:
        return "line cut by its box's edge";
    case EScreenFault::TEXTS_OVERLAP:
        return "texts overlap";
    case EScreenFault::TEXT_OVER_A_PICTURE_NOT_ITS_OWN:
        return "text over a picture not its own";
    case EScreenFault::TEXT_PARTLY_UNDER_A_PICTURE:
        return "text partly under a picture";
    case EScreenFault::EMPTY_LABEL:
        return "empty label";
    case EScreenFault::TEXT_TOO_SMALL_TO_READ:
        return "text too small to read";
    case EScreenFault::LIST_ROW_WITHOUT_ITS_NAME:
        return "list row without its name";
    case EScreenFault::PICTURE_CUT_BY_ITS_PANEL:
        return "picture cut by its panel";
    case EScreenFault::ENTRY_OUTSIDE_ITS_LIST:
        return "entry outside its list";
    case EScreenFault::PICTURE_CUT_BY_THE_WINDOW:
        return "picture cut by the window";
    case EScreenFault::OUTSIDE_THE_SCREEN:
        return "outside the screen";
    case EScreenFault::EMPTY_FRAME:
        return "empty frame";
    case EScreenFault::PICTURE_SMALL_IN_ITS_FRAME:
        return "picture small in its frame";
    case EScreenFault::POPUP_OVER_A_LINE_NOT_ITS_OWN:
        return "popup over a line not its own";
    case EScreenFault::POPUP_OVER_A_PICTURE_NOT_ITS_OWN:
        return "popup over a picture not its own";
    // The popup kinds differ by a word or two, and each keeps a text of its own, so the phrase
    // alone still tells which one it was.
    case EScreenFault::POPUP_OVER_A_DIALOGUE_LINE:
        return "popup over a dialogue line";
    case EScreenFault::POPUP_OVER_A_CARDS_NAME:
        return "popup over a card's name";
    case EScreenFault::POPUP_OVER_A_SCREENS_LINE:
        return "popup over a screen's line";
    case EScreenFault::POPUP_OVER_A_SCREENS_PICTURE:
        return "popup over a screen's picture";
    case EScreenFault::POPUP_LEFT_OVER_ANOTHER_SCREEN:
        return "popup left over another screen";
    case EScreenFault::TWO_POPUPS_AT_ONCE:
        return "two popups at once";
    case EScreenFault::TWO_IN_ONE_PLACE:
        return "two in one place";
    case EScreenFault::ARROW_AT_NOTHING:
        return "arrow at nothing";
    case EScreenFault::BUBBLE_OVER_ITS_TARGET:
        return "bubble over its target";
    case EScreenFault::BUBBLE_OVER_THE_CONTROL:
        return "bubble over the control";
    case EScreenFault::CAPTION_OVER_A_LINE_NOT_ITS_OWN:
        return "caption over a line not its own";
    case EScreenFault::CAPTION_OVER_A_SLOT_NOT_ITS_OWN:
        return "caption over a slot not its own";
    case EScreenFault::CAPTION_OVER_A_PICTURE_NOT_ITS_OWN:
        return "caption over a picture not its own";
    case EScreenFault::LESSON_NEVER_SHOWN:
        return "lesson never shown";
    case EScreenFault::FIGURE_CUT_AT_ITS_PICTURES_EDGE:
        return "figure cut at its picture's edge";
    case EScreenFault::STAT_IN_TWO_COLOURS:
        return "stat in two colours";
    case EScreenFault::PANEL_CHANGED_BEFORE_THE_LOG:
        return "panel changed before the log";
    case EScreenFault::FIGURE_NAMED_OTHERWISE:
        return "figure named otherwise";
    case EScreenFault::FLOATING_NUMBERS_OVERLAP:
        return "floating numbers overlap";
    }
    // Reached by a value that matches no case, such as a number cast to the enum. Without this
    // return the function would run off its end, which is undefined behaviour.
    return "?";
}
