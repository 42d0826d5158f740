#pragma once

#include <ostream>

// The kinds of fault the screen inspector finds, by family: what a text, a picture, an overlay
// (a popup, a bubble, a lesson) and a fight's figures show wrong.
enum class EScreenFault
{
    // Texts.
    TEXT_CUT_AT_THE_BOTTOM,
    TEXT_WIDER_THAN_ITS_BOX,
    TEXT_CUT_BY_ITS_PANEL,
    LINE_CUT_BY_ITS_BOXS_EDGE,
    TEXTS_OVERLAP,
    TEXT_OVER_A_PICTURE_NOT_ITS_OWN,
    TEXT_PARTLY_UNDER_A_PICTURE,
    EMPTY_LABEL,
    TEXT_TOO_SMALL_TO_READ,
    LIST_ROW_WITHOUT_ITS_NAME,
    // Pictures.
    PICTURE_CUT_BY_ITS_PANEL,
    ENTRY_OUTSIDE_ITS_LIST,
    PICTURE_CUT_BY_THE_WINDOW,
    OUTSIDE_THE_SCREEN,
    EMPTY_FRAME,
    PICTURE_SMALL_IN_ITS_FRAME,
    // Overlays.
    POPUP_OVER_A_LINE_NOT_ITS_OWN,
    POPUP_OVER_A_PICTURE_NOT_ITS_OWN,
    POPUP_OVER_A_DIALOGUE_LINE,
    POPUP_OVER_A_CARDS_NAME,
    POPUP_OVER_A_SCREENS_LINE,
    POPUP_OVER_A_SCREENS_PICTURE,
    POPUP_LEFT_OVER_ANOTHER_SCREEN,
    TWO_POPUPS_AT_ONCE,
    TWO_IN_ONE_PLACE,
    ARROW_AT_NOTHING,
    BUBBLE_OVER_ITS_TARGET,
    BUBBLE_OVER_THE_CONTROL,
    CAPTION_OVER_A_LINE_NOT_ITS_OWN,
    CAPTION_OVER_A_SLOT_NOT_ITS_OWN,
    CAPTION_OVER_A_PICTURE_NOT_ITS_OWN,
    LESSON_NEVER_SHOWN,
    // A fight's figures.
    FIGURE_CUT_AT_ITS_PICTURES_EDGE,
    STAT_IN_TWO_COLOURS,
    PANEL_CHANGED_BEFORE_THE_LOG,
    FIGURE_NAMED_OTHERWISE,
    FLOATING_NUMBERS_OVERLAP,
};

// The kind's name as the findings show it ("text cut at the bottom").
const char* NameOf(EScreenFault kind);

inline std::ostream& operator<<(std::ostream& out, EScreenFault kind)
{
    return out << NameOf(kind);
}
