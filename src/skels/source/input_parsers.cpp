/*
 * Holds three templates of C source and ties their placeholders to the members of the fragment
 * classes that fill them. In the generated program both extra parsers work alike: each input
 * becomes words pushed onto the shared cmd_line_list, the words are gathered into an argument
 * vector, and the parser's internal function reads that vector like a real command line. The list
 * gives back its newest word first, so each vector is filled from its last place down. The words
 * must outlive the parse, so the list is freed only after it. The third template, the failure
 * return, closes both parsers through final_return.
 */
#include "skels/source/input_parsers.h"

namespace {

// Ends mid-line: the template that places it ends the line.
const char *const exit_failure_text = R"(
$if(handle_error)
if (result == EXIT_FAILURE)
  {
    ${parser_name}_free (args_info);
    exit (EXIT_FAILURE);
  }

$endif
return result;)";

// The reader keeps C89 declarations at the head of each block, like the rest
// of the generated source.  push_cmd_line, which adds a word to the
// synthetic command line, comes with the line list in the frame.
const char *const config_file_parser_text = R"(
#define ADDITIONAL_ERROR ${feat.tr_text}" in configuration file "${feat.tr_end}

#define CONFIG_FILE_LINE_BUFFER_SIZE (CONFIG_FILE_LINE_SIZE+3)
/* 3 is for "--" and "=" */

#ifndef CONFIG_FILE_INCLUDE_DEPTH
#define CONFIG_FILE_INCLUDE_DEPTH 32
#endif
#ifndef CONFIG_FILE_INCLUDE_MAX
#define CONFIG_FILE_INCLUDE_MAX 256
#endif

/* How deep the file being read is nested in include lines; a deeper include
   is refused, which also ends an include cycle.  */
static int config_file_depth = 0;
/* How many files one parse has included so far: files that each include
   two others would otherwise be read an exponential number of times within
   the depth limit.  */
static int config_file_includes = 0;

/* Reads a file's lines into the synthetic command line.  The result is 0,
   EXIT_FAILURE, or -1 when an include was refused at a limit, which ends
   the reading of every file open.  */
static int
_${parser_name}_configfile (const char *filename, int *my_argc)
{
  FILE *file;
  char my_argv[CONFIG_FILE_LINE_BUFFER_SIZE+1];
  char linebuf[CONFIG_FILE_LINE_SIZE];
$if(feat.detailed_errors)
  char written[CONFIG_FILE_LINE_SIZE];
$endif
  int line_num = 0;
  int result = 0;

  if ((file = fopen (filename, "r")) == 0)
    {
      fprintf (stderr, ${feat.tr_format}"%s: Error opening configuration file '%s'\n"${feat.tr_end},
               ${package_macro_name}, filename);
      return EXIT_FAILURE;
    }

  for (;;)
    {
      char *name, *arg, *at;
      int equal, c = 0;
      size_t length = 0;

      /* The line is read byte by byte, so that a NUL byte in it is seen
         (it would end the text early) and a line that does not fit is
         refused whole: its tail must not be read as a line of its own.  */
      while (length < CONFIG_FILE_LINE_SIZE - 1
             && (c = getc (file)) != EOF && c != '\n')
        linebuf[length++] = (char) c;
      if (c == EOF && (length == 0 || ferror (file)))
        break;
      ++line_num;
      if (length == CONFIG_FILE_LINE_SIZE - 1)
        {
          /* Only the line feed may be left of a line that fills the
             buffer.  */
          c = getc (file);
          if (c != EOF && c != '\n')
            {
              fprintf (stderr, ${feat.tr_format}"%s:%s:%d: Line too long in configuration file\n"${feat.tr_end},
                       ${package_macro_name}, filename, line_num);
              result = EXIT_FAILURE;
              break;
            }
        }
      linebuf[length] = '\0';
      if (memchr (linebuf, '\0', length))
        goto malformed;

      at = linebuf + strspn (linebuf, " \t\r\n");
      if (*at == '\0' || *at == '#')
        continue; /* an empty line or a comment */
$if(feat.detailed_errors)

      /* the line as written, without the blanks around it, for the
         messages about its words */
      length = strlen (at);
      while (length > 0 && strchr (" \t\r\n", at[length - 1]))
        --length;
      memcpy (written, at, length);
      written[length] = '\0';
$endif

      /* The name ends at a blank or "=": "name value", "name=value",
         "name = value" and "name =value" say the same.  An empty name, or
         one that begins with "-", would not make the word of an option.  */
      name = at;
      at += strcspn (at, " \t\r\n=");
      if (at == name || *name == '-')
        goto malformed;
      equal = 0;
      arg = at;
      if (*at != '\0')
        {
          equal = (*at == '=');
          *at++ = '\0';
          at += strspn (at, " \t\r\n");
          if (!equal && *at == '=')
            {
              equal = 1;
              ++at;
              at += strspn (at, " \t\r\n");
            }
          arg = at;
          if (*arg == '"' || *arg == '\'')
            {
              /* A quoted value runs to the same quote; no escapes.  Even
                 empty, it is a value, as after "=".  */
              char *close = strchr (arg + 1, *arg);
              if (!close)
                {
                  fprintf (stderr, ${feat.tr_format}"%s:%s:%d: unterminated string in configuration file\n"${feat.tr_end},
                           ${package_macro_name}, filename, line_num);
                  result = EXIT_FAILURE;
                  break;
                }
              ++arg;
              *close = '\0';
              at = close + 1;
              equal = 1;
            }
          else
            {
              at = arg + strcspn (arg, " \t\r\n#'\"");
              if (*at != '\0' && *at != '#' && *at != '\'' && *at != '"')
                *at++ = '\0';
            }
          /* Only a comment may follow the value.  */
          at += strspn (at, " \t\r\n");
          if (*at != '\0' && *at != '#')
            goto malformed;
          *at = '\0';
        }

      if (strcmp (name, "include") == 0)
        {
          int included;
          if (*arg == '\0')
            {
              fprintf (stderr, ${feat.tr_format}"%s:%s:%d: include requires a filename argument.\n"${feat.tr_end},
                       ${package_macro_name}, filename, line_num);
              continue;
            }
          /* An include refused at a limit ends the whole parse: the files
             that include this one stop reading too.  */
          if (config_file_depth >= CONFIG_FILE_INCLUDE_DEPTH)
            {
              fprintf (stderr, ${feat.tr_format}"%s:%s:%d: includes nested too deeply in configuration file\n"${feat.tr_end},
                       ${package_macro_name}, filename, line_num);
              result = -1;
              break;
            }
          if (config_file_includes >= CONFIG_FILE_INCLUDE_MAX)
            {
              fprintf (stderr, ${feat.tr_format}"%s:%s:%d: too many includes in configuration file\n"${feat.tr_end},
                       ${package_macro_name}, filename, line_num);
              result = -1;
              break;
            }
          /* The included lines take the place of this one; reading goes on
             after an include that failed otherwise, but the failure
             stays.  */
          ++config_file_includes;
          ++config_file_depth;
          included = _${parser_name}_configfile (arg, my_argc);
          --config_file_depth;
          if (included != 0)
            result = included;
          if (included < 0)
            break;
          continue;
        }

      if (name[1] == '\0' && equal && *arg == '\0')
        {
          /* A short option cannot carry an empty attached argument: the
             empty word follows "-n" when the argument of -n is required,
             and the line is refused for any other name.  */
          const char *letter = strchr ("${optstring}", *name);
          if (*name == ':' || !letter || letter[1] != ':' || letter[2] == ':')
            goto malformed;
          my_argv[0] = '-';
          my_argv[1] = *name;
          my_argv[2] = '\0';
$if(feat.detailed_errors)
          if (push_config_word (my_argv, filename, line_num, written) != 0
              || push_config_word ("", filename, line_num, written) != 0)
$else
          if (push_cmd_line (my_argv) != 0 || push_cmd_line ("") != 0)
$endif
            {
              result = EXIT_FAILURE;
              break;
            }
          *my_argc += 2;
          continue;
        }

      /* "-n" or "-nvalue" for a one-character name, else "--name",
         "--name=" or "--name=value".  Name and value are parts of the line,
         so they fit the buffer with the three characters added.  */
      strcpy (my_argv, name[1] != '\0' ? "--" : "-");
      strcat (my_argv, name);
      if (name[1] != '\0' && (*arg != '\0' || equal))
        strcat (my_argv, "=");
      strcat (my_argv, arg);

$if(feat.detailed_errors)
      if (push_config_word (my_argv, filename, line_num, written) != 0)
$else
      if (push_cmd_line (my_argv) != 0)
$endif
        {
          result = EXIT_FAILURE;
          break;
        }
      ++(*my_argc);
      continue;

    malformed:
      fprintf (stderr, ${feat.tr_format}"%s:%s:%d: malformed string in configuration file\n"${feat.tr_end},
               ${package_macro_name}, filename, line_num);
      result = EXIT_FAILURE;
      break;
    }

  if (ferror (file))
    {
      fprintf (stderr, ${feat.tr_format}"%s: Error reading configuration file '%s'\n"${feat.tr_end},
               ${package_macro_name}, filename);
      result = EXIT_FAILURE;
    }
  fclose (file);
  return result;
}

int
${parser_name}_configfile (const char *filename,
                           struct ${struct_name} *args_info,
                           int override, int initialize, int check_required)
{
  struct ${parser_name}_params params;

  params.override = override;
  params.initialize = initialize;
  params.check_required = check_required;
  params.check_ambiguity = 0;
  params.print_errors = 1;

  return ${parser_name}_config_file (filename, args_info, &params);
}

int
${parser_name}_config_file (const char *filename,
                           struct ${struct_name} *args_info,
                           struct ${parser_name}_params *params)
{
  int i, result;
  int my_argc = 1;
  int parsed = 0;
  char **my_argv_arg;
  char *additional_error;

  config_file_includes = 0;
  /* the program name: the package, so messages start with it */
$if(feat.detailed_errors)
  result = push_config_word (${package_macro_name}, 0, 0, 0);
$else
  result = push_cmd_line (${package_macro_name});
$endif
  if (result != EXIT_FAILURE && _${parser_name}_configfile (filename, &my_argc) != 0)
    result = EXIT_FAILURE;

  if (result != EXIT_FAILURE)
    {
      my_argv_arg = (char **) malloc ((size_t) (my_argc+1) * sizeof(char *));
      additional_error = (char *) malloc (strlen (ADDITIONAL_ERROR) + strlen (filename) + 1);
      if (my_argv_arg && additional_error)
        {
          cmd_line_list_tmp = cmd_line_list;
          for (i = my_argc - 1; i >= 0; --i)
            {
              my_argv_arg[i] = cmd_line_list_tmp->string_arg;
              cmd_line_list_tmp = cmd_line_list_tmp->next;
            }
          my_argv_arg[my_argc] = 0;

          strcpy (additional_error, ADDITIONAL_ERROR);
          strcat (additional_error, filename);
          result =
            ${parser_name}_internal (my_argc, my_argv_arg, args_info,
                                  params,
                                  additional_error);
          parsed = 1;
        }
      else
        result = cmd_line_no_memory ();

      free (additional_error);
      free (my_argv_arg);
    }

  /* A structure the parse was to initialise is made safe to free.  */
  if (!parsed && params->initialize)
    ${parser_name}_init (args_info);

  free_cmd_list();
$if(feat.detailed_errors)
  free_config_words ();
$endif
  ${final_return}
}
)";

// With the program name "prog" and the text "-a  b", the words are "prog", "-a" and "b": strcspn
// gives 2, the first blank becomes the terminator, the second is skipped, and "b" runs to the end
// of the text. That makes n 3 and a vector of four pointers, the last one null. Blanks at the end
// add no empty word, since left is then 0 and the loop stops. Quotes and backslashes have no
// meaning here, so a value with a blank inside is always split. The working copy can be freed
// before the vector is built because the vector takes its pointers from the list.
const char *const string_parser_text = R"(
/* Splits CMDLINE_ at spaces and tabs into a new argument vector in
   *ARGV_PTR, PROG_NAME first when given; returns the number of words.  The
   words belong to the line list.  *ARGV_PTR is null when memory ran out
   (after the message).  */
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
    {
      (void) cmd_line_no_memory ();
      return 0;
    }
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
    {
      (void) cmd_line_no_memory ();
      return 0;
    }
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

// The text names result, and with handle_error also args_info, as plain C identifiers, so a
// function that takes it as its ending must have both in scope. It must also come after the
// function's own clean-up, because nothing behind it runs: it either exits or returns. Without
// handle_error only the return is left, and the caller has to look at the result and free the
// structure itself.
const skel::layout<exit_failure_gen_class> &exit_failure_gen_class::layout() {
  // Each name in this table is the one written in the template, as in ${parser_name} or
  // $if(handle_error). A placeholder renamed in the text has to be renamed here too, and a new one
  // needs both a member in the class and a row here.
  static const skel::layout<exit_failure_gen_class> compiled(
      "exit_failure", exit_failure_text,
      {{"handle_error", &exit_failure_gen_class::handle_error},
       {"parser_name", &exit_failure_gen_class::parser_name}});
  // The reference stays good after the call because the layout is a function-local static, built
  // on the first call and shared by all fragments of this class.
  return compiled;
}

// The line "name = value # note" shows the reader's steps. The name ends at the blank, which
// becomes its terminator; the "=" after it sets equal; the value ends at the next blank; and the
// "#" that follows is accepted as a comment. The word pushed is "--name=value". In the same way "n
// value" gives "-nvalue", "name" gives "--name" and "name=" gives "--name=". A "#" ends an
// unquoted value even without a blank before it, so "name=a#b" gives "a", while a quote inside an
// unquoted value makes the line malformed.
const skel::layout<config_file_parser_gen_class> &config_file_parser_gen_class::layout() {
  // The third element for feat describes the members of that record, so that the text can use
  // dotted names such as feat.tr_format and feat.detailed_errors. The optstring is placed inside a
  // C string literal and searched with strchr, so it must already be escaped for one. It decides
  // what a line like "n=" means: with "n:" in it the reader pushes the two words "-n" and "" and
  // adds 2 to the count, while with "n" or "n::" the line is refused, since no separate word would
  // be taken as the argument there.
  static const skel::layout<config_file_parser_gen_class> compiled(
      "config_file_parser", config_file_parser_text,
      {{"parser_name", &config_file_parser_gen_class::parser_name},
       {"struct_name", &config_file_parser_gen_class::struct_name},
       {"package_macro_name", &config_file_parser_gen_class::package_macro_name},
       {"feat", &config_file_parser_gen_class::feat, features_record()},
       {"optstring", &config_file_parser_gen_class::optstring},
       {"final_return", &config_file_parser_gen_class::final_return}});
  // In the generated code my_argc starts at 1 for the package name and must grow by one for each
  // word pushed, included files counted in. The vector is sized from it and filled by walking the
  // list that many steps, so a push without its increment would drop the oldest words, and an
  // increment without a push would walk past the end of the list. The reader's -1 never leaves the
  // parser: it becomes EXIT_FAILURE before any parsing.
  return compiled;
}

// The three public functions form a chain: the shortest calls the second with override 0,
// initialize 1 and check_required 1, the second packs its flags into a params structure with
// check_ambiguity 0 and print_errors 1, and the last does the work. Only the last one ends with
// final_return, so the free and exit on failure is written once and still covers all three. A new
// field in the params structure needs a value in the second function, whose structure is a local
// with no initial values.
const skel::layout<string_parser_gen_class> &string_parser_gen_class::layout() {
  // The generated caller tells failure by the null vector and not by the count, because a count of
  // 0 is also what an empty text without a program name gives. That case still gets a vector,
  // holding just the final null, and goes on to the parse.
  static const skel::layout<string_parser_gen_class> compiled(
      "string_parser", string_parser_text,
      {{"parser_name", &string_parser_gen_class::parser_name},
       {"struct_name", &string_parser_gen_class::struct_name},
       {"final_return", &string_parser_gen_class::final_return}});
  // The string parser passes 0 as the last argument of the internal function, where the
  // configuration-file parser passes a text naming the file, so messages about a string carry no
  // such addition.
  return compiled;
}
