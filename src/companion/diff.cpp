#include "companion/diff.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <unordered_set>

#include "model/commands.h"
#include "model/option_facts.h"
#include "model/value_range.h"
#include "text/usage_text.h"

namespace {

// Counts the equal leading bytes: "color" and "column" give 3.
std::size_t common_prefix(const std::string &a, const std::string &b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// Long names and accepted values are matched by unique prefix: an exact
// text selects its entry, and so does any abbreviation that begins no other
// entry.  The table answers which abbreviations that used to select one
// entry alone also begin a text added later.
class abbreviation_table {
 public:
  struct lost {
    std::string text;          // the entry the abbreviation selected
    std::string abbreviation;  // the longest such abbreviation
  };

  explicit abbreviation_table(std::vector<std::string> texts) : texts_(std::move(texts)) {
    std::sort(texts_.begin(), texts_.end());
    // Repeats must go before the neighbours are compared: an entry next to its own copy would
    // share its whole length and seem to have no abbreviation of its own.
    texts_.erase(std::unique(texts_.begin(), texts_.end()), texts_.end());
    // In byte order the texts that share the longest prefix with an entry
    // are its neighbours, so one prefix longer than both shared ones is the
    // shortest that selects it alone.
    unique_from_.resize(texts_.size());
    // For "color", "column" and "width" the shared lengths are 3, 3 and 0, so the shortest unique
    // prefixes have 4, 4 and 1 bytes.
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      std::size_t shared = 0;
      if (i > 0) shared = common_prefix(texts_[i], texts_[i - 1]);
      if (i + 1 < texts_.size()) shared = std::max(shared, common_prefix(texts_[i], texts_[i + 1]));
      // For an entry that begins its neighbour, this exceeds the entry's own length: "in" beside
      // "input" gets 3, which lost_to can never reach, so no abbreviation of "in" is reported.
      unique_from_[i] = shared + 1;
    }
  }

  bool contains(const std::string &text) const {
    return std::binary_search(texts_.begin(), texts_.end(), text);
  }

  // Only the entries next to `added` in byte order can share a prefix with
  // it that is longer than what they share with every other entry.
  std::vector<lost> lost_to(const std::string &added) const {
    std::vector<lost> result;
    const auto next = std::lower_bound(texts_.begin(), texts_.end(), added);
    // A text that was already there makes nothing newly ambiguous.
    if (next != texts_.end() && *next == added) return result;
    const std::size_t at = static_cast<std::size_t>(next - texts_.begin());
    for (std::size_t i : {at - 1, at}) {
      // An empty entry has no abbreviation, and its size() - 1 below would wrap around.
      if (i >= texts_.size() || texts_[i].empty()) continue;  // at - 1 wraps when at is 0
      const std::string &text = texts_[i];
      // The full text is left out because an exact match goes on selecting its entry. With
      // "color", "column" and "width", adding "colour" shares 4 bytes with "color", which reaches
      // its 4, so "colo" is lost; it shares only 3 with "column", below its 4, since "col" was
      // ambiguous before.
      const std::size_t longest = std::min(common_prefix(text, added), text.size() - 1);
      // Only the longest prefix is reported; the shorter ones down to `unique_from_` are lost with
      // it.
      if (longest >= unique_from_[i]) result.push_back({text, text.substr(0, longest)});
    }
    return result;
  }

 private:
  std::vector<std::string> texts_;
  std::vector<std::size_t> unique_from_;
};

// The numbers of occurrences an option may have when it is given at all:
// one for a single option, min..max for a multiple one (0: no bound).
struct occurrences {
  // The largest value stands for no bound, so ranges compare with plain < and > and need no
  // special case.
  static constexpr unsigned long long unbounded = ULLONG_MAX;
  unsigned long long low = 1, high = 1;

  // True for contradictory bounds such as 3..2, which no number satisfies.
  bool never() const { return low > high; }
  // Two ranges that allow nothing are equal whatever their bounds, so going from 3..2 to 5..1 is
  // no change.
  bool operator==(const occurrences &other) const {
    return (never() && other.never()) || (low == other.low && high == other.high);
  }
  // Some number this range allows is not allowed by `other`.
  bool loses_to(const occurrences &other) const {
    // Going from 1..5 to 1..3 loses 4 and 5; from 1..3 to 1..5 loses nothing. A range that allows
    // no number has nothing to lose.
    return !never() && (other.never() || other.low > low || other.high < high);
  }
};

occurrences occurrences_of(const quillet_option &option) {
  occurrences range;
  if (!option.multiple) return range;
  range.low = option.occurrences.min.value_or(1);
  range.high = option.occurrences.max.value_or(occurrences::unbounded);
  return range;
}

std::string occurrences_text(const occurrences &range) {
  if (range.never()) return "never";
  const std::string low = std::to_string(range.low), high = std::to_string(range.high);
  // The missing bound is tested before equal bounds, so that the largest number is never printed
  // as if it were a maximum. 1 without bound reads "any number of times", 2 without bound "at
  // least 2 times".
  if (range.high == occurrences::unbounded)
    return range.low == 1 ? "any number of times" : "at least " + low + " times";
  // From here on the range is finite: 1..1 gives "once", 3..3 "exactly 3 times", 1..4 "at most 4
  // times" and 2..4 "between 2 and 4 times".
  if (range.low == range.high) return range.low == 1 ? "once" : "exactly " + low + " times";
  if (range.low == 1) return "at most " + high + " times";
  return "between " + low + " and " + high + " times";
}

std::string type_name(const quillet_option &option) {
  // The type is checked before it serves as an index into `arg_names`; an entry without name ends
  // up as "?" as well.
  const char *name = is_valid_arg_type(option.arg_type) ? arg_names[option.arg_type] : nullptr;
  return name ? name : "?";
}

std::string long_option(const std::string &name) { return quoted("--" + name, '\''); }
std::string short_option(char name) { return quoted(std::string("-") + name, '\''); }
std::string name_of(const std::string &name) { return quoted(name, '\''); }

// The values of an option, each once, in list order.
std::vector<std::string> distinct_values(const quillet_option &option) {
  std::vector<std::string> values;
  if (!has_accepted_values(option)) return values;
  // A value listed twice would otherwise be reported twice.
  std::unordered_set<std::string> seen;
  for (const std::string &value : option.accepted_values->values())
    if (seen.insert(value).second) values.push_back(value);
  return values;
}

std::vector<std::string> long_names(const description &desc) {
  std::vector<std::string> names;
  names.reserve(desc.options.size());
  for (const auto &option : desc.options)
    if (option->long_name) names.push_back(*option->long_name);
  return names;
}

using option_index = std::unordered_map<std::string, const quillet_option *>;

// Options without long name are left out, and of several with the same name the first one stays.
// The pointers refer to options owned by the description, which must outlive the index.
option_index index_of(const description &desc) {
  option_index index;
  for (const auto &option : desc.options)
    if (option->long_name) index.emplace(*option->long_name, option.get());
  return index;
}

// Compares one set of options, groups, modes and texts: the program's, or
// those of one command present in both versions, whose changes name it
// before their text (its options are matched among its own).
class differ {
 public:
  differ(const description &old_desc, const description &new_desc, std::string scope,
         diff_report &report)
      : old_(old_desc), new_(new_desc), old_index_(index_of(old_desc)),
        new_index_(index_of(new_desc)), scope_(std::move(scope)), report_(report) {
    for (const auto &option : new_.options)
      if (option->group_name) ++new_group_members_[*option->group_name];
  }

  void run() {
    for (const auto &option : old_.options) {
      auto found = new_index_.find(option->long_name.value_or(""));
      if (found == new_index_.end())
        change(true, option.get(), nullptr, "option " + option_name(*option) + " was removed");
      else
        compare_option(*option, *found->second);
    }
    added_options();
    compare_groups();
    compare_modes();
    compare_texts();
    compare_operands();
  }

 private:
  using option_ptr = const quillet_option *;

  void change(bool breaking, option_ptr old_option, option_ptr new_option, std::string text) {
    diff_change entry;
    entry.breaking = breaking;
    entry.old_where =
        old_option ? option_position(old_, *old_option) : description_position(old_);
    entry.new_where =
        new_option ? option_position(new_, *new_option) : description_position(new_);
    entry.text = scope_ + text;
    report_.changes.push_back(std::move(entry));
  }

  void compare_option(const quillet_option &o, const quillet_option &n) {
    compare_short_name(o, n);
    compare_argument(o, n);
    compare_requirement(o, n);
    compare_occurrences(o, n);
    compare_group(o, n);
    compare_mode(o, n);
    compare_dependency(o, n);
    compare_help(o, n);
    compare_environment(o, n);
  }

  void compare_short_name(const quillet_option &o, const quillet_option &n) {
    if (o.short_name == n.short_name) return;
    const std::string name = option_name(n);
    // A short name of 0 means none. As the two differ, at most one of them is 0, and the last
    // branch has two real letters.
    if (!n.short_name)
      change(true, &o, &n, "short option " + short_option(o.short_name) + " of " + name +
                               " was removed");
    else if (!o.short_name)
      change(false, &o, &n, "short option " + short_option(n.short_name) + " was added to " + name);
    else
      change(true, &o, &n, "short option of " + name + " changed from " +
                               short_option(o.short_name) + " to " + short_option(n.short_name));
  }

  void compare_argument(const quillet_option &o, const quillet_option &n) {
    const std::string name = option_name(n);
    if (is_typed(o) && is_typed(n)) {
      if (o.arg_type != n.arg_type)
        change(true, &o, &n, "argument type of " + name + " changed from " + type_name(o) +
                                 " to " + type_name(n));
      else if (argument_word(o) != argument_word(n))
        change(false, &o, &n, "argument label of " + name + " changed from " +
                                  quoted(argument_word(o)) + " to " + quoted(argument_word(n)));
      if (o.arg_optional && !n.arg_optional)
        change(true, &o, &n, "argument of " + name + " became required");
      // An optional argument must be attached to its option: "--name value"
      // and "-c value" no longer pass the value to the option.
      if (!o.arg_optional && n.arg_optional)
        change(true, &o, &n, "argument of " + name +
                                 " became optional, so a separate argument word is no longer taken");
      compare_values(o, n);
      compare_range(o, n);
      compare_default(o, n);
    } else if (is_typed(o)) {
      change(true, &o, &n, "option " + name + " no longer takes an argument (it took " +
                               type_name(o) + ")");
    } else if (is_typed(n)) {
      if (n.arg_optional)
        change(false, &o, &n, "option " + name + " now takes an optional argument (" +
                                  type_name(n) + ")");
      else
        change(true, &o, &n, "option " + name + " now takes an argument (" + type_name(n) + ")");
    } else if (o.arg_type != n.arg_type) {
      change(false, &o, &n, "option " + name +
                                (n.arg_type == ARG_FLAG
                                     ? " changed from an option without argument to a flag"
                                     : " changed from a flag to an option without argument"));
    } else if (n.arg_type == ARG_FLAG && o.flag_default != n.flag_default) {
      change(false, &o, &n,
             "initial state of flag " + name + " changed from " +
                 (o.flag_default.value_or(false) ? "on" : "off") + " to " +
                 (n.flag_default.value_or(false) ? "on" : "off"));
    }
  }

  void compare_values(const quillet_option &o, const quillet_option &n) {
    const std::string name = option_name(n);
    // Dropping the list accepts all that passed before, while a new list may refuse some of it.
    // Either way one change describes the whole step, and the single values are compared only when
    // both sides have a list.
    const bool old_values = has_accepted_values(o), new_values = has_accepted_values(n);
    if (!old_values && !new_values) return;
    if (!new_values) {
      change(false, &o, &n, "argument of " + name + " is no longer restricted to accepted values");
      return;
    }
    if (!old_values) {
      change(true, &o, &n, "argument of " + name + " is now restricted to accepted values");
      return;
    }
    for (const std::string &value : distinct_values(o))
      if (!n.accepted_values->contains(value))
        change(true, &o, &n, "accepted value " + quoted(value) + " of " + name + " was removed");
    // Built from the old values alone, since only abbreviations that worked before can be lost.
    const abbreviation_table old_values_table(o.accepted_values->values());
    for (const std::string &value : distinct_values(n)) {
      if (o.accepted_values->contains(value)) continue;
      change(false, &o, &n, "accepted value " + quoted(value) + " was added to " + name);
      // With the old values "auto" and "never", adding "automatic" costs the abbreviation "aut",
      // while "auto" still selects itself by exact match. The addition then appears as a
      // compatible change and the lost abbreviation as a breaking one. If "auto" was removed as
      // well, its removal has been reported above and nothing is added here.
      for (const auto &lost : old_values_table.lost_to(value))
        if (n.accepted_values->contains(lost.text))
          change(true, &o, &n, "abbreviation " + quoted(lost.abbreviation) + " of accepted value " +
                                   quoted(lost.text) + " of " + name +
                                   " now also fits the new value " + quoted(value));
    }
  }

  // A bound moved inwards refuses values that passed before, one moved
  // outwards (or dropped) lets more pass; bounds are compared as numbers,
  // each of its option's type, so a bound written otherwise ("0x40" for
  // "64") changes nothing.
  void compare_range(const quillet_option &o, const quillet_option &n) {
    const std::string name = option_name(n);
    const bool old_range = has_value_range(o), new_range = has_value_range(n);
    if (!old_range && !new_range) return;
    if (!new_range) {
      change(false, &o, &n, "argument of " + name + " is no longer restricted to the range " +
                                value_range_text(o));
      return;
    }
    if (!old_range) {
      change(true, &o, &n,
             "argument of " + name + " is now restricted to the range " + value_range_text(n));
      return;
    }
    // Each side: > 0 when the new bound lets fewer values pass, < 0 more.
    const auto side = [&](const maybe_text &before, const maybe_text &after, int inwards) {
      if (!before && !after) return 0;
      if (!before) return 1;
      if (!after) return -1;
      const auto old_value = converted_value(*before, o.arg_type);
      const auto new_value = converted_value(*after, n.arg_type);
      if (!old_value || !new_value) return 0;
      return ::compare_values(*new_value, *old_value).value_or(0) * inwards;
    };
    const int low = side(o.min_value, n.min_value, 1), high = side(o.max_value, n.max_value, -1);
    if (low <= 0 && high <= 0 && (low < 0 || high < 0))
      change(false, &o, &n, "range of " + name + " widened from " + value_range_text(o) +
                                " to " + value_range_text(n));
    else if (low > 0 || high > 0)
      change(true, &o, &n, "range of " + name + (low >= 0 && high >= 0 ? " narrowed" : " changed") +
                               " from " + value_range_text(o) + " to " + value_range_text(n));
  }

  void compare_default(const quillet_option &o, const quillet_option &n) {
    const std::string name = option_name(n);
    const bool old_default = o.default_value.has_value();
    const bool new_default = n.default_value.has_value();
    if (old_default && new_default && *o.default_value != *n.default_value)
      change(false, &o, &n, "default of " + name + " changed from " + quoted(*o.default_value) +
                                " to " + quoted(*n.default_value));
    else if (old_default && !new_default)
      change(false, &o, &n, "default " + quoted(*o.default_value) + " of " + name + " was removed");
    else if (!old_default && new_default)
      change(false, &o, &n, "default " + quoted(*n.default_value) + " was added to " + name);
  }

  void compare_requirement(const quillet_option &o, const quillet_option &n) {
    if (!o.required && n.required)
      change(true, &o, &n, "option " + option_name(n) + " became required");
    else if (o.required && !n.required)
      change(false, &o, &n, "option " + option_name(n) + " is no longer required");
  }

  void compare_occurrences(const quillet_option &o, const quillet_option &n) {
    const occurrences before = occurrences_of(o), after = occurrences_of(n);
    if (before == after) return;
    // Going from a single option to any number of times is compatible; from any number to at most
    // 3 is breaking. A single option that becomes multiple with a minimum of 2 is breaking too, as
    // giving it once no longer suffices.
    change(before.loses_to(after), &o, &n,
           "occurrences of " + option_name(n) + " changed from " + occurrences_text(before) +
               " to " + occurrences_text(after));
  }

  // The options of a group exclude each other, and a required group needs
  // one of them: joining a group with other members, or leaving one that is
  // still required, refuses command lines that passed before.
  void compare_group(const quillet_option &o, const quillet_option &n) {
    if (o.group_name == n.group_name) return;
    bool breaking = false;
    // The count includes this option itself, so only more than 1 means that there are others to
    // exclude.
    if (n.group_name) breaking = new_group_members_[*n.group_name] > 1;
    if (o.group_name) {
      // The old group is looked up in the new description: if it is gone or no longer required
      // there, leaving it refuses nothing.
      auto group = new_.groups.find(*o.group_name);
      if (group != new_.groups.end() && group->second.required) breaking = true;
    }
    const std::string name = option_name(n);
    // The names differ, so at least one is set, and the last branch can rely on the old one.
    if (o.group_name && n.group_name)
      change(breaking, &o, &n, "option " + name + " moved from group " + name_of(*o.group_name) +
                                   " to group " + name_of(*n.group_name));
    else if (n.group_name)
      change(breaking, &o, &n, "option " + name + " joined group " + name_of(*n.group_name));
    else
      change(breaking, &o, &n, "option " + name + " left group " + name_of(*o.group_name));
  }

  // Options of different modes exclude each other, which needs two modes.
  // A required option of a mode is required only while its mode is used,
  // so leaving the mode makes it required always.
  void compare_mode(const quillet_option &o, const quillet_option &n) {
    if (o.mode_name == n.mode_name) return;
    const std::string name = option_name(n);
    const bool exclusive = new_.modes.size() >= 2;
    if (o.mode_name && n.mode_name)
      change(exclusive, &o, &n, "option " + name + " moved from mode " + name_of(*o.mode_name) +
                                    " to mode " + name_of(*n.mode_name));
    else if (n.mode_name)
      change(exclusive, &o, &n, "option " + name + " joined mode " + name_of(*n.mode_name));
    else
      change(n.required, &o, &n, "option " + name + " left mode " + name_of(*o.mode_name));
  }

  void compare_dependency(const quillet_option &o, const quillet_option &n) {
    // A new or different dependency may refuse command lines without the option it names, so both
    // are breaking; dropping one only relaxes the rule.
    if (o.depends_on == n.depends_on) return;
    const std::string name = option_name(n);
    if (o.depends_on && n.depends_on)
      change(true, &o, &n, "dependency of " + name + " changed from " + long_option(*o.depends_on) +
                               " to " + long_option(*n.depends_on));
    else if (n.depends_on)
      change(true, &o, &n, "option " + name + " now depends on " + long_option(*n.depends_on));
    else
      change(false, &o, &n, "option " + name + " no longer depends on " + long_option(*o.depends_on));
  }

  void compare_help(const quillet_option &o, const quillet_option &n) {
    const std::string name = option_name(n);
    if (o.hidden != n.hidden)
      change(false, &o, &n, "option " + name + (n.hidden ? " is now hidden" : " is no longer hidden"));
    // Help and details are only named as changed, without quoting the texts.
    if (o.description != n.description) change(false, &o, &n, "help text of " + name + " changed");
    if (o.details != n.details) change(false, &o, &n, "details of " + name + " changed");
  }

  // A variable no longer read leaves the setting of whoever sets it without
  // effect; a variable read now only fills in what a command line leaves
  // out.
  void compare_environment(const quillet_option &o, const quillet_option &n) {
    if (o.env == n.env) return;
    const std::string name = option_name(n);
    if (o.env && n.env)
      change(true, &o, &n, "environment variable of " + name + " changed from " +
                               name_of(*o.env) + " to " + name_of(*n.env));
    else if (o.env)
      change(true, &o, &n,
             "environment variable " + name_of(*o.env) + " of " + name + " was removed");
    else
      change(false, &o, &n,
             "environment variable " + name_of(*n.env) + " was added to " + name);
  }

  // A new option is compatible unless it is required, but it may take an
  // abbreviation that selected an old option alone.
  void added_options() {
    // Holds the old names only, as new options cannot take abbreviations from each other that
    // anyone used before. With "input" and "output", a new "outline" costs "--out", which selected
    // "output" alone.
    const abbreviation_table old_names(long_names(old_));
    for (const auto &option : new_.options) {
      const std::string name = option->long_name.value_or("");
      if (old_index_.count(name)) continue;
      if (option->required)
        change(true, nullptr, option.get(), "required option " + option_name(*option) + " was added");
      else
        change(false, nullptr, option.get(), "option " + option_name(*option) + " was added");
      for (const auto &lost : old_names.lost_to(name)) {
        // An old option that is gone has already been reported as removed by run().
        if (!new_index_.count(lost.text)) continue;
        // at() cannot throw here: the text comes from `old_names`, and each name in it is also a
        // key of `old_index_`.
        change(true, old_index_.at(lost.text), option.get(),
               "abbreviation " + long_option(lost.abbreviation) + " of " + long_option(lost.text) +
                   " now also fits the new option " + option_name(*option));
      }
    }
  }

  // Walks two maps ordered by name together, calling `both`, `removed` or
  // `added` for each name.
  template <class Map, class Both, class Removed, class Added>
  static void walk(const Map &before, const Map &after, Both both, Removed removed, Added added) {
    // A merge of two sorted sequences, which is why both maps must be ordered by the same
    // comparison. With a, c before and b, c after, the calls are removed(a), added(b), both(c).
    auto b = before.begin(), a = after.begin();
    while (b != before.end() || a != after.end()) {
      // The end tests come first in each condition, so that no end iterator is dereferenced once
      // one map is used up.
      if (a == after.end() || (b != before.end() && b->first < a->first)) {
        removed(b->first, b->second);
        ++b;
      } else if (b == before.end() || a->first < b->first) {
        added(a->first, a->second);
        ++a;
      } else {
        both(a->first, b->second, a->second);
        ++b;
        ++a;
      }
    }
  }

  // Covers the groups themselves; an option that joins or leaves one is reported by compare_group.
  // Hence a removed group is compatible, while one that becomes required or is added as required
  // is breaking, since it refuses command lines without any of its members.
  void compare_groups() {
    walk(
        old_.groups, new_.groups,
        [this](const std::string &name, const Group &o, const Group &n) {
          if (!o.required && n.required)
            change(true, nullptr, nullptr, "group " + name_of(name) + " became required");
          else if (o.required && !n.required)
            change(false, nullptr, nullptr, "group " + name_of(name) + " is no longer required");
          if (o.desc != n.desc)
            change(false, nullptr, nullptr, "description of group " + name_of(name) + " changed");
        },
        [this](const std::string &name, const Group &) {
          change(false, nullptr, nullptr, "group " + name_of(name) + " was removed");
        },
        [this](const std::string &name, const Group &n) {
          change(n.required, nullptr, nullptr,
                 (n.required ? "required group " : "group ") + name_of(name) + " was added");
        });
  }

  // Modes have no requirement of their own, so nothing here is breaking; the effect on the options
  // is judged in compare_mode.
  void compare_modes() {
    walk(
        old_.modes, new_.modes,
        [this](const std::string &name, const Mode &o, const Mode &n) {
          if (o.desc != n.desc)
            change(false, nullptr, nullptr, "description of mode " + name_of(name) + " changed");
        },
        [this](const std::string &name, const Mode &) {
          change(false, nullptr, nullptr, "mode " + name_of(name) + " was removed");
        },
        [this](const std::string &name, const Mode &) {
          change(false, nullptr, nullptr, "mode " + name_of(name) + " was added");
        });
  }

  // The texts around the options: the package and version are shown with
  // their values, the longer texts are only named.
  void compare_text(const char *what, const maybe_text &o, const maybe_text &n, bool show) {
    // Past this test at most one of the two texts is missing, which the wording below relies on:
    // no old text means added, no new one removed, otherwise changed.
    if (o == n) return;
    if (show)
      change(false, nullptr, nullptr,
             std::string(what) + " changed from " + (o ? quoted(*o) : "none") + " to " +
                 (n ? quoted(*n) : "none"));
    else
      change(false, nullptr, nullptr,
             std::string(what) + (!o ? " was added" : !n ? " was removed" : " changed"));
  }

  void compare_texts() {
    compare_text("package", old_.package, new_.package, true);
    compare_text("version", old_.version, new_.version, true);
    compare_text("purpose", old_.purpose, new_.purpose, false);
    compare_text("usage text", old_.usage, new_.usage, false);
    compare_text("description", old_.description_text, new_.description_text, false);
    compare_text("version text", old_.versiontext, new_.versiontext, false);
  }

  // A change of the operands statement, at its lines.
  void operands_change(bool breaking, std::string text) {
    diff_change entry;
    entry.breaking = breaking;
    entry.old_where = description_position(old_);
    entry.new_where = description_position(new_);
    if (old_.operands) entry.old_where.line = old_.operands->line;
    if (new_.operands) entry.new_where.line = new_.operands->line;
    entry.text = scope_ + text;
    report_.changes.push_back(std::move(entry));
  }

  // The number of operands a command line may give: a description without
  // an operands statement refuses none.  A narrower range refuses command
  // lines that passed; without the statement the parser no longer collects
  // the operands the program reads.
  void compare_operands() {
    const std::optional<operands_statement> &o = old_.operands, &n = new_.operands;
    if (!o && !n) return;
    if (!n) {
      operands_change(true, "operands " + name_of(o->word) + " were removed");
      return;
    }
    const occurrences after = operand_range(*n);
    if (!o) {
      const bool bounded = has_count_bounds(*n);
      operands_change(bounded, "operands " + name_of(n->word) + " were added" +
                                   (bounded ? ", " + operand_count_text(*n) : std::string()));
      return;
    }
    const occurrences before = operand_range(*o);
    if (!(before == after))
      operands_change(before.loses_to(after), "number of operands changed from " +
                                                  operands_count(*o) + " to " +
                                                  operands_count(*n));
    if (o->word != n->word)
      operands_change(false, "operands word changed from " + name_of(o->word) + " to " +
                                 name_of(n->word));
    if (o->help != n->help) operands_change(false, "help text of the operands changed");
  }

  static occurrences operand_range(const operands_statement &operands) {
    occurrences range;
    range.low = operands.min;
    range.high = operands.max.value_or(occurrences::unbounded);
    return range;
  }

  static std::string operands_count(const operands_statement &operands) {
    const std::string count = operand_count_text(operands);
    return count.empty() ? "any number" : count;
  }

  const description &old_;
  const description &new_;
  const option_index old_index_;
  const option_index new_index_;
  const std::string scope_;  // "command 'NAME': " for a command
  diff_report &report_;
  std::unordered_map<std::string, std::size_t> new_group_members_;
};

// A command line must name a command when the description has commands and
// does not say that they are optional; one without commands names none.
bool command_required(const description &desc) {
  return !desc.commands.empty() && !desc.command_optional;
}

source_position command_position(const description &desc, const command_entry *command) {
  source_position where = description_position(desc);
  if (command) where.line = command->line;
  return where;
}

// The commands, matched by name: command words are matched exactly, so an
// added command takes no abbreviation.  A command present in both versions
// has its options compared among its own.  Whether a command is required
// is told only of a version with commands; without any, each removed
// command says enough.
void compare_commands(const description &old_desc, const description &new_desc,
                      diff_report &report) {
  auto add = [&](bool breaking, source_position old_where, source_position new_where,
                 std::string text) {
    report.changes.push_back(
        {breaking, std::move(old_where), std::move(new_where), std::move(text)});
  };
  const bool was_required = command_required(old_desc), required = command_required(new_desc);
  if (was_required != required && !new_desc.commands.empty()) {
    source_position old_where = description_position(old_desc),
                    new_where = description_position(new_desc);
    old_where.line = old_desc.command_optional_line;
    new_where.line = new_desc.command_optional_line;
    add(required, old_where, new_where,
        required ? "a command is now required" : "a command is no longer required");
  }
  for (const command_entry &command : old_desc.commands) {
    const std::string name = quoted(command.name, '\'');
    const command_entry *now = find_command(new_desc, command.name);
    if (!now) {
      add(true, command_position(old_desc, &command), command_position(new_desc, nullptr),
          "command " + name + " was removed");
      continue;
    }
    if (command.help != now->help)
      add(false, command_position(old_desc, &command), command_position(new_desc, now),
          "help text of command " + name + " changed");
    differ(command.desc, now->desc, "command " + name + ": ", report).run();
  }
  for (const command_entry &command : new_desc.commands)
    if (!find_command(old_desc, command.name))
      add(false, command_position(old_desc, nullptr), command_position(new_desc, &command),
          "command " + quoted(command.name, '\'') + " was added");
}

}  // namespace

// False for a report without changes.
bool diff_report::breaks() const {
  return std::any_of(changes.begin(), changes.end(),
                     [](const diff_change &c) { return c.breaking; });
}

diff_report diff_descriptions(const description &old_desc, const description &new_desc) {
  diff_report report;
  differ(old_desc, new_desc, "", report).run();
  compare_commands(old_desc, new_desc, report);
  std::stable_partition(report.changes.begin(), report.changes.end(),
                        [](const diff_change &c) { return c.breaking; });
  return report;
}

// Gives the kind, the old position, the new position, a colon and the text, without a line end;
// write_diff_report adds that.
std::string diff_line(const diff_change &change) {
  return std::string(change.breaking ? "breaking " : "compatible ") +
         position_text(change.old_where) + " " + position_text(change.new_where) + ": " +
         change.text;
}

// The result tells whether the report has a breaking change, not whether the writing succeeded. An
// empty report writes nothing and returns false.
bool write_diff_report(std::ostream &out, const diff_report &report) {
  for (const diff_change &change : report.changes) out << diff_line(change) << '\n';
  return report.breaks();
}
