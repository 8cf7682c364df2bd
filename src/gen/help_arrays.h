// The fillers of the source's help arrays: the longest view is written out
// line by line, a shorter one, when a longer exists, as pointers into it;
// and the writers of those array bodies from help lines.
#ifndef QUILLET_GEN_HELP_ARRAYS_H
#define QUILLET_GEN_HELP_ARRAYS_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "gen/context.h"
#include "text/help_line.h"

// The help lines of the three views, computed once before rendering, laid
// out and in their parts.
struct help_views {
  std::vector<std::string> plain;     // neither hidden options nor details
  std::vector<std::string> full;      // hidden options, no details
  std::vector<std::string> detailed;  // hidden options and details
  std::vector<help_line> plain_parts;
  std::vector<help_line> full_parts;
  std::vector<help_line> detailed_parts;
};

// Writes each line as a literal entry (a quoted line and a comma), each
// followed by a line feed and `indent` blanks.  Each line goes through
// literal_text (bare quotes escaped, no trigraph can form).
void generate_help_literal_array(std::ostream &stream, unsigned indent,
                                 const std::vector<std::string> &lines);

// Writes the body of a function that fills `target_array` with pointers into
// `source_array`: one assignment for every line of `short_list`, pointing at
// its next equal line in `long_list` (or, when `long_list` holds no such line
// further on, storing the line itself as a literal), then the null
// terminator.  Returns the number of entries of the target array
// (assignments plus the terminator) as decimal text.
std::string generate_help_option_print_from_lists(std::ostream &stream, unsigned indent,
                                                  const std::vector<std::string> &long_list,
                                                  const std::vector<std::string> &short_list,
                                                  const std::string &target_array,
                                                  const std::string &source_array);

// The number of entries that generate_help_option_print_from_lists writes
// for a short list: one per line, plus the terminator.
std::size_t mapped_help_entries(const std::vector<std::string> &short_list);

help_views compute_help_views(const description &desc, const generator_options &options);
help_views compute_help_views(const gen_context &ctx);

// Entries (the terminator included) of the plain help array as decimal
// text, for the declaration that follows the filling function; empty when
// that array is written out line by line.
std::string help_array_size(const gen_context &ctx, const help_views &views);
// The same for the full help array, which is filled from the detailed one
// when both are generated; empty otherwise.
std::string full_help_array_size(const gen_context &ctx, const help_views &views);

void generate_detailed_help_option_print(std::ostream &stream, unsigned indent,
                                         const help_views &views);
void generate_full_help_option_print(std::ostream &stream, unsigned indent,
                                     const gen_context &ctx, const help_views &views);
void generate_help_option_print(std::ostream &stream, unsigned indent, const gen_context &ctx,
                                const help_views &views);

// A translated parser's layout at run time.  The functions that every
// parser of the file shares, with the table of character widths.
void generate_help_layout(std::ostream &stream, unsigned indent);

// One parser's help lines in their parts, each distinct line one row:
// first its `texts` (the usage line, whose lead `package_macro` ends with
// the package macro, then the purpose, the description and the version
// text, as the source prints them: rows 0 to 3), then the lines of its
// views that have arrays; and the row of each array entry.
void generate_help_rows(std::ostream &stream, unsigned indent, const gen_context &ctx,
                        const help_views &views, const std::vector<help_line> &texts,
                        bool package_macro);

#endif
