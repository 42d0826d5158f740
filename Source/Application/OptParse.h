#pragma once

// A small getopt-style parser of long and short options over a null-ended argument vector. It keeps
// its whole state in one record, so parsing needs no globals and can be repeated; by default it
// permutes the vector so that arguments that are not options collect behind the options.

// Parser state.
struct optparse
{
    char** args;
    int permute;
    int next_index;
    int option;
    char* option_arg;
    char error_text[64];
    int cluster_pos;
};

enum optparse_argtype
{
    OPTPARSE_NONE = 0,
    OPTPARSE_REQUIRED = 1,
    OPTPARSE_OPTIONAL = 2
};

// One row of an option table; a row with a null long_name and a short_name of 0 ends the table.
struct optparse_long
{
    const char* long_name;
    int short_name;
    int arg_kind;
};

void optparse_init(struct optparse* options, char** argv);
// One step over short options: letters, each followed by ":" (argument required) or "::" (optional).
// Returns the option character, '?' with error_text set, or -1 at the end of the options.
int optparse(struct optparse* options, const char* optstring);
// One step over long and short options; longindex (may be null) receives the matched row or -1.
int optparse_long(struct optparse* options, const struct optparse_long* longopts, int* longindex);
// Short options written with one dash, tried against the table's short names.
int optparse_long_fallback(struct optparse* options, const struct optparse_long* longopts, int* longindex);
// Builds error_text from the message and the offending text; returns '?'.
int optparse_error(struct optparse* options, const char* message, const char* data);
// The next argument, moving past it; null at the end.
char* optparse_arg(struct optparse* options);
