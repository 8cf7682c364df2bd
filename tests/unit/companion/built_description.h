// Descriptions for the companion's tests, built as the reader and
// finalisation leave them: options with their lines, the automatic help and
// version options at the front, variable names set.
#ifndef QUILLET_TESTS_COMPANION_BUILT_DESCRIPTION_H
#define QUILLET_TESTS_COMPANION_BUILT_DESCRIPTION_H

#include <initializer_list>
#include <memory>
#include <string>

#include "model/description.h"
#include "option_records.h"

class description_builder {
 public:
  description_builder() = default;  // a description read from standard input
  explicit description_builder(const std::string &file) {
    desc_.input_name = std::make_shared<const std::string>(file);
  }

  quillet_option &option(const std::string &long_name, char short_name, int line,
                         arg_type_code type = ARG_NO, bool required = false) {
    quillet_option &option =
        append_finished_option(desc_.options, long_name, short_name, "d", type, required);
    option.def_line = line;
    return option;
  }

  void group(const std::string &name, bool required, const std::string &desc = "") {
    desc_.groups[name] = Group{desc, required};
  }
  void mode(const std::string &name, const std::string &desc = "") { desc_.modes[name] = Mode{desc}; }

  description &desc() { return desc_; }

  // Adds the automatic help and version options at the front, each with its
  // letter unless an option of the description took it.
  description finish(bool help = true, bool version = true) {
    desc_.defined_options = desc_.options.size();
    if (version) add_automatic("version", 'V', "Print version and exit");
    if (help) add_automatic("help", 'h', "Print help and exit");
    return std::move(desc_);
  }

 private:
  void add_automatic(const std::string &long_name, char letter, const std::string &text) {
    bool taken = false;
    for (const auto &option : desc_.options) taken = taken || option->short_name == letter;
    option_list one;
    append_finished_option(one, long_name, taken ? 0 : letter, text);
    desc_.options.insert(desc_.options.begin(), std::move(one.front()));
  }

  description desc_;
};

inline void set_values(quillet_option &option, std::initializer_list<const char *> values) {
  option.accepted_values = std::make_unique<AcceptedValues>();
  for (const char *value : values) option.accepted_values->insert(value);
}

inline void set_default(quillet_option &option, const std::string &value) {
  option.default_value = value;
}

inline void set_multiple(quillet_option &option, std::optional<unsigned long long> min,
                         std::optional<unsigned long long> max) {
  option.multiple = true;
  option.occurrences = {min, max};
}

#endif
