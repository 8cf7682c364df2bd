// The fragments of the environment variables that options read: the step
// of the parse function that takes them, after the parse loop and before
// the checks, and the functions it calls.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_SOURCE_ENVIRONMENT_H
#define QUILLET_SKELS_SOURCE_ENVIRONMENT_H

#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// The step of a parse function that reads the environment: the block that
// holds one environment_option_gen_class per option with a variable.
struct environment_step_gen_class : skel::fragment<environment_step_gen_class> {
  skel::fragments options;

  static const skel::layout<environment_step_gen_class> &layout();
};

// One option's variable: its value, when the variable is set and not
// empty, is taken for the option when no parse has given the option, nor
// (`others_given`) a member of its group or an option of another mode.
// The value is stored as an argument of the command line would be (through
// update_arg or update_multiple_arg_temp, with the same arguments as the
// option's branch), or, for a flag or an option without argument, read as
// the state of a switch.
struct environment_option_gen_class : skel::fragment<environment_option_gen_class> {
  std::string variable;  // the variable's name
  bool typed = false;    // the option takes an argument
  bool flag = false;     // a flag; neither: an option without argument
  bool multiple = false;
  std::string var_name;
  std::string long_name;     // as written into string literals
  std::string short_opt;     // the short name, or "-" when there is none
  std::string values_array;  // the accepted-value array, or "0"
  std::string default_value;  // the default as a literal, or "0"
  std::string arg_type;       // the type constant
  // The range argument of the conversion call after its comma, as the
  // option's own branch passes it (empty when no parser of the file tests
  // a range).
  std::string range;
  // " && ! <counter>" for the counters of what excludes the option: its
  // group's, or those of the other modes.
  std::string others_given;
  skel::fragments counted;  // environment_counted_gen_class, once the option is counted

  static const skel::layout<environment_option_gen_class> &layout();
};

// What counts an option taken from the environment besides its own
// counters: its group's counter (as its branch counts it) and its mode's.
struct environment_counted_gen_class : skel::fragment<environment_counted_gen_class> {
  bool in_group = false;
  bool multiple = false;
  std::string var_name;
  std::string group_name;  // the group's counter name
  bool in_mode = false;
  std::string mode_name;   // the mode's counter name

  static const skel::layout<environment_counted_gen_class> &layout();
};

// The functions the step calls, written once for the whole file: the
// state of a switch (when some flag or option without argument reads a
// variable) and the report of a value an option does not take.
struct environment_functions_gen_class : skel::fragment<environment_functions_gen_class> {
  features feat;
  bool switch_state = false;

  static const skel::layout<environment_functions_gen_class> &layout();
};

#endif
