// Every template of the registry renders with every field bound: a
// misspelt hole, a field no hole uses or an unbalanced condition would throw
// here; and the exact texts of the fragments pin down their blanks and tabs.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "skels/header/header.h"
#include "skels/header/header_fragments.h"
#include "skels/source/c_source.h"
#include "skels/source/help_arrays.h"
#include "skels/source/input_parsers.h"

#include "skels/registry.h"

namespace {

// Each template compiles and writes itself with every field bound, under
// its conditions all held, none held, and each but one or only one held;
// every field that a hole writes reaches the output under one of them; no
// two templates share a name.
TEST(TemplatesTest, EveryRegisteredTemplateRendersWithEveryFieldBound) {
  // Holds the names met so far. insert().second is false when the name is already there, which is
  // how a second template with the same name is caught.
  std::set<std::string> names;
  for (const registered_template &entry : all_templates()) {
    // The pointer is declared outside ASSERT_NO_THROW because the macro runs its statement in a
    // block of its own. A throw from compiled() ends the whole test here, before name() could be
    // called through a null pointer.
    const skel::compiled_template *compiled = nullptr;
    ASSERT_NO_THROW(compiled = &entry.compiled());
    SCOPED_TRACE(compiled->name());
    EXPECT_TRUE(names.insert(compiled->name()).second) << "registered twice";
    // Collects the output of all the renders of one template. A field that stands inside a
    // condition is missing from some renders, so the search at the end runs over their sum and not
    // over a single one.
    std::string written;
    // An ASSERT inside a lambda returns from the lambda only, and needs it to return nothing.
    // After a throw the text of that render is not added, and the test goes on with the next
    // choice of conditions.
    auto render = [&](const std::function<bool(const std::string &)> &holds) {
      std::ostringstream out;
      ASSERT_NO_THROW(compiled->write_sample(out, 0, holds));
      written += out.str();
    };
    render([](const std::string &) { return true; });
    render([](const std::string &) { return false; });
    // With n fields the template is written 2n + 2 times, so eight times for three fields.
    // Switching one name off and then on alone reaches branches where one condition differs from
    // the rest, without trying every combination.
    for (const std::string &field : compiled->field_names()) {
      render([&field](const std::string &name) { return name != field; });
      render([&field](const std::string &name) { return name == field; });
    }
    EXPECT_FALSE(written.empty());
    // write_sample stands in for a field with its name between angle brackets. The loop above runs
    // over field_names() to vary the conditions; this one asks only for the fields that a hole
    // writes.
    for (const std::string &field : compiled->written_fields())
      EXPECT_NE(written.find("<" + field + ">"), std::string::npos) << field;
  }
}

// Calls a member function given by pointer and returns what it wrote. Generate is deduced apart
// from T, so a function inherited from a base class or a const one fits too. The fragment is taken
// by non-const reference, so a constant or a temporary cannot be passed.
template <class T, class Generate>
std::string render(T &fragment, Generate generate, unsigned indent) {
  std::ostringstream out;
  (fragment.*generate)(out, indent);
  return out.str();
}

// Fills the fields that each case shares: var "name" gives the description "the name", and
// multiple turns the type of the original value from char * into char **. The argument type is
// taken as given, so a caller that wants a multiple option must pass the pointer type itself.
option_arg_gen_class arg_of(const char *c_type, const char *var, bool multiple) {
  option_arg_gen_class a;
  a.c_type = c_type;
  a.var_name = var;
  a.description = "the " + std::string(var);
  a.orig_type = multiple ? "char **" : "char *";
  a.multiple = multiple;
  a.has_type = true;
  return a;
}

// The cases are constant and render() needs an object it may change, hence the copy.
std::string render_arg(const option_arg_gen_class &fields, unsigned indent) {
  option_arg_gen_class copy = fields;
  return render(copy, &option_arg_gen_class::write, indent);
}

TEST(TemplatesTest, OptionArgWritesEveryKindOfField) {
  option_arg_gen_class plain_string = arg_of("char *", "name", false);
  plain_string.has_default = true;
  plain_string.default_value = "x y";

  option_arg_gen_class flag = arg_of("int", "verbose", false);
  flag.is_flag = true;
  // Copied before flag_on is set, so the two flags differ in nothing but the default they report.
  option_arg_gen_class flag_on = flag;
  flag_on.flag_on = true;

  // The type "enum*" given here does not reach the output: with is_enum set, the declaration is
  // built from enum_name and becomes "enum enum_color *color_arg".
  option_arg_gen_class enum_multiple = arg_of("enum*", "color", true);
  enum_multiple.is_enum = true;
  enum_multiple.enum_name = "color";

  // Here the argument is declared twice, with c_type under the #if and with long_type under the
  // #else. The default 12 is written without quotes, and the fields for the original value and the
  // counts stay outside the condition.
  option_arg_gen_class longlong = arg_of("long long int*", "big", true);
  longlong.is_longlong = true;
  longlong.long_type = "long*";
  longlong.has_default = true;
  longlong.default_value = "12";

  // Without a type neither the argument nor its original text has a field, but the option can
  // still be repeated, so its minimum and maximum remain.
  option_arg_gen_class no_type = arg_of("", "all", true);
  no_type.has_type = false;

  option_arg_gen_class multi_line = arg_of("int", "n", false);
  multi_line.description = "first\nsecond";

  const struct {
    const char *what;
    option_arg_gen_class fields;
    const char *expected;
  } cases[] = {
      {"string with default", plain_string,
       "char * name_arg;\t/**< @brief the name (default='x y').  */\n  "
       "char * name_orig;\t/**< @brief the name original value given at command line.  */\n  "
       "const char *name_help; /**< @brief the name help description.  */\n  "},
      {"flag off", flag,
       "int verbose_flag;\t/**< @brief the verbose (default=off).  */\n  "
       "const char *verbose_help; /**< @brief the verbose help description.  */\n  "},
      {"flag on", flag_on,
       "int verbose_flag;\t/**< @brief the verbose (default=on).  */\n  "
       "const char *verbose_help; /**< @brief the verbose help description.  */\n  "},
      {"multiple enum", enum_multiple,
       "enum enum_color *color_arg;\t/**< @brief the color.  */\n  "
       "char ** color_orig;\t/**< @brief the color original value given at command line.  */\n  "
       "unsigned int color_min; /**< @brief the color's minimum occurreces */\n  "
       "unsigned int color_max; /**< @brief the color's maximum occurreces */\n  "
       "const char *color_help; /**< @brief the color help description.  */\n  "},
      {"multiple long long with bare default", longlong,
       "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n  "
       "long long int* big_arg;\t/**< @brief the big (default=12).  */\n  "
       "#else\n  "
       "long* big_arg;\t/**< @brief the big (default=12).  */\n  "
       "#endif\n  "
       "char ** big_orig;\t/**< @brief the big original value given at command line.  */\n  "
       "unsigned int big_min; /**< @brief the big's minimum occurreces */\n  "
       "unsigned int big_max; /**< @brief the big's maximum occurreces */\n  "
       "const char *big_help; /**< @brief the big help description.  */\n  "},
      {"multiple without argument", no_type,
       "unsigned int all_min; /**< @brief the all's minimum occurreces */\n  "
       "unsigned int all_max; /**< @brief the all's maximum occurreces */\n  "
       "const char *all_help; /**< @brief the all help description.  */\n  "},
      {"description over two lines keeps the indent", multi_line,
       "int n_arg;\t/**< @brief first\n  second.  */\n  "
       "char * n_orig;\t/**< @brief first\n  second original value given at command line.  */\n  "
       "const char *n_help; /**< @brief first\n  second help description.  */\n  "},
  };
  // At indent 2 each line break is followed by two blanks, so every expected text ends in "\n  ",
  // ready for the next field. The same rule puts two blanks before "second" when a line break
  // comes from the description itself.
  for (const auto &c : cases) EXPECT_EQ(render_arg(c.fields, 2), c.expected) << c.what;
}

TEST(TemplatesTest, SmallFragmentsWriteTheirLines) {
  given_field_gen_class given;
  given.var_name = "in";
  given.long_name = "input";
  EXPECT_EQ(render(given, &given_field_gen_class::write, 0),
            "unsigned int in_given ;\t/**< @brief Whether input was given.  */\n");
  // The same object is written again with one more condition held and at indent 2, so the added
  // in_group line starts after two blanks and two more follow its line break.
  given.in_group_multiple = true;
  EXPECT_EQ(render(given, &given_field_gen_class::write, 2),
            "unsigned int in_given ;\t/**< @brief Whether input was given.  */\n"
            "  int in_group ; /**< @brief Whether input's was updated.  */\n  ");

  enum_decl_gen_class decl;
  decl.enum_name = "color";
  // The list starts with its own comma because the template writes color__NULL = -1 directly
  // before it. Without that comma the first enumerator would run into the -1.
  decl.enumerators = ", color_arg_red = 0, color_arg_blue";
  EXPECT_EQ(render(decl, &enum_decl_gen_class::write, 0),
            "enum enum_color { color__NULL = -1, color_arg_red = 0, color_arg_blue };\n");

  group_counter_gen_class counter;
  counter.name = "input_files";
  counter.kind = "group";
  EXPECT_EQ(render(counter, &group_counter_gen_class::write, 0),
            "int input_files_group_counter; /**< @brief Counter for group input_files */");
}

TEST(TemplatesTest, ValueArrays) {
  accepted_values_gen_class values;
  values.parser_name = "cmd";
  values.var_name = "mode";
  // The values arrive with their quotes and separators already in place. The template adds only
  // the braces and, in the definition below, the closing 0 that ends the array.
  values.values = "\"a\", \"b\"";
  values.long_name = "mode";
  EXPECT_EQ(render(values, &accepted_values_gen_class::write, 0),
            "extern const char *cmd_mode_values[];  /**< @brief Possible values for mode. */\n");
  values.definition = true;
  EXPECT_EQ(
      render(values, &accepted_values_gen_class::write, 0),
      "const char *cmd_mode_values[] = {\"a\", \"b\", 0}; /*< Possible values for mode. */\n");
}

TEST(TemplatesTest, HelpArrayEntries) {
  print_help_string_gen_class entry;
  entry.line = "  -h, --help  Print help and exit";
  EXPECT_EQ(render(entry, &print_help_string_gen_class::write, 2),
            "\"  -h, --help  Print help and exit\",\n  ");
  // From here the entry is an assignment and no longer a quoted line; the text in line stays set
  // but is not written.
  entry.assign_form = true;
  entry.target_array = "t";
  entry.target_index = "1";
  entry.source_array = "s";
  entry.source_index = "3";
  EXPECT_EQ(render(entry, &print_help_string_gen_class::write, 2), "t[1] = s[3];\n  ");
  // The terminator wins over the source: source_array and source_index are still set, yet a 0 is
  // stored at the target index. The blank after its semicolon is part of the exact text.
  entry.terminator = true;
  EXPECT_EQ(render(entry, &print_help_string_gen_class::write, 2), "t[1] = 0; \n  ");
}

TEST(TemplatesTest, ExitFailureEndsTheWrappers) {
  exit_failure_gen_class exit_failure;
  exit_failure.parser_name = "cmd";
  EXPECT_EQ(render(exit_failure, &exit_failure_gen_class::write, 0), "return result;");
  // With handle_error the check goes before the return, so a failed result frees args_info and
  // ends the program, and any other result still reaches the return.
  exit_failure.handle_error = true;
  EXPECT_EQ(render(exit_failure, &exit_failure_gen_class::write, 0), "if (result == EXIT_FAILURE)\n"
                                                                     "  {\n"
                                                                     "    cmd_free (args_info);\n"
                                                                     "    exit (EXIT_FAILURE);\n"
                                                                     "  }\n"
                                                                     "\n"
                                                                     "return result;");
}

// A callback that shows where it was called and with which indent.
skel::callback mark(const char *name, bool block) {
  // Only the pointer to the name is captured, so it must outlive the callback, as string literals
  // do. A block mark writes its own indent and line end: "given" at 2 gives two blanks, the mark
  // and a line break. An inline mark leaves both to the template around it.
  return [name, block](std::ostream &out, unsigned indent) {
    if (block) out << std::string(indent, ' ');
    out << "<" << name << "@" << indent << ">";
    if (block) out << "\n";
  };
}

// A header whose callbacks all mark their place.
header_gen_class marked_header() {
  header_gen_class header;
  header.enum_types = mark("enum", true);
  header.group_counters = mark("groups", true);
  header.mode_counters = mark("modes", true);
  // The one inline mark: the template supplies the two blanks before it and the line break after
  // it. As a block it would be indented twice.
  header.option_arg = mark("arg", false);
  header.option_given = mark("given", true);
  header.option_values_decl = mark("values", true);
  // A program without commands: their holes write nothing.
  header.command_units = header.command_members = [](std::ostream &, unsigned) {};
  return header;
}

TEST(TemplatesTest, HeaderPlacesItsHoles) {
  header_gen_class header = marked_header();
  header.names.struct_name = "args";
  header.names.parser_name = "cmd";
  // Turns on all the optional declarations, so that one render holds every piece searched for
  // below. The views further down then switch the two help flags separately.
  header.conf_parser = header.string_parser = header.feat.has_details = header.feat.has_hidden =
      true;
  header.package_value = "\"p\"";
  const std::string text = render<header_gen_class>(header, &header_gen_class::write, 0);
  const char *const expected_pieces[] = {
      "#endif\n<enum@0>\n\n/** @brief Where the command line options are stored */\n",
      "struct args\n{\n  <arg@2>\n  <given@2>\n\n  <groups@2>\n  <modes@2>\n} ;\n\n",
      "  const char *prog_name);\n\n<values@0>\n\n#ifdef __cplusplus\n}\n",
      "int cmd_string_ext (const char *cmdline, struct args *args_info,\n",
      "int cmd_config_file (const char *filename,\n",
      "extern const char *args_detailed_help[];\n",
      "void cmd_print_full_help(void);\n",
      " * Initializes all the fields a cmd_params structure \n * to their default values\n",
  };
  for (const char *piece : expected_pieces)
    EXPECT_NE(text.find(piece), std::string::npos) << "missing:\n" << piece;

  // The unnamed arguments follow the given counters.
  header.handle_unnamed = true;
  EXPECT_NE(render<header_gen_class>(header, &header_gen_class::write, 0)
                .find("  <given@2>\n\n"
                      "  char **inputs ; /**< @brief unamed options (options without names) */\n"
                      "  unsigned inputs_num ; /**< @brief unamed options number */\n"
                      "  <groups@2>\n"),
            std::string::npos);
  // Switched off again so that the renders below differ only in the two help flags.
  header.handle_unnamed = false;

  // The full help and the detailed help are switched one by one: each flag
  // brings its own array and its own print function, and only those.
  const struct {
    // Both flags together are left out here, since the first render above had both on.
    bool hidden, details;
  } views[] = {{true, false}, {false, true}, {false, false}};
  for (const auto &view : views) {
    header.feat.has_hidden = view.hidden;
    header.feat.has_details = view.details;
    const std::string only = render<header_gen_class>(header, &header_gen_class::write, 0);
    // Array names start with struct_name and function names with parser_name, here args and cmd.
    // Giving the two different values shows which of them each declaration is built from.
    const bool full_array = only.find("extern const char *args_full_help[];") != std::string::npos;
    const bool full_print = only.find("void cmd_print_full_help(void);") != std::string::npos;
    const bool detailed_array =
        only.find("extern const char *args_detailed_help[];") != std::string::npos;
    const bool detailed_print =
        only.find("void cmd_print_detailed_help(void);") != std::string::npos;
    EXPECT_EQ(full_array, view.hidden) << "hidden " << view.hidden << " details " << view.details;
    EXPECT_EQ(full_print, view.hidden) << "hidden " << view.hidden << " details " << view.details;
    EXPECT_EQ(detailed_array, view.details) << "hidden " << view.hidden << " details " << view.details;
    EXPECT_EQ(detailed_print, view.details) << "hidden " << view.hidden << " details " << view.details;
  }
  header.feat.has_hidden = header.feat.has_details = true;

  // An unbound callback is a fault of whoever filled the template.
  header.option_values_decl = nullptr;
  // The type of the exception matters: std::bad_function_call, which an empty std::function throws
  // when called, does not derive from std::logic_error and would fail this test.
  EXPECT_THROW(render<header_gen_class>(header, &header_gen_class::write, 0), std::logic_error);
}

}  // namespace
