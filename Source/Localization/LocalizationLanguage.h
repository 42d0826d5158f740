#pragma once

// The languages of the localisation table, numbered by the table column that holds them.
// CLocalizationSystem derives from this class, so the enumeration is reachable as
// CLocalizationSystem::Language (and its values as CLocalizationSystem::ENG, ...) while
// low-level code such as TypeConverter can name it without pulling in the whole table.

// X(enumerator, column, text): the one table the enumeration and its texts come from.
// Columns 0 (the keys) and 1 (unused) have no language text.
#define GALDMERE_LOCALIZATION_LANGUAGES(X) \
    X(LANGUAGE_KEYS, 0, "")                \
    X(LANGUAGE_UNUSED, 1, "")              \
    X(ENG, 2, "ENG")                       \
    X(POL, 3, "POL")                       \
    X(GER, 4, "GER")                       \
    X(FRE, 5, "FRE")                       \
    X(SPA, 6, "SPA")

class CLocalizationLanguage
{
public:
#define GALDMERE_LANGUAGE_ENUMERATOR(name, column, text) name = column,
    enum Language
    {
        GALDMERE_LOCALIZATION_LANGUAGES(GALDMERE_LANGUAGE_ENUMERATOR)
    };
#undef GALDMERE_LANGUAGE_ENUMERATOR
};
