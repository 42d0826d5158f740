/*
 * Walks a null-ended argument vector one option per call, with the whole position held in the
 * caller's record: next_index picks the argument and cluster_pos the letter inside a group such as
 * "-nd". optparse_long sorts the current argument by its dashes, matches long names against the
 * table itself and hands short groups to optparse through a letter string built from the same
 * table. Arguments that are not options are stepped over recursively and moved behind the option
 * found. The record must go through optparse_init first, and once -1 is returned next_index stands
 * at the first remaining argument.
 */
#include "Application/OptParse.h"

#include <cstring>
#include <string>

namespace {

const char* const MessageInvalid = "invalid option";
const char* const MessageMissing = "option requires an argument";
const char* const MessageTooMany = "option takes no arguments";

bool IsDashDash(const char* arg)
{
    return arg != nullptr && arg[0] == '-' && arg[1] == '-' && arg[2] == '\0';
}

// A lone "-" fails this test and the long one, so it is handled as an ordinary argument.
bool IsShortOption(const char* arg)
{
    return arg != nullptr && arg[0] == '-' && arg[1] != '-' && arg[1] != '\0';
}

bool IsLongOption(const char* arg)
{
    return arg != nullptr && arg[0] == '-' && arg[1] == '-' && arg[2] != '\0';
}

// Leaves cluster_pos alone, because a half-read group of letters must survive into the next call.
void ClearResult(struct optparse* options)
{
    options->error_text[0] = '\0';
    options->option = 0;
    options->option_arg = nullptr;
}

// Moves the skipped argument at index to just before next_index, so that skipped arguments
// collect behind the options in the order in which they stood.
void Permute(struct optparse* options, int index)
{
    char* skipped = options->args[index];
    for (int i = index; i < options->next_index - 1; ++i)
    {
        options->args[i] = options->args[i + 1];
    }
    options->args[options->next_index - 1] = skipped;
}

// Runs one step past the argument at next_index, which is not an option, then puts it behind.
template <typename Step>
int SkipNonOption(struct optparse* options, Step step)
{
    // Without permuting, the first argument that is not an option ends the parse and next_index
    // stays on it.
    if (options->permute == 0)
    {
        return -1;
    }
    const int index = options->next_index;
    options->next_index++;
    const int result = step();
    Permute(options, index);
    options->next_index--;
    return result;
}

// OPTPARSE_NONE, _REQUIRED or _OPTIONAL for a letter of optstring, -1 for any other character.
int ArgumentKind(const char* optstring, char c)
{
    // strchr also finds the terminating null, and the look at letter[1] would then run past the
    // string; a colon is only a marker in optstring, not a letter.
    if (c == ':' || c == '\0')
    {
        return -1;
    }
    const char* letter = std::strchr(optstring, c);
    if (letter == nullptr)
    {
        return -1;
    }
    if (letter[1] != ':')
    {
        return OPTPARSE_NONE;
    }
    return letter[2] == ':' ? OPTPARSE_OPTIONAL : OPTPARSE_REQUIRED;
}

// Both fields must be empty, so a row with a letter but no long name is still a valid short-only
// option.
bool IsTableEnd(const struct optparse_long* longopts, int i)
{
    return longopts[i].long_name == nullptr && longopts[i].short_name == 0;
}

// The name matches up to the end of the written option or up to its first "=".
bool LongNameMatches(const char* longName, const char* written)
{
    const char* a = written;
    const char* n = longName;
    for (; *a != '\0' && *n != '\0' && *a != '='; ++a, ++n)
    {
        if (*a != *n)
        {
            return false;
        }
    }
    // The table's name must be used up as well, so abbreviations fail: "nosound=1" matches
    // "nosound", but "nosou" does not.
    return *n == '\0' && (*a == '\0' || *a == '=');
}

int LongOption(struct optparse* options, const struct optparse_long* longopts, int* longindex)
{
    ClearResult(options);
    char* name = options->args[options->next_index] + 2;
    // Moved on before the search, so that an unknown option is passed too and a caller looping
    // until -1 makes progress.
    options->next_index++;
    for (int i = 0; !IsTableEnd(longopts, i); ++i)
    {
        const struct optparse_long& row = longopts[i];
        if (row.long_name == nullptr || !LongNameMatches(row.long_name, name))
        {
            continue;
        }
        if (longindex != nullptr)
        {
            *longindex = i;
        }
        // Set before the argument checks, so after a '?' for a wrong or missing argument the
        // record still tells which option it was; for an unknown name it stays 0.
        options->option = row.short_name;
        char* equals = std::strchr(name, '=');
        if (equals != nullptr)
        {
            if (row.arg_kind == OPTPARSE_NONE)
            {
                return optparse_error(options, MessageTooMany, row.long_name);
            }
            // "--name=" yields an empty string, not null. An optional argument can be given only
            // in this form, as the branch below takes the following argument for required ones
            // alone.
            options->option_arg = equals + 1;
        }
        else if (row.arg_kind == OPTPARSE_REQUIRED)
        {
            options->option_arg = options->args[options->next_index];
            if (options->option_arg == nullptr)
            {
                return optparse_error(options, MessageMissing, row.long_name);
            }
            options->next_index++;
        }
        return options->option;
    }
    return optparse_error(options, MessageInvalid, name);
}

} // namespace

void optparse_init(struct optparse* options, char** argv)
{
    options->args = argv;
    options->permute = 1;
    // Entry 0 is the program's name. The first step reads entry 1, so the vector must hold at
    // least that name before its null.
    options->next_index = 1;
    options->option = 0;
    options->option_arg = nullptr;
    options->error_text[0] = '\0';
    options->cluster_pos = 0;
}

int optparse_error(struct optparse* options, const char* message, const char* data)
{
    // Two bytes are kept back for the closing quote and the null: with 64 bytes the text stops at
    // 62, the quote lands at most at index 62 and the null at 63. Longer data is cut short.
    const size_t limit = sizeof(options->error_text) - 2;
    size_t p = 0;
    const char* const separator = " -- '";
    for (const char* s = message; *s != '\0' && p < limit; ++s)
    {
        options->error_text[p++] = *s;
    }
    for (const char* s = separator; *s != '\0' && p < limit; ++s)
    {
        options->error_text[p++] = *s;
    }
    for (const char* s = data; *s != '\0' && p < limit; ++s)
    {
        options->error_text[p++] = *s;
    }
    options->error_text[p++] = '\'';
    options->error_text[p] = '\0';
    return '?';
}

int optparse(struct optparse* options, const char* optstring)
{
    ClearResult(options);
    char* arg = options->args[options->next_index];
    if (arg == nullptr)
    {
        return -1;
    }
    if (IsDashDash(arg))
    {
        // Passing "--" makes next_index point at what follows it; nothing after it is read as an
        // option.
        options->next_index++;
        return -1;
    }
    if (!IsShortOption(arg))
    {
        return SkipNonOption(options, [&] { return optparse(options, optstring); });
    }
    char* letter = arg + options->cluster_pos + 1;
    options->option = letter[0];
    // Within bounds, since the current argument is not null and the entry after it is at worst the
    // closing null.
    char* next = options->args[options->next_index + 1];
    switch (ArgumentKind(optstring, letter[0]))
    {
    case OPTPARSE_NONE:
        if (letter[1] != '\0')
        {
            // next_index stays on the group: "-nd" gives 'n' now and 'd' on the next call, and
            // only the last letter moves on.
            options->cluster_pos++;
        }
        else
        {
            options->cluster_pos = 0;
            options->next_index++;
        }
        return letter[0];
    case OPTPARSE_REQUIRED:
        options->cluster_pos = 0;
        options->next_index++;
        if (letter[1] != '\0')
        {
            // The rest of the group is the value, so "-ofile" gives "file" when 'o' requires an
            // argument.
            options->option_arg = letter + 1;
        }
        else if (next != nullptr)
        {
            options->option_arg = next;
            options->next_index++;
        }
        else
        {
            const char text[2] = {letter[0], '\0'};
            return optparse_error(options, MessageMissing, text);
        }
        return letter[0];
    case OPTPARSE_OPTIONAL:
        options->cluster_pos = 0;
        options->next_index++;
        options->option_arg = letter[1] != '\0' ? letter + 1 : nullptr;
        return letter[0];
    default:
    {
        const char text[2] = {letter[0], '\0'};
        // The rest of the cluster goes with the bad letter; the next argument starts afresh.
        options->cluster_pos = 0;
        options->next_index++;
        return optparse_error(options, MessageInvalid, text);
    }
    }
}

int optparse_long_fallback(struct optparse* options, const struct optparse_long* longopts, int* longindex)
{
    std::string letters;
    for (int i = 0; !IsTableEnd(longopts, i); ++i)
    {
        if (longopts[i].short_name != 0)
        {
            letters += static_cast<char>(longopts[i].short_name);
            // The kind's number is the count of colons optparse expects: 0 for none, 1 for
            // required, 2 for optional.
            letters.append(static_cast<size_t>(longopts[i].arg_kind), ':');
        }
    }
    const int result = optparse(options, letters.c_str());
    if (longindex != nullptr)
    {
        *longindex = -1;
        for (int i = 0; result != -1 && !IsTableEnd(longopts, i); ++i)
        {
            if (longopts[i].short_name == options->option)
            {
                *longindex = i;
                break;
            }
        }
    }
    return result;
}

int optparse_long(struct optparse* options, const struct optparse_long* longopts, int* longindex)
{
    char* arg = options->args[options->next_index];
    if (arg == nullptr)
    {
        return -1;
    }
    if (IsDashDash(arg))
    {
        options->next_index++;
        return -1;
    }
    if (IsShortOption(arg))
    {
        return optparse_long_fallback(options, longopts, longindex);
    }
    if (!IsLongOption(arg))
    {
        return SkipNonOption(options, [&] { return optparse_long(options, longopts, longindex); });
    }
    return LongOption(options, longopts, longindex);
}

char* optparse_arg(struct optparse* options)
{
    char* arg = options->args[options->next_index];
    // Drops any position inside a group, so the next option is read from its first letter.
    options->cluster_pos = 0;
    if (arg != nullptr)
    {
        options->next_index++;
    }
    return arg;
}
