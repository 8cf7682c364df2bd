// The operands statement: the word that stands for the arguments which are
// no options, the help text that describes them and how many a command line
// may give; and the rules the statement follows.
#ifndef QUILLET_MODEL_OPERANDS_H
#define QUILLET_MODEL_OPERANDS_H

#include <optional>
#include <string>
#include <vector>

#include "model/option.h"
#include "report/diagnostics.h"

struct description;

struct operands_statement {
  std::string word;  // as written (C escapes kept), never empty
  maybe_text help;   // as written; none when the statement has none
  // The bounds of the count: min 0 is no lower bound, no max no upper one.
  // A bound written with more digits than a count holds is kept as the
  // largest count (which the C checks refuse).
  unsigned long long min = 0;
  std::optional<unsigned long long> max;
  int line = 0;  // of the keyword
};

// Whether a command line is held to a count at all.
inline bool has_count_bounds(const operands_statement &operands) {
  return operands.min > 0 || operands.max.has_value();
}

// How many operands a command line may give, as messages and pages say it:
// "at least 1", "at most 2", "exactly 2", "between 1 and 3"; empty when
// any count is accepted.
std::string operand_count_text(const operands_statement &operands);

// The same as a format whose %s conversions take `numbers` in their order
// ("at least %s" and "1"; empty and none when any count is accepted), for
// the parsers that translate the words.
std::string operand_count_format(const operands_statement &operands,
                                 std::vector<std::string> &numbers);

// The text of a min= or max= bound as a count: decimal digits only, none
// otherwise.
std::optional<unsigned long long> operand_bound_of(const std::string &text);

// Why the statement cannot stand as read, or empty: an empty word, a max of
// 0, a min above the max.
std::string operands_problem(const operands_statement &operands);

// Whether every operands statement of `desc` (the program's, each
// command's) names its operands as --unamed-opts does, when that option
// gives a word (`unamed_opts`, C string contents); each that does not is
// reported at its line.
bool operands_agree(const description &desc, const maybe_text &unamed_opts, diagnostics &sink);

#endif
