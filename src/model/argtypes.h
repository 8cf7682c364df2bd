// Argument types of an option and the four name tables indexed by them.
#ifndef QUILLET_ARGTYPES_H
#define QUILLET_ARGTYPES_H

// The codes index the tables below.  The underlying type is fixed so that a
// code outside the list is still a value, which the writers refuse as an
// internal fault.
enum arg_type_code : int {
  ARG_NO = 0,
  ARG_FLAG = 1,
  ARG_STRING = 2,
  ARG_INT = 3,
  ARG_SHORT = 4,
  ARG_LONG = 5,
  ARG_FLOAT = 6,
  ARG_DOUBLE = 7,
  ARG_LONGDOUBLE = 8,
  ARG_LONGLONG = 9,
  ARG_ENUM = 10
};

// Number of codes; every valid code is below it.
constexpr int ARG_TYPE_COUNT = 11;

// Constant names used in generated code ("ARG_NO" ... "ARG_ENUM").
extern const char *const arg_type_constants[ARG_TYPE_COUNT];
// Upper-case names shown in help and usage (null for ARG_NO and ARG_FLAG).
extern const char *const arg_names[ARG_TYPE_COUNT];
// C types of stored values (null for ARG_NO).
extern const char *const arg_types[ARG_TYPE_COUNT];
// Lower-case names used to build identifiers (null for ARG_NO).
extern const char *const arg_types_names[ARG_TYPE_COUNT];

inline bool is_valid_arg_type(arg_type_code code) { return code >= 0 && code < ARG_TYPE_COUNT; }
inline bool is_numeric_arg_type(arg_type_code code) {
  return code >= ARG_INT && code <= ARG_LONGLONG;
}
inline bool is_floating_arg_type(arg_type_code code) {
  return code >= ARG_FLOAT && code <= ARG_LONGDOUBLE;
}

#endif
