/*
 * Writes the C functions that parse a command line held in one string. The _string function calls
 * _string2 with fixed settings, _string2 packs its settings into a params structure, and
 * _string_ext does the work: it builds an argument vector, hands it to the _internal parser and
 * releases everything afterwards. The vector's words belong to cmd_line_list, so free_cmd_list has
 * to come after the parse.
 */
#include "skels/source/string_parser.h"

namespace {

// For the text "-a  5" with a program name, the first word ends at j = 2, one further blank is
// skipped and "5" is the last word. That makes n = 3 and a vector of four pointers, the last one
// null. The list is newest first, so the vector is filled from index 2 down to 0.
const char *const string_parser_text = R"(
/* Splits CMDLINE_ at spaces and tabs into a new argument vector in
   *ARGV_PTR, PROG_NAME first when given; returns the number of words.  The
   words belong to the line list.  *ARGV_PTR is null when memory ran out.  */
static unsigned int
${parser_name}_create_argv(const char *cmdline_, char ***argv_ptr, const char *prog_name)
{
  char *cmdline, *p;
  size_t left;
  unsigned int n = 0;
  int i, failed = 0;

  *argv_ptr = 0;
  if (prog_name)
    {
      if (push_cmd_line (prog_name) != 0)
        return 0;
      ++n;
    }

  cmdline = quillet_strdup(cmdline_);
  if (cmdline_ && !cmdline)
    return 0;
  p = cmdline;
  left = p ? strlen (p) : 0;

  /* A word ends at a space or tab; a text that starts with one is a single
     word, blanks and all.  */
  while (left > 0 && !failed)
    {
      size_t j = strcspn (p, " \t");
      ++n;
      if (j != 0 && j < left)
        {
          size_t blanks;
          p[j] = '\0';
          failed = push_cmd_line (p) != 0;
          p += j + 1;
          left -= j + 1;
          blanks = strspn (p, " \t");
          p += blanks;
          left -= blanks;
        }
      else
        {
          failed = push_cmd_line (p) != 0;
          break;
        }
    }
  free (cmdline);
  if (failed)
    return 0;

  *argv_ptr = (char **) malloc((n + 1) * sizeof(char *));
  if (!*argv_ptr)
    return 0;
  cmd_line_list_tmp = cmd_line_list;
  for (i = (int) n - 1; i >= 0; --i)
    {
      (*argv_ptr)[i] = cmd_line_list_tmp->string_arg;
      cmd_line_list_tmp = cmd_line_list_tmp->next;
    }
  (*argv_ptr)[n] = 0;

  return n;
}

int
${parser_name}_string(const char *cmdline, struct ${struct_name} *args_info, const char *prog_name)
{
  return ${parser_name}_string2(cmdline, args_info, prog_name, 0, 1, 1);
}

int
${parser_name}_string2(const char *cmdline, struct ${struct_name} *args_info, const char *prog_name,
    int override, int initialize, int check_required)
{
  struct ${parser_name}_params params;

  params.override = override;
  params.initialize = initialize;
  params.check_required = check_required;
  params.check_ambiguity = 0;
  params.print_errors = 1;

  return ${parser_name}_string_ext(cmdline, args_info, prog_name, &params);
}

int
${parser_name}_string_ext(const char *cmdline, struct ${struct_name} *args_info, const char *prog_name,
    struct ${parser_name}_params *params)
{
  char **argv_ptr = 0;
  int result;
  unsigned int argc;

  argc = ${parser_name}_create_argv(cmdline, &argv_ptr, prog_name);
  if (argv_ptr)
    result =
      ${parser_name}_internal ((int) argc, argv_ptr, args_info, params, 0);
  else
    {
      /* A structure the parse was to initialise is made safe to free.  */
      if (params->initialize)
        ${parser_name}_init (args_info);
      result = EXIT_FAILURE;
    }

  free (argv_ptr);
  free_cmd_list();
  ${final_return}
}
)";

}  // namespace

// The generated _string_ext tests the vector, not the word count, for failure: an empty text
// without a program name gives 0 words but still a vector holding the closing null.
void string_parser_gen_class::generate_string_parser(std::ostream &stream,
                                                     unsigned indent) const {
  using T = string_parser_gen_class;
  static const skel::layout<T> layout("string_parser", string_parser_text,
                                      {{"parser_name", &T::parser_name},
                                       {"struct_name", &T::struct_name},
                                       {"final_return", &T::final_return}});
  layout.write(*this, stream, indent);
}
