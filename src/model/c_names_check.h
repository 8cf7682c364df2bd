// The C names a finished description gives the generated code: every one
// must be an identifier, and no two may collide.  Run after finalisation,
// so that the automatic options take part.  Messages read
// "<file>:<line>: <text>", like the other reports about a description
// (the sink's name for standard input as the file; a group or mode whose
// line is not known gives "<file>: <text>").
#ifndef QUILLET_MODEL_C_NAMES_CHECK_H
#define QUILLET_MODEL_C_NAMES_CHECK_H

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/c_names.h"
#include "model/description.h"
#include "report/diagnostics.h"

// The names of one description, checked one statement at a time.
class description_c_names {
 public:
  // The places that start the messages are those `sink` gives.  `scope`:
  // the prefix of the file-scope names made of the options and groups (a
  // command's "<command>_"; empty for the program).
  description_c_names(const description &desc, const diagnostics &sink,
                      const std::string &scope = std::string());
  description_c_names(const description_c_names &) = delete;
  description_c_names &operator=(const description_c_names &) = delete;

  // Long names, group, mode and enumerator names that make no identifier,
  // and statements that give a name an earlier statement gives already:
  // whether there is none, and each of them reported to `sink`.
  bool sound() const { return problems_.empty(); }
  void report_problems(diagnostics &sink) const;

  // Enters the names of every statement that is free of those problems.
  void add_to(c_name_table &table) const;
  // Only those that every parser of the file sees: file scope, tags and
  // macros (not the members of its structure and the locals of its parse).
  void add_shared_to(c_name_table &table) const;

  // The origin of an option for names made from it elsewhere; null for an
  // option whose names are unsound.
  const c_name_origin *origin_of(const quillet_option &option) const;

 private:
  struct named {
    std::string name;
    c_scope scope;
    std::string role;
    const c_name_origin *origin;
  };
  struct option_origin {
    const quillet_option *option;
    const c_name_origin *origin;
  };

  void check_options(const description &desc);
  void check_counters(const description &desc, bool groups);
  const c_name_origin &new_origin(const std::string &label, int line);

  const description &desc_;
  const diagnostics &places_;
  const std::string scope_;
  std::deque<c_name_origin> origins_;
  std::vector<named> names_;
  std::unordered_map<const quillet_option *, const c_name_origin *> option_origins_;
  std::vector<std::string> problems_;
};

// Whether the generated files hold the names of `option` made under `when`
// (an option's condition; std::logic_error for the others).
bool option_has(const quillet_option &option, name_condition when);

// The message start "<file>:<line>: " ("<file>: " when the line is 0), the
// file being the description's as `sink` names it.
std::string description_place(const description &desc, int line, const diagnostics &sink);

// A name or text as messages show it: control characters escaped, so that
// a message stays on one line.
std::string message_text(const std::string &text);

// The shown text in single quotes, as messages name a name or text.
std::string quoted_text(const std::string &text);

// Every problem with the description's C names, reported to `sink`; true
// when there is none.  `scope` as for description_c_names (a command's
// description is checked with its prefix).
bool check_c_names(const description &desc, diagnostics &sink,
                   const std::string &scope = std::string());

#endif
