/*
 * Words the operand limits, parses and checks them, and compares the operands word with that of
 * --unamed-opts. The count text is built in two steps: a format with "%s" places is chosen with
 * its numbers, then the numbers are filled in from left to right.
 */
#include "model/operands.h"

#include <climits>

#include "model/c_names_check.h"
#include "model/description.h"

std::string operand_count_format(const operands_statement &operands,
                                 std::vector<std::string> &numbers) {
  numbers.clear();
  const std::string min = std::to_string(operands.min);
  if (!operands.max) {
    // No minimum and no maximum is no limit, which gives an empty format and no numbers.
    if (operands.min == 0) return std::string();
    numbers = {min};
    return "at least %s";
  }
  const std::string max = std::to_string(*operands.max);
  // Equal bounds take precedence over a zero minimum. So 3 and 3 give "exactly 3", 0 and 5 "at
  // most 5", and 1 and 4 fall through to "between 1 and 4".
  if (operands.min == *operands.max || operands.min == 0) {
    numbers = {max};
    return operands.min == *operands.max ? "exactly %s" : "at most %s";
  }
  numbers = {min, max};
  return "between %s and %s";
}

std::string operand_count_text(const operands_statement &operands) {
  std::vector<std::string> numbers;
  const std::string format = operand_count_format(operands, numbers);
  std::string text;
  std::size_t next = 0;
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format.compare(at, 2, "%s") == 0 && next < numbers.size()) {
      text += numbers[next++];
      // Skips the "s"; the loop's own step has the "%".
      ++at;
    } else {
      text += format[at];
    }
  }
  return text;
}

std::optional<unsigned long long> operand_bound_of(const std::string &text) {
  if (text.empty()) return std::nullopt;
  unsigned long long count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const unsigned digit = static_cast<unsigned>(c - '0');
    // Tests before multiplying, as unsigned arithmetic would wrap silently. Once at ULLONG_MAX the
    // count stays there for further digits, but a later non-digit still makes the text invalid.
    if (count > (ULLONG_MAX - digit) / 10) {
      count = ULLONG_MAX;
    } else {
      count = count * 10 + digit;
    }
  }
  return count;
}

std::string operands_problem(const operands_statement &operands) {
  if (operands.word.empty()) return "empty operands word";
  // Comes before the comparison, so min 1 with max 0 gets this message.
  if (operands.max && *operands.max == 0) return "operands max=\"0\" would take no operand";
  if (operands.max && operands.min > *operands.max)
    return "operands min=\"" + std::to_string(operands.min) + "\" is above max=\"" +
           std::to_string(*operands.max) + "\"";
  return std::string();
}

namespace {

bool agrees(const description &desc, const maybe_text &unamed_opts, diagnostics &sink) {
  // Reads *unamed_opts, so the caller must have made sure that it holds a word.
  if (!desc.operands || desc.operands->word == *unamed_opts) return true;
  sink.report(description_place(desc, desc.operands->line, sink) + "operands word " +
              quoted_text(desc.operands->word) + " differs from the word " +
              quoted_text(*unamed_opts) + " of --unamed-opts");
  return false;
}

}  // namespace

bool operands_agree(const description &desc, const maybe_text &unamed_opts, diagnostics &sink) {
  if (!unamed_opts) return true;
  bool sound = agrees(desc, unamed_opts, sink);
  // agrees stands before "&& sound" so that it runs, and reports, for every command even after a
  // mismatch.
  for (const command_entry &command : desc.commands)
    sound = agrees(command.desc, unamed_opts, sink) && sound;
  return sound;
}
