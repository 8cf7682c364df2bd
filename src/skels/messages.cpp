/*
 * Holds one constant table of texts and hands out a reference to it; nothing here prints,
 * translates or fills in a text. Each row pairs a C string with a flag, and in the rows below the
 * flag is true exactly where the text has a printf conversion such as %s, %d, %u or %c. The table
 * is built on the first call, and later calls return the same object. gettext looks a translation
 * up by the whole text, so a row has to match what the parser passes character for character.
 */
#include "skels/messages.h"

// The reference stays good until the program's static objects are destroyed, and the `text`
// pointers longer still, as they point at string literals. A caller can therefore keep both
// without copying, but cannot add or change a row through them. A local static is initialised
// thread-safely since C++11, so two threads making the first call together still build one table.
const std::vector<fixed_message> &fixed_messages() {
  // When editing a row, keep the details that belong to its text: the line feed at the end, the
  // quote characters, and the space where a text is split into two literals, which the compiler
  // joins with nothing between them. The flag must follow the text: the row `%s: option '%.*s'
  // %s%s` is true and takes five arguments, because `%.*s` reads an int length before its pointer,
  // while `takes no value` has no conversion and is false. The vector neither sorts nor drops
  // duplicates, so order and uniqueness rest on whoever adds a row.
  static const std::vector<fixed_message> messages = {
      // The help views: the automatic options and the words around the texts.
      {"Print help and exit", false},
      {"Print help, including hidden options, and exit", false},
      {"Print help, including all details and hidden options, and exit", false},
      {"Print version and exit", false},
      {"Usage:", false},
      {"[OPTIONS]...", false},
      {"or :", false},  // before each mode's line of a usage line with --long-help
      {"COMMAND [ARGS]...", false},
      {"Commands:", false},
      {"Operands:", false},
      // How many operands a command line gives, after an operand's help text.
      {"at least %s", true},
      {"at most %s", true},
      {"exactly %s", true},
      {"between %s and %s", true},
      {"Group", false},
      {"Mode", false},
      {"possible values=", false},
      {"default=", false},
      {"min=", false},
      {"max=", false},
      {"env=", false},
      {"(mandatory)", false},  // the mark of required options that --show-required gives
      // Saving the options into a file.
      {"%s: the value of option `--%s' cannot be saved (a line break, or both kinds of "
       "quotes)\n", true},
      {"%s: the value of option `--%s' cannot be saved (its line would be longer than %d "
       "characters)\n", true},
      {"%s: cannot dump options to stream\n", true},
      {"%s: error writing the options\n", true},
      {"%s: cannot open file for writing: %s\n", true},
      {"%s: error writing file: %s\n", true},
      // The command line.
      {"%s: option %s conflicts with option %s\n", true},
      {"%s: did you mean '--%s'?\n", true},
      {"%s: option unknown: %c%s\n", true},
      {"%s: not enough memory to store the unnamed options%s\n", true},
      {"%s: %s option required%s\n", true},
      {"%s: %d options of group %s were given. One is required%s.\n", true},
      {"%s: %d options of group %s were given. At most one is required%s.\n", true},
      {"%s: %s option depends on option '%s'%s\n", true},
      {"%s: a command is required: %s%s\n", true},
      {"%s: unknown command '%s'%s\n", true},
      {"%s: did you mean '%s'?\n", true},
      {"%s: at least %s %s expected, %u given%s\n", true},
      {"%s: at most %s %s expected, %u given%s\n", true},
      {"%s: exactly %s %s expected, %u given%s\n", true},
      {"%s: between %s and %s %s expected, %u given%s\n", true},
      // The embedded getopt.
      {"%s: option `%s' is ambiguous\n", true},
      {"%s: unrecognized option `--%s'\n", true},
      {"%s: option `--%s' doesn't allow an argument\n", true},
      {"%s: option `%s' requires an argument\n", true},
      {"%s: invalid option -- %c\n", true},
      {"%s: option requires an argument -- %c\n", true},
      // Environment variables.
      {"%s: invalid value \"%s\" of environment variable %s for option `--%s' (`-%c'): "
       "expected 1, yes, on, true, 0, no, off or false\n", true},
      {"%s: invalid value \"%s\" of environment variable %s for option `--%s': expected 1, "
       "yes, on, true, 0, no, off or false\n", true},
      {"%s: invalid value of environment variable %s for option `--%s' (`-%c')\n", true},
      {"%s: invalid value of environment variable %s for option `--%s'\n", true},
      // Detailed messages.
      {"%s: option '%.*s' %s%s\n", true},
      {"takes no value", false},
      {"requires a value", false},
      {"%s: option '%.*s' is ambiguous; possibilities:", true},
      {"%s: unknown option '%.*s'%s\n", true},
      {"%s: option '%c' requires a value%s\n", true},
      {"%s: unknown option '%c'%s\n", true},
      // Configuration files.
      {"%s: Error opening configuration file '%s'\n", true},
      {"%s:%s:%d: Line too long in configuration file\n", true},
      {"%s:%s:%d: unterminated string in configuration file\n", true},
      {"%s:%s:%d: include requires a filename argument.\n", true},
      {"%s:%s:%d: includes nested too deeply in configuration file\n", true},
      {"%s:%s:%d: too many includes in configuration file\n", true},
      {"%s:%s:%d: malformed string in configuration file\n", true},
      {"%s: Error reading configuration file '%s'\n", true},
      {" in configuration file ", false},
      // Values and occurrences.
      {"%s: %s option occurrences must be %u\n", true},
      {"%s: %s option occurrences must be between %u and %u\n", true},
      {"%s: %s option occurrences must be at least %u\n", true},
      {"%s: %s option occurrences must be at most %u\n", true},
      {"%s: `--%s' (`-%c') option given more than once%s\n", true},
      {"%s: `--%s' option given more than once%s\n", true},
      {"%s: %s argument, \"%s\", for option `--%s' (`-%c')%s\n", true},
      {"%s: %s argument, \"%s\", for option `--%s'%s\n", true},
      {"ambiguous", false},
      {"invalid", false},
      {"%s: out of memory\n", true},
      {"%s: invalid numeric value for option `--%s': %s%s\n", true},
      {"%s: invalid numeric value: %s\n", true},
      {"%s: argument \"%s\" for option `--%s' (`-%c') is out of range (min=%s max=%s)%s\n",
       true},
      {"%s: argument \"%s\" for option `--%s' (`-%c') is out of range (min=%s)%s\n", true},
      {"%s: argument \"%s\" for option `--%s' (`-%c') is out of range (max=%s)%s\n", true},
      {"%s: argument \"%s\" for option `--%s' is out of range (min=%s max=%s)%s\n", true},
      {"%s: argument \"%s\" for option `--%s' is out of range (min=%s)%s\n", true},
      {"%s: argument \"%s\" for option `--%s' is out of range (max=%s)%s\n", true},
  };
  return messages;
}
