// The C names that generated code declares or uses, and the table that finds
// two of them that would collide.  A name is entered with the place that
// gives it (a statement of the description, a tool option, or quillet's own
// generated code) and the scope it lives in; two entries of one name collide
// when the C compiler would see them in one scope.
#ifndef QUILLET_MODEL_C_NAMES_H
#define QUILLET_MODEL_C_NAMES_H

#include <string>
#include <vector>

#include "report/diagnostics.h"
#include "skels/code_names.h"

// ASCII letters, digits and "_", not starting with a digit.  Bytes beyond
// ASCII are refused: whether a compiler takes them in an identifier depends
// on the compiler, its version, the language standard and the encoding it
// assumes for the source, and a generated file must compile the same
// everywhere.
bool is_c_identifier(const std::string &name);

// A keyword of C (up to C23) or of C++, or a C++ alternative token such as
// "and": the header is compiled as both languages.
bool is_c_keyword(const std::string &name);

// Who gives a name.
struct c_name_origin {
  enum kind_t { generated, tool, statement };
  kind_t kind = generated;
  // How messages name it: "option 'x'", "group 'g'", "--func-name".  For
  // quillet's own code, the whole phrase after "which is also", such as
  // "a C library name the generated code uses".
  std::string label;
  // Statements: the place that starts their messages ("<file>:<line>: ")
  // and the line shown when another statement names them (0: unknown).
  std::string place;
  int line = 0;
};

class c_name_table {
 public:
  // `origin` must outlive the table; `role` says what the name is for the
  // origin ("variable name", "enumerator", "list variable", ...).  With
  // `tool_derived` the name also depends on a tool option (a statement's
  // name made with the parser name).
  void add(const std::string &name, c_scope scope, const std::string &role,
           const c_name_origin &origin, bool tool_derived = false);

  // One message per pair of parties whose names collide, at the later one
  // and naming the earlier; with `only_tool_derived` only collisions in which
  // a tool option takes part.  Each message goes to `sink`; true when none.
  bool report_collisions(diagnostics &sink, bool only_tool_derived) const;

 private:
  struct entry {
    std::string name;
    c_scope scope;
    std::string role;
    const c_name_origin *origin;
    bool tool_derived;
    std::size_t order;
  };
  std::vector<entry> entries_;
};

// Enters the C and C++ keywords and the fixed names of quillet's own
// generated code (skels/code_names.h): the C library names it declares or
// uses, its macros, file-scope names, tags, members, and the locals and
// parameters of the generated parse function.
void add_generated_code_names(c_name_table &table);

#endif
