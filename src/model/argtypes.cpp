/*
 * Four parallel tables indexed by the argument-type code, so every row must follow the order of
 * the enum; a null entry means the code has no such name.
 */
#include "model/argtypes.h"

const char *const arg_type_constants[ARG_TYPE_COUNT] = {
    "ARG_NO",     "ARG_FLAG",       "ARG_STRING",   "ARG_INT",
    "ARG_SHORT",  "ARG_LONG",       "ARG_FLOAT",    "ARG_DOUBLE",
    "ARG_LONGDOUBLE", "ARG_LONGLONG", "ARG_ENUM"};

const char *const arg_names[ARG_TYPE_COUNT] = {
    nullptr, nullptr,  "STRING", "INT",        "SHORT",   "LONG",
    "FLOAT", "DOUBLE", "LONGDOUBLE", "LONGLONG", "ENUM"};

const char *const arg_types[ARG_TYPE_COUNT] = {
    nullptr,  "int",    "char *",      "int",           "short", "long",
    "float",  "double", "long double", "long long int", "enum"};

// ARG_ENUM is "int" here although its C type entry is "enum".
const char *const arg_types_names[ARG_TYPE_COUNT] = {
    nullptr, "int",    "string",     "int",      "short", "long",
    "float", "double", "longdouble", "longlong", "int"};
