// The result codes of the option checks and of adding an option; 0 is
// success.  `check_result` reports each of the others with its message
// (given after each code).  The values are fixed: 7 is not used.
#ifndef QUILLET_MODEL_CHECK_CODE_H
#define QUILLET_MODEL_CHECK_CODE_H

enum check_code : int {
  check_ok = 0,
  check_out_of_memory = 1,          // "not enough memory"
  check_long_name_taken = 2,        // "long option redefined '<long name>'"
  check_short_name_taken = 3,       // "short option redefined '<short name>'"
  check_inconsistent = 4,           // "bug found!!": a record the reader never builds
  check_group_undefined = 5,        // "group undefined"
  check_invalid_default = 6,        // "invalid default value"
  check_invalid_for_kind = 8,       // "invalid specification for this kind of option"
  check_flag_state_missing = 9,     // "you must specify the default flag status"
  check_group_on_plain_option = 10, // "group specification for a non group option"
  check_group_missing = 11,         // "missing group specification"
  check_invalid_numeric = 12,       // "invalid numeric value"
  check_enum_without_values = 13,   // "enum type can only be specified for options with values"
  check_mode_undefined = 14,        // "mode undefined"
  check_mode_on_plain_option = 15,  // "mode specification for an option not belonging to a mode"
  check_mode_missing = 16,          // "missing mode specification"
  check_help_redefined = 17,        // "if you want to redefine --help, please use option --no-help"
  check_version_redefined = 18,     // "if you want to redefine --version, please use option --no-version"
  check_empty_long_name = 19,       // "empty long option name": it would give no C name
};

#endif
