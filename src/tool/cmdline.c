/*
  The tool's own command-line parser.

  It is written in the shape that quillet gives every parser it generates,
  for the description in cmdline.qsp with the string parser on and with
  --help, --version and errors left to the caller (the driver): those
  options are only recorded, and a failed parse returns EXIT_FAILURE
  instead of ending the program.
*/

/* If we use autoconf.  */
#ifdef HAVE_CONFIG_H
#include "config.h"
#endif

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifndef FIX_UNUSED
/* Casting to void counts as a use without any effect, and the surrounding guard lets a definition
   made earlier, for instance in config.h, take precedence. */
#define FIX_UNUSED(X) (void) (X) /* avoid warnings for unused params */
#endif

#include <getopt.h>

#include "tool/cmdline.h"

/* print_help_common prints this text after the version line and before the usage line, each
   preceded by a blank line. */
const char *quillet_args_info_purpose = "This program generates a C function that uses getopt_long function\nto parse the command line options, validate them and fill a struct.";

const char *quillet_args_info_usage = "Usage: quillet [OPTIONS]...";

const char *quillet_args_info_versiontext = "";

const char *quillet_args_info_description = "";

/* The position of every entry matters: init_help_array and init_args_info pick lines out by fixed
   index. Index 5 is --input and index 10 is the paragraph of details below --output-dir, for
   example. Inserting or removing an entry shifts all later ones, so both functions and the size of
   quillet_args_info_help have to change with it. The closing 0 ends the loop in
   cmdline_parser_print_detailed_help. */
const char *quillet_args_info_detailed_help[] = {
  "  -h, --help                    Print help and exit",
  "      --detailed-help           Print help, including all details and hidden\n                                  options, and exit",
  "  -V, --version                 Print version and exit",
  "\nMain options:",
  "",
  "  -i, --input=filename          input file (default std input)",
  "  -f, --func-name=name          name of generated function\n                                  (default=`cmdline_parser')",
  "  -a, --arg-struct-name=name    name of generated args info struct\n                                  (default=`quillet_args_info')",
  "  -F, --file-name=name          name of generated file  (default=`cmdline')",
  "      --output-dir=path         output directory",
  "  \n  if this option is not specified, the files are generated in the current\n  directory.\n",
  "      --header-output-dir=path  header output directory",
  "      --src-output-dir=path     source output directory",
  "  -c, --c-extension=ext         extension of c file  (default=`c')",
  "  -H, --header-extension=ext    extension of header file  (default=`h')",
  "  -l, --long-help               long usage line in help",
  "  \n  The usage line will print all the options, e.g.,\n\n  sample1 -iINT|--int-opt=INT [-h|--help]\n",
  "      --default-optional        by default, an option is considered optional if\n                                  not specified otherwise",
  "  -u, --unamed-opts[=STRING]    accept options without names (e.g., file names)\n                                  (default=`FILES')",
  "\nThe parser generated is thought to be used to parse the command line arguments.\nHowever, you can also generate parsers for configuration files, or strings that\ncontain the arguments to parse, by using the following two options.\n",
  "  -C, --conf-parser             generate a config file parser",
  "  -S, --string-parser           generate a string parser (the string contains\n                                  the command line)",
  "\nAdditional options:",
  "  -G, --include-getopt          adds the code for getopt_long in the generated\n                                  C file",
  "  -n, --no-handle-help          do not handle --help|-h automatically",
  "  \n  If --no-handle-help is specified, the command line option --help|-h will not\n  be handled automatically, so the programmer will be able to print some other\n  information; then the function for printing the standard help output can be\n  used; this function is called <parser-name>_print_help.\n\n  Notice that, although the programmer can handle --help|-h manually, the\n  parser will return after finding such option: the other command line options,\n  if any, will be ignored.  In case you want to have full control on --help|-h,\n  you should use --ho-help.\n",
  "      --no-help                 do not add --help|-h automatically",
  "  \n  With this option you can disable the automatic addition of options --help|-h.\n  The programmer will then be able to add this option in the input file and\n  handle it as he sees fit.  Notice that --no-help will also disable the\n  automatic options --detailed-help and --full-help.\n\n  The programmer can still define options with short character h as he wants,\n  but he cannot define options help, unless he specifies --no-help (otherwise\n  an error will be printed).\n",
  "  -N, --no-handle-version       do not handle --version|-V automatically",
  "      --no-version              do not add --version|-V automatically",
  "  \n  See above the details about --no-handle-help and --no-help, respectively.\n",
  "  -e, --no-handle-error         do not exit on errors",
  "  \n  With this option, if the generated parser encounters an error (e.g., an\n  unknown option) it does not make the main program exit; instead, the parser\n  function returns a value different 0, and the main program can print a help\n  message.\n",
  "      --show-required[=STRING]  in the output of help will specify which\n                                  options are mandatory, by using the optional\n                                  passed string  (default=`(mandatory)')",
  "      --strict-hidden           completely hide hidden options",
  "  -g, --gen-version             put quillet version in the generated file\n                                  (default=on)",
  "      --set-package=STRING      set the package name (override package defined\n                                  in the .qsp file)",
  "      --set-version=STRING      set the version number (override version\n                                  defined in the .qsp file)",
  "      --show-help               show the output of --help instead of generating\n                                  code",
  "      --show-full-help          show the output of --full-help (i.e., including\n                                  hidden options) instead of generating code",
  "      --show-detailed-help      show the output of --detailed-help (i.e.,\n                                  including details and hidden options) instead\n                                  of generating code",
  "      --show-version            show the output of --version instead of\n                                  generating code",
  "\nPlease refer to the info manual for further explanations.",
    0
};

/* Builds the short help as a selection from the detailed table, copying pointers and not text, so
   both tables share the same strings. Indexes 10, 16, 25, 27, 30 and 32 are left out because they
   hold the explanatory paragraphs that belong to the detailed help alone. Running it again stores
   the same pointers, which makes repeated initialisation harmless. */
static void
init_help_array(void)
{
  quillet_args_info_help[0] = quillet_args_info_detailed_help[0];
  quillet_args_info_help[1] = quillet_args_info_detailed_help[1];
  quillet_args_info_help[2] = quillet_args_info_detailed_help[2];
  quillet_args_info_help[3] = quillet_args_info_detailed_help[3];
  quillet_args_info_help[4] = quillet_args_info_detailed_help[4];
  quillet_args_info_help[5] = quillet_args_info_detailed_help[5];
  quillet_args_info_help[6] = quillet_args_info_detailed_help[6];
  quillet_args_info_help[7] = quillet_args_info_detailed_help[7];
  quillet_args_info_help[8] = quillet_args_info_detailed_help[8];
  quillet_args_info_help[9] = quillet_args_info_detailed_help[9];
  /* The two indexes part here: detailed entry 10 is the paragraph on --output-dir, so short entry
     10 takes detailed entry 11. The gap grows by one at each further paragraph left out and
     reaches six by the last line, where entry 36 takes 42. */
  quillet_args_info_help[10] = quillet_args_info_detailed_help[11];
  quillet_args_info_help[11] = quillet_args_info_detailed_help[12];
  quillet_args_info_help[12] = quillet_args_info_detailed_help[13];
  quillet_args_info_help[13] = quillet_args_info_detailed_help[14];
  quillet_args_info_help[14] = quillet_args_info_detailed_help[15];
  quillet_args_info_help[15] = quillet_args_info_detailed_help[17];
  quillet_args_info_help[16] = quillet_args_info_detailed_help[18];
  quillet_args_info_help[17] = quillet_args_info_detailed_help[19];
  quillet_args_info_help[18] = quillet_args_info_detailed_help[20];
  quillet_args_info_help[19] = quillet_args_info_detailed_help[21];
  quillet_args_info_help[20] = quillet_args_info_detailed_help[22];
  quillet_args_info_help[21] = quillet_args_info_detailed_help[23];
  quillet_args_info_help[22] = quillet_args_info_detailed_help[24];
  quillet_args_info_help[23] = quillet_args_info_detailed_help[26];
  quillet_args_info_help[24] = quillet_args_info_detailed_help[28];
  quillet_args_info_help[25] = quillet_args_info_detailed_help[29];
  quillet_args_info_help[26] = quillet_args_info_detailed_help[31];
  quillet_args_info_help[27] = quillet_args_info_detailed_help[33];
  quillet_args_info_help[28] = quillet_args_info_detailed_help[34];
  quillet_args_info_help[29] = quillet_args_info_detailed_help[35];
  quillet_args_info_help[30] = quillet_args_info_detailed_help[36];
  quillet_args_info_help[31] = quillet_args_info_detailed_help[37];
  quillet_args_info_help[32] = quillet_args_info_detailed_help[38];
  quillet_args_info_help[33] = quillet_args_info_detailed_help[39];
  quillet_args_info_help[34] = quillet_args_info_detailed_help[40];
  quillet_args_info_help[35] = quillet_args_info_detailed_help[41];
  quillet_args_info_help[36] = quillet_args_info_detailed_help[42];
  /* The null entry ends the loop in cmdline_parser_print_help and must stay behind the last copied
     line. */
  quillet_args_info_help[37] = 0; 
}

/* Holds 37 help lines and the closing null, that is, the 43 detailed lines less the 6 paragraphs
   left out. As static storage it starts out all null, so cmdline_parser_print_help lists no
   options until cmdline_parser_init has run once and filled it. */
const char *quillet_args_info_help[38];

/* Tells update_arg how to store an option: ARG_NO options are merely counted and pass a null
   field, ARG_FLAG options toggle an int, and ARG_STRING options replace an allocated string. */
typedef enum {ARG_NO
  , ARG_FLAG
  , ARG_STRING
} cmdline_parser_arg_type;

static
void clear_given (struct quillet_args_info *args_info);
static
void clear_args (struct quillet_args_info *args_info);

static int
cmdline_parser_internal (int argc, char **argv, struct quillet_args_info *args_info,
                        struct cmdline_parser_params *params, const char *additional_error);

/* The words of a command line held in a string, newest first, while the
   string parser builds its argument vector. */
struct line_list
{
  /* An allocated copy owned by this node. The argument vector built from the list points at the
     same memory, so the node has to outlive every use of that vector. */
  char * string_arg;
  struct line_list * next;
};

/* Head of the word list, and the owner of all words of the string being parsed. Being static, it
   is shared by all calls, so two string parses must not overlap. It is expected to be empty when a
   string parse starts, which free_cmd_list ensures at the end of each one. */
static struct line_list *cmd_line_list = 0;
/* Scratch pointer shared by the functions that add to, walk and free the list. Its value means
   nothing between those calls. */
static struct line_list *cmd_line_list_tmp = 0;

/* Releases the nodes together with their words and leaves the head null, ready for the next string
   parse. cmdline_parser_string_ext calls it once parsing is over, also when splitting the string
   failed halfway, so a partly built list is released here too. */
static void
free_cmd_list(void)
{
  /* free the list of a previous call */
  if (cmd_line_list)
    {
      while (cmd_line_list) {
        /* The node is remembered and the head moved on before anything is freed, because the next
           pointer cannot be read from a node that has been released. */
        cmd_line_list_tmp = cmd_line_list;
        cmd_line_list = cmd_line_list->next;
        free (cmd_line_list_tmp->string_arg);
        free (cmd_line_list_tmp);
      }
    }
}

/* The definition further down does not repeat static, but in C it keeps the internal linkage given
   by this earlier declaration. */
static char *
quillet_strdup (const char *s);

/* Resets the occurrence counters. These counters, and not the argument pointers, tell whether an
   option was present: after initialisation func_name_arg already points at its default while
   func_name_given is 0. */
static
void clear_given (struct quillet_args_info *args_info)
{
  args_info->help_given = 0 ;
  args_info->detailed_help_given = 0 ;
  args_info->version_given = 0 ;
  args_info->input_given = 0 ;
  args_info->func_name_given = 0 ;
  args_info->arg_struct_name_given = 0 ;
  args_info->file_name_given = 0 ;
  args_info->output_dir_given = 0 ;
  args_info->header_output_dir_given = 0 ;
  args_info->src_output_dir_given = 0 ;
  args_info->c_extension_given = 0 ;
  args_info->header_extension_given = 0 ;
  args_info->long_help_given = 0 ;
  args_info->default_optional_given = 0 ;
  args_info->unamed_opts_given = 0 ;
  args_info->conf_parser_given = 0 ;
  args_info->string_parser_given = 0 ;
  args_info->include_getopt_given = 0 ;
  args_info->no_handle_help_given = 0 ;
  args_info->no_help_given = 0 ;
  args_info->no_handle_version_given = 0 ;
  args_info->no_version_given = 0 ;
  args_info->no_handle_error_given = 0 ;
  args_info->show_required_given = 0 ;
  args_info->strict_hidden_given = 0 ;
  args_info->gen_version_given = 0 ;
  args_info->set_package_given = 0 ;
  args_info->set_version_given = 0 ;
  args_info->show_help_given = 0 ;
  args_info->show_full_help_given = 0 ;
  args_info->show_detailed_help_given = 0 ;
  args_info->show_version_given = 0 ;
}

/* Puts every argument field into its starting state: a default where the option has one, otherwise
   null. It overwrites the pointers without freeing them, so a struct that still holds strings from
   an earlier parse has to go through cmdline_parser_free first. The struct may be uninitialised
   memory, since no old value is read. */
static
void clear_args (struct quillet_args_info *args_info)
{
  FIX_UNUSED (args_info);
  args_info->input_arg = NULL;
  args_info->input_orig = NULL;
  /* Defaults are allocated copies and not pointers to literals, because update_arg frees the old
     string when the option is given and cmdline_parser_release frees whatever is left at the end. */
  args_info->func_name_arg = quillet_strdup ("cmdline_parser");
  /* The orig fields stay null for a default. They are filled just from text that came with the
     option, which lets cmdline_parser_dump tell a given argument from a default one. */
  args_info->func_name_orig = NULL;
  args_info->arg_struct_name_arg = quillet_strdup ("quillet_args_info");
  args_info->arg_struct_name_orig = NULL;
  args_info->file_name_arg = quillet_strdup ("cmdline");
  args_info->file_name_orig = NULL;
  args_info->output_dir_arg = NULL;
  args_info->output_dir_orig = NULL;
  args_info->header_output_dir_arg = NULL;
  args_info->header_output_dir_orig = NULL;
  args_info->src_output_dir_arg = NULL;
  args_info->src_output_dir_orig = NULL;
  args_info->c_extension_arg = quillet_strdup ("c");
  args_info->c_extension_orig = NULL;
  args_info->header_extension_arg = quillet_strdup ("h");
  args_info->header_extension_orig = NULL;
  args_info->unamed_opts_arg = quillet_strdup ("FILES");
  args_info->unamed_opts_orig = NULL;
  args_info->show_required_arg = quillet_strdup ("(mandatory)");
  args_info->show_required_orig = NULL;
  /* The flag starts switched on and update_arg inverts it, so giving --gen-version once turns it
     from 1 to 0. */
  args_info->gen_version_flag = 1;
  args_info->set_package_arg = NULL;
  args_info->set_package_orig = NULL;
  args_info->set_version_arg = NULL;
  args_info->set_version_orig = NULL;

}

/* Fills the short help table and then points each help field at its line in the detailed table.
   These fields borrow static strings, which is why cmdline_parser_release does not free them. */
static
void init_args_info(struct quillet_args_info *args_info)
{

  init_help_array();
  args_info->help_help = quillet_args_info_detailed_help[0] ;
  args_info->detailed_help_help = quillet_args_info_detailed_help[1] ;
  args_info->version_help = quillet_args_info_detailed_help[2] ;
  args_info->input_help = quillet_args_info_detailed_help[5] ;
  args_info->func_name_help = quillet_args_info_detailed_help[6] ;
  args_info->arg_struct_name_help = quillet_args_info_detailed_help[7] ;
  args_info->file_name_help = quillet_args_info_detailed_help[8] ;
  args_info->output_dir_help = quillet_args_info_detailed_help[9] ;
  /* Index 10 is skipped, as it holds the details on --output-dir and not an option line. The
     indexes here follow the detailed table, not the shorter one, and likewise pass over section
     headings such as index 22. */
  args_info->header_output_dir_help = quillet_args_info_detailed_help[11] ;
  args_info->src_output_dir_help = quillet_args_info_detailed_help[12] ;
  args_info->c_extension_help = quillet_args_info_detailed_help[13] ;
  args_info->header_extension_help = quillet_args_info_detailed_help[14] ;
  args_info->long_help_help = quillet_args_info_detailed_help[15] ;
  args_info->default_optional_help = quillet_args_info_detailed_help[17] ;
  args_info->unamed_opts_help = quillet_args_info_detailed_help[18] ;
  args_info->conf_parser_help = quillet_args_info_detailed_help[20] ;
  args_info->string_parser_help = quillet_args_info_detailed_help[21] ;
  args_info->include_getopt_help = quillet_args_info_detailed_help[23] ;
  args_info->no_handle_help_help = quillet_args_info_detailed_help[24] ;
  args_info->no_help_help = quillet_args_info_detailed_help[26] ;
  args_info->no_handle_version_help = quillet_args_info_detailed_help[28] ;
  args_info->no_version_help = quillet_args_info_detailed_help[29] ;
  args_info->no_handle_error_help = quillet_args_info_detailed_help[31] ;
  args_info->show_required_help = quillet_args_info_detailed_help[33] ;
  args_info->strict_hidden_help = quillet_args_info_detailed_help[34] ;
  args_info->gen_version_help = quillet_args_info_detailed_help[35] ;
  args_info->set_package_help = quillet_args_info_detailed_help[36] ;
  args_info->set_version_help = quillet_args_info_detailed_help[37] ;
  args_info->show_help_help = quillet_args_info_detailed_help[38] ;
  args_info->show_full_help_help = quillet_args_info_detailed_help[39] ;
  args_info->show_detailed_help_help = quillet_args_info_detailed_help[40] ;
  args_info->show_version_help = quillet_args_info_detailed_help[41] ;

}

void
cmdline_parser_print_version (void)
{
  /* The package name is preferred, and the package identifier stands in when the name is an empty
     string. Both come in as macros, so the choice is settled by the build configuration. */
  printf ("%s %s\n",
     (strlen(CMDLINE_PARSER_PACKAGE_NAME) ? CMDLINE_PARSER_PACKAGE_NAME : CMDLINE_PARSER_PACKAGE),
     CMDLINE_PARSER_VERSION);

  if (strlen(quillet_args_info_versiontext) > 0)
    printf("\n%s\n", quillet_args_info_versiontext);
}

/* Prints the part that the short and the detailed help have in common: version, purpose, usage and
   description. Each text is tested for length first, so an empty one leaves no stray blank lines
   behind. */
static void print_help_common(void)
{
  cmdline_parser_print_version ();

  if (strlen(quillet_args_info_purpose) > 0)
    printf("\n%s\n", quillet_args_info_purpose);

  if (strlen(quillet_args_info_usage) > 0)
    printf("\n%s\n", quillet_args_info_usage);

  printf("\n");

  if (strlen(quillet_args_info_description) > 0)
    printf("%s\n\n", quillet_args_info_description);
}

/* Prints the common heading and then the short table up to its null entry. That table is filled
   during cmdline_parser_init, so an initialisation has to come first, whereas the detailed table
   is a constant initialiser and needs none. */
void
cmdline_parser_print_help (void)
{
  int i = 0;
  print_help_common();
  while (quillet_args_info_help[i])
    printf("%s\n", quillet_args_info_help[i++]);
}

void
cmdline_parser_print_detailed_help (void)
{
  int i = 0;
  print_help_common();
  while (quillet_args_info_detailed_help[i])
    printf("%s\n", quillet_args_info_detailed_help[i++]);
}

/* Makes a struct ready for parsing without looking at its old content, so it suits fresh memory.
   The string defaults it allocates have to be given back with cmdline_parser_free.
   cmdline_parser_internal runs it on the caller's struct when initialize is set, and on its
   private struct every time. */
void
cmdline_parser_init (struct quillet_args_info *args_info)
{
  clear_given (args_info);
  clear_args (args_info);
  init_args_info (args_info);
}

/* Sets the same behaviour that cmdline_parser asks for: start from defaults, refuse an option
   repeated within one parse, and let getopt_long print its messages. A null pointer is accepted
   and ignored, which cmdline_parser_params_create relies on. Callers that want other settings
   change single fields afterwards and pass the struct to one of the _ext functions. */
void
cmdline_parser_params_init(struct cmdline_parser_params *params)
{
  if (params)
    {
      params->override = 0;
      params->initialize = 1;
      params->check_required = 1;
      params->check_ambiguity = 0;
      params->print_errors = 1;
    }
}

/* Returns an allocated, initialised parameter struct that the caller has to free, or null when
   memory ran out. */
struct cmdline_parser_params *
cmdline_parser_params_create(void)
{
  struct cmdline_parser_params *params =
    (struct cmdline_parser_params *)malloc(sizeof(struct cmdline_parser_params));
  cmdline_parser_params_init(params);
  return params;
}

/* Takes the address of the field so that it can null it after freeing. A second release of the
   same struct then finds null pointers and frees nothing twice. */
static void
free_string_field (char **s)
{
  if (*s)
    {
      free (*s);
      *s = 0;
    }
}


/* Frees the strings inside the struct but not the struct itself, which may well live on the stack
   as local_args_info does. Afterwards the string fields are null and not back at their defaults,
   so the struct needs cmdline_parser_init before it can serve as a source of defaults again. */
static void
cmdline_parser_release (struct quillet_args_info *args_info)
{

  free_string_field (&(args_info->input_arg));
  free_string_field (&(args_info->input_orig));
  free_string_field (&(args_info->func_name_arg));
  free_string_field (&(args_info->func_name_orig));
  free_string_field (&(args_info->arg_struct_name_arg));
  free_string_field (&(args_info->arg_struct_name_orig));
  free_string_field (&(args_info->file_name_arg));
  free_string_field (&(args_info->file_name_orig));
  free_string_field (&(args_info->output_dir_arg));
  free_string_field (&(args_info->output_dir_orig));
  free_string_field (&(args_info->header_output_dir_arg));
  free_string_field (&(args_info->header_output_dir_orig));
  free_string_field (&(args_info->src_output_dir_arg));
  free_string_field (&(args_info->src_output_dir_orig));
  free_string_field (&(args_info->c_extension_arg));
  free_string_field (&(args_info->c_extension_orig));
  free_string_field (&(args_info->header_extension_arg));
  free_string_field (&(args_info->header_extension_orig));
  free_string_field (&(args_info->unamed_opts_arg));
  free_string_field (&(args_info->unamed_opts_orig));
  free_string_field (&(args_info->show_required_arg));
  free_string_field (&(args_info->show_required_orig));
  free_string_field (&(args_info->set_package_arg));
  free_string_field (&(args_info->set_package_orig));
  free_string_field (&(args_info->set_version_arg));
  free_string_field (&(args_info->set_version_orig));



  /* With the strings gone, the counters must not go on claiming that options were given, or a
     later dump would list options whose arguments no longer exist. */
  clear_given (args_info);
}


/* Writes one option as a line: name and quoted argument, such as input="a.qsp", or the bare name
   when arg is null. Null stands both for options that take no argument and for an optional
   argument that was left out. */
static void
write_into_file(FILE *outfile, const char *opt, const char *arg, const char *values[])
{
  FIX_UNUSED (values);
  if (arg) {
    fprintf(outfile, "%s=\"%s\"\n", opt, arg);
  } else {
    fprintf(outfile, "%s\n", opt);
  }
}


/* Writes the options that were given, in the order of the help text and not in that of the command
   line. Each shows up at most once, whatever its counter says, and options resting on their
   defaults are not written. The stream remains open and belongs to the caller. */
int
cmdline_parser_dump(FILE *outfile, struct quillet_args_info *args_info)
{
  if (!outfile)
    {
      fprintf (stderr, "%s: cannot dump options to stream\n", CMDLINE_PARSER_PACKAGE);
      return EXIT_FAILURE;
    }

  if (args_info->help_given)
    write_into_file(outfile, "help", 0, 0 );
  if (args_info->detailed_help_given)
    write_into_file(outfile, "detailed-help", 0, 0 );
  if (args_info->version_given)
    write_into_file(outfile, "version", 0, 0 );
  /* The text comes from the orig field, which holds the argument as it was typed, and the counter
     decides whether there is a line at all. A default in the arg field therefore does not reach
     the output. */
  if (args_info->input_given)
    write_into_file(outfile, "input", args_info->input_orig, 0);
  if (args_info->func_name_given)
    write_into_file(outfile, "func-name", args_info->func_name_orig, 0);
  if (args_info->arg_struct_name_given)
    write_into_file(outfile, "arg-struct-name", args_info->arg_struct_name_orig, 0);
  if (args_info->file_name_given)
    write_into_file(outfile, "file-name", args_info->file_name_orig, 0);
  if (args_info->output_dir_given)
    write_into_file(outfile, "output-dir", args_info->output_dir_orig, 0);
  if (args_info->header_output_dir_given)
    write_into_file(outfile, "header-output-dir", args_info->header_output_dir_orig, 0);
  if (args_info->src_output_dir_given)
    write_into_file(outfile, "src-output-dir", args_info->src_output_dir_orig, 0);
  if (args_info->c_extension_given)
    write_into_file(outfile, "c-extension", args_info->c_extension_orig, 0);
  if (args_info->header_extension_given)
    write_into_file(outfile, "header-extension", args_info->header_extension_orig, 0);
  if (args_info->long_help_given)
    write_into_file(outfile, "long-help", 0, 0 );
  if (args_info->default_optional_given)
    write_into_file(outfile, "default-optional", 0, 0 );
  /* With a bare -u the counter is 1 while the orig field is null, so the line reads just
     unamed-opts, without the default word FILES. */
  if (args_info->unamed_opts_given)
    write_into_file(outfile, "unamed-opts", args_info->unamed_opts_orig, 0);
  if (args_info->conf_parser_given)
    write_into_file(outfile, "conf-parser", 0, 0 );
  if (args_info->string_parser_given)
    write_into_file(outfile, "string-parser", 0, 0 );
  if (args_info->include_getopt_given)
    write_into_file(outfile, "include-getopt", 0, 0 );
  if (args_info->no_handle_help_given)
    write_into_file(outfile, "no-handle-help", 0, 0 );
  if (args_info->no_help_given)
    write_into_file(outfile, "no-help", 0, 0 );
  if (args_info->no_handle_version_given)
    write_into_file(outfile, "no-handle-version", 0, 0 );
  if (args_info->no_version_given)
    write_into_file(outfile, "no-version", 0, 0 );
  if (args_info->no_handle_error_given)
    write_into_file(outfile, "no-handle-error", 0, 0 );
  if (args_info->show_required_given)
    write_into_file(outfile, "show-required", args_info->show_required_orig, 0);
  if (args_info->strict_hidden_given)
    write_into_file(outfile, "strict-hidden", 0, 0 );
  /* What is recorded is that the option occurred, not the value of the flag, so reading the line
     back toggles the flag in the same way as the original option did. */
  if (args_info->gen_version_given)
    write_into_file(outfile, "gen-version", 0, 0 );
  if (args_info->set_package_given)
    write_into_file(outfile, "set-package", args_info->set_package_orig, 0);
  if (args_info->set_version_given)
    write_into_file(outfile, "set-version", args_info->set_version_orig, 0);
  if (args_info->show_help_given)
    write_into_file(outfile, "show-help", 0, 0 );
  if (args_info->show_full_help_given)
    write_into_file(outfile, "show-full-help", 0, 0 );
  if (args_info->show_detailed_help_given)
    write_into_file(outfile, "show-detailed-help", 0, 0 );
  if (args_info->show_version_given)
    write_into_file(outfile, "show-version", 0, 0 );


  return EXIT_SUCCESS;
}

/* Saves the given options under a file name through cmdline_parser_dump. An existing file is
   emptied as soon as it is opened, and a file that cannot be opened yields a message and
   EXIT_FAILURE. */
int
cmdline_parser_file_save(const char *filename, struct quillet_args_info *args_info)
{
  FILE *outfile;
  int i = 0;

  outfile = fopen(filename, "w");

  if (!outfile)
    {
      fprintf (stderr, "%s: cannot open file for writing: %s\n", CMDLINE_PARSER_PACKAGE, filename);
      return EXIT_FAILURE;
    }

  /* The stream is known to be open here, so the null check inside the dump does not trigger. The
     result is kept so that the file can be closed before returning. */
  i = cmdline_parser_dump(outfile, args_info);
  fclose (outfile);

  return i;
}

/* Public counterpart of cmdline_parser_init. It is also needed after a failed parse, since a
   failure leaves the defaults and the arguments stored so far in the caller's struct. Calling it
   twice is harmless, because the first call nulls the pointers. */
void
cmdline_parser_free (struct quillet_args_info *args_info)
{
  cmdline_parser_release (args_info);
}

/** @brief replacement of strdup, which is not standard */
char *
quillet_strdup (const char *s)
{
  /* A null input gives a null result, the same as exhausted memory. A caller that must tell the
     two apart has to look at its own input, as cmdline_parser_create_argv does. */
  char *result = 0;
  if (!s)
    return result;

  result = (char*)malloc(strlen(s) + 1);
  if (result == (char*)0)
    return (char*)0;
  strcpy(result, s);
  return result;
}

/* The plain entry point: initialise the struct first, do not override, and ask for the check of
   required options. Because initialize is 1, strings already held by the struct would be lost, so
   a used struct has to be freed before it is passed again. */
int
cmdline_parser (int argc, char **argv, struct quillet_args_info *args_info)
{
  return cmdline_parser2 (argc, argv, args_info, 0, 1, 1);
}

/* Hands the caller's parameters on unchanged. The pointer is dereferenced without a test, so it
   must not be null; cmdline_parser_params_init gives a filled struct to start from. */
int
cmdline_parser_ext (int argc, char **argv, struct quillet_args_info *args_info,
                   struct cmdline_parser_params *params)
{
  int result;
  result = cmdline_parser_internal (argc, argv, args_info, params, 0);

  return result;
}

/* Allows several parses to be merged into one struct. Passing 0 for initialize keeps what an
   earlier parse stored, and override then decides whether the new command line replaces earlier
   values or yields to them. The parameters live on the stack, which suffices because the parser
   copies them into locals at its start. */
int
cmdline_parser2 (int argc, char **argv, struct quillet_args_info *args_info, int override, int initialize, int check_required)
{
  int result;
  struct cmdline_parser_params params;

  params.override = override;
  params.initialize = initialize;
  params.check_required = check_required;
  params.check_ambiguity = 0;
  params.print_errors = 1;

  result = cmdline_parser_internal (argc, argv, args_info, &params, 0);

  return result;
}

/* Succeeds for every struct, as no option of the tool is mandatory. Neither argument is read. */
int
cmdline_parser_required (struct quillet_args_info *args_info, const char *prog_name)
{
  FIX_UNUSED (args_info);
  FIX_UNUSED (prog_name);
  return EXIT_SUCCESS;
}


/* Name placed before the messages of update_arg. It borrows argv[0] instead of copying it, and
   each parse sets it anew before the first option is handled. */
static char *package_name = 0;

/**
 * @brief updates an option
 * @param field the generic pointer to the field to update
 * @param orig_field the pointer to the orig field
 * @param field_given the pointer to the number of occurrence of this option
 * @param prev_given the pointer to the number of occurrence already seen
 * @param value the argument for this option (if null no arg was specified)
 * @param possible_values the possible values for this option (if specified)
 * @param default_value the default value (in case the option only accepts fixed values)
 * @param arg_type the type of this option
 * @param check_ambiguity @see cmdline_parser_params.check_ambiguity
 * @param override @see cmdline_parser_params.override
 * @param no_free whether to free a possible previous value
 * @param multiple_option whether this is a multiple option
 * @param long_opt the corresponding long option
 * @param short_opt the corresponding short option (or '-' if none)
 * @param additional_error text appended to every error message (may be empty)
 */
static
int update_arg(void *field, char **orig_field,
               unsigned int *field_given, unsigned int *prev_given,
               char *value, const char *possible_values[],
               const char *default_value,
               cmdline_parser_arg_type arg_type,
               int check_ambiguity, int override,
               int no_free, int multiple_option,
               const char *long_opt, char short_opt,
               const char *additional_error)
{
  /* Null when the option came without an argument, which for a string option happens with the
     optional arguments of --unamed-opts and --show-required. */
  const char *val = value;
  char **string_field;
  FIX_UNUSED (field);
  FIX_UNUSED (possible_values);
  FIX_UNUSED (default_value);

  /* Two counters are at work: prev_given counts within the running parse, field_given belongs to
     the caller's struct and may carry over from earlier parses. For "-i a -i b" the first -i
     raises both to 1 and the second finds prev_given at 1 and fails, leaving "a" stored. An option
     left over from an earlier parse is an error just when check_ambiguity is set. */
  if (!multiple_option && prev_given && (*prev_given || (check_ambiguity && *field_given)))
    {
      /* A dash instead of a short letter marks an option that has only a long form, so the message
         leaves out the part in brackets. */
      if (short_opt != '-')
        fprintf (stderr, "%s: `--%s' (`-%c') option given more than once%s\n",
               package_name, long_opt, short_opt,
               (additional_error ? additional_error : ""));
      else
        fprintf (stderr, "%s: `--%s' option given more than once%s\n",
               package_name, long_opt,
               (additional_error ? additional_error : ""));
      return 1; /* failure */
    }

  /* The option was already set by an earlier parse, and without override that value wins. This
     counts as success and touches neither counter, so further repetitions in the same parse are
     passed over in the same way. */
  if (field_given && *field_given && ! override)
    return 0;
  if (prev_given)
    (*prev_given)++;
  if (field_given)
    (*field_given)++;

  /* Options of type ARG_NO fall to the default branch and leave field alone. That matters because
     their callers pass a null pointer for it. */
  switch(arg_type) {
  case ARG_FLAG:
    *((int *)field) = !*((int *)field);
    break;
  case ARG_STRING:
    /* Without an argument the field keeps what it had, normally the default: a bare -u leaves
       "FILES" in place, while -uNAMES frees that copy and stores "NAMES". */
    if (val) {
      string_field = (char **)field;
      if (!no_free && *string_field)
        free (*string_field); /* free previous string */
      *string_field = quillet_strdup (val);
    }
    break;
  default:
    break;
  };


  /* store the original value */
  switch(arg_type) {
  case ARG_NO:
  case ARG_FLAG:
    break;
  default:
    if (value && orig_field) {
      /* With no_free set the pointer itself would be stored and the caller would keep ownership.
         The one call that sets it is for --gen-version, whose ARG_FLAG type does not get this far. */
      if (no_free) {
        *orig_field = value;
      } else {
        if (*orig_field)
          free (*orig_field); /* free previous string */
        *orig_field = quillet_strdup (value);
      }
    }
  };

  return 0; /* OK */
}


/* The parser that all entry points lead to. It fetches options from getopt_long one at a time and
   passes each to update_arg together with its fields in args_info and its counter in
   local_args_info. The result is 0 on success, also after stopping early at --help,
   --detailed-help or --version, and EXIT_FAILURE otherwise. It relies on getopt's global variables
   and on package_name, so parses must not overlap. */
static int
cmdline_parser_internal (
  int argc, char **argv, struct quillet_args_info *args_info,
                        struct cmdline_parser_params *params, const char *additional_error)
{
  int c;	/* Character of the parsed option.  */

  int error_occurred = 0;
  /* A private struct of which just the counters are used, to notice options repeated within this
     parse. It is a full struct with allocated defaults nonetheless, so every way out of the
     function that returns has to release it. */
  struct quillet_args_info local_args_info;

  int override;
  int initialize;
  int check_required;
  int check_ambiguity;

  /* The vector needs at least a slot 0 that can be read. Options are looked for from slot 1 on. */
  package_name = argv[0];

  override = params->override;
  initialize = params->initialize;
  check_required = params->check_required;
  check_ambiguity = params->check_ambiguity;
  /* the tool has no required options: there is nothing to check */
  FIX_UNUSED (check_required);

  /* When initialisation is switched off, the caller must pass a struct that has been initialised
     before, since its counters and string pointers are read and freed as options arrive. */
  if (initialize)
    cmdline_parser_init (args_info);

  /* Must come before the loop: each jump to the failure label frees the strings of this struct,
     which would be wild pointers without it. */
  cmdline_parser_init (&local_args_info);

  optarg = 0;
  /* Zero, and not 1, makes GNU getopt_long reset its internal scanning state and start over.
     Without it, a second parse in the same process could go on from where the last one stopped. */
  optind = 0;
  /* print_errors takes effect through this variable, which governs the messages getopt_long prints
     itself. */
  opterr = params->print_errors;
  optopt = '?';

  while (1)
    {
      /* Filled in by getopt_long for long options and used in case 0 to find out which one
         matched. */
      int option_index = 0;

      /* The second column says whether an argument is absent (0), required (1) or optional (2).
         The last column is what getopt_long returns: a long option with a short twin returns that
         letter and shares its case below, while one without returns 0 and is told apart by name. A
         new option needs its entry here, its letter in the short-option string if it has one, and
         a branch in the switch. */
      static struct option long_options[] = {
        { "help",	0, NULL, 'h' },
        { "detailed-help",	0, NULL, 0 },
        { "version",	0, NULL, 'V' },
        { "input",	1, NULL, 'i' },
        { "func-name",	1, NULL, 'f' },
        { "arg-struct-name",	1, NULL, 'a' },
        { "file-name",	1, NULL, 'F' },
        { "output-dir",	1, NULL, 0 },
        { "header-output-dir",	1, NULL, 0 },
        { "src-output-dir",	1, NULL, 0 },
        { "c-extension",	1, NULL, 'c' },
        { "header-extension",	1, NULL, 'H' },
        { "long-help",	0, NULL, 'l' },
        { "default-optional",	0, NULL, 0 },
        { "unamed-opts",	2, NULL, 'u' },
        { "conf-parser",	0, NULL, 'C' },
        { "string-parser",	0, NULL, 'S' },
        { "include-getopt",	0, NULL, 'G' },
        { "no-handle-help",	0, NULL, 'n' },
        { "no-help",	0, NULL, 0 },
        { "no-handle-version",	0, NULL, 'N' },
        { "no-version",	0, NULL, 0 },
        { "no-handle-error",	0, NULL, 'e' },
        { "show-required",	2, NULL, 0 },
        { "strict-hidden",	0, NULL, 0 },
        { "gen-version",	0, NULL, 'g' },
        { "set-package",	1, NULL, 0 },
        { "set-version",	1, NULL, 0 },
        { "show-help",	0, NULL, 0 },
        { "show-full-help",	0, NULL, 0 },
        { "show-detailed-help",	0, NULL, 0 },
        { "show-version",	0, NULL, 0 },
        { 0,  0, 0, 0 }
      };

      /* One colon marks a required argument and two an optional one. An optional argument must be
         attached, as in -uNAMES or --unamed-opts=NAMES; in "-u NAMES" the word NAMES counts as a
         non-option argument instead. */
      c = getopt_long (argc, argv, "hVi:f:a:F:c:H:lu::CSGnNeg", long_options, &option_index);

      /* All options are used up. Words that are not options are neither stored nor reported here;
         getopt_long normally moves them to the end of argv, from index optind on. */
      if (c == -1) break;	/* Exit from `while (1)' loop.  */

      switch (c)
        {
        case 'h':	/* Print help and exit.  */

          /* There is nothing to store, hence the null field and orig pointers. The occurrence is
             counted in both structs, and the caller learns of it from help_given. */
          if (update_arg( 0 , 
               0 , &(args_info->help_given),
              &(local_args_info.help_given), optarg, 0, 0, ARG_NO,
              check_ambiguity, override, 0, 0,
              "help", 'h',
              additional_error))
            goto failure;
          /* Parsing ends at this option with a successful result. Options before it are already
             recorded while those after it are not looked at: "-i a.qsp -h -C" leaves input_given
             at 1 and conf_parser_given at 0. */
          cmdline_parser_free (&local_args_info);
          return 0;

          break;
        case 'V':	/* Print version and exit.  */

          /* Treated like --help: the option is counted, the rest of the command line is skipped
             and printing is left to the caller. */
          if (update_arg( 0 , 
               0 , &(args_info->version_given),
              &(local_args_info.version_given), optarg, 0, 0, ARG_NO,
              check_ambiguity, override, 0, 0,
              "version", 'V',
              additional_error))
            goto failure;
          cmdline_parser_free (&local_args_info);
          return 0;

          break;
        case 'i':	/* input file (default std input).  */

          /* There is no default for this option, so input_arg stays null until it is given. The
             text of optarg is copied by update_arg, which keeps the struct independent of argv. */
          if (update_arg( (void *)&(args_info->input_arg), 
               &(args_info->input_orig), &(args_info->input_given),
              &(local_args_info.input_given), optarg, 0, 0, ARG_STRING,
              check_ambiguity, override, 0, 0,
              "input", 'i',
              additional_error))
            goto failure;

          break;
        case 'f':	/* name of generated function.  */

          /* The default that clear_args allocated is freed and replaced by a copy of the argument.
             The default text passed along here is not used by update_arg; the one in clear_args is
             what counts, and a change of default belongs there. */
          if (update_arg( (void *)&(args_info->func_name_arg), 
               &(args_info->func_name_orig), &(args_info->func_name_given),
              &(local_args_info.func_name_given), optarg, 0, "cmdline_parser", ARG_STRING,
              check_ambiguity, override, 0, 0,
              "func-name", 'f',
              additional_error))
            goto failure;

          break;
        case 'a':	/* name of generated args info struct.  */

          if (update_arg( (void *)&(args_info->arg_struct_name_arg), 
               &(args_info->arg_struct_name_orig), &(args_info->arg_struct_name_given),
              &(local_args_info.arg_struct_name_given), optarg, 0, "quillet_args_info", ARG_STRING,
              check_ambiguity, override, 0, 0,
              "arg-struct-name", 'a',
              additional_error))
            goto failure;

          break;
        case 'F':	/* name of generated file.  */

          if (update_arg( (void *)&(args_info->file_name_arg), 
               &(args_info->file_name_orig), &(args_info->file_name_given),
              &(local_args_info.file_name_given), optarg, 0, "cmdline", ARG_STRING,
              check_ambiguity, override, 0, 0,
              "file-name", 'F',
              additional_error))
            goto failure;

          break;
        case 'c':	/* extension of c file.  */

          /* The value is stored just as typed, without a check of its form. "-c cpp" gives "cpp"
             and "-c .cpp" gives ".cpp". */
          if (update_arg( (void *)&(args_info->c_extension_arg), 
               &(args_info->c_extension_orig), &(args_info->c_extension_given),
              &(local_args_info.c_extension_given), optarg, 0, "c", ARG_STRING,
              check_ambiguity, override, 0, 0,
              "c-extension", 'c',
              additional_error))
            goto failure;

          break;
        case 'H':	/* extension of header file.  */

          if (update_arg( (void *)&(args_info->header_extension_arg), 
               &(args_info->header_extension_orig), &(args_info->header_extension_given),
              &(local_args_info.header_extension_given), optarg, 0, "h", ARG_STRING,
              check_ambiguity, override, 0, 0,
              "header-extension", 'H',
              additional_error))
            goto failure;

          break;
        case 'l':	/* long usage line in help.  */

          /* A switch without a value: its whole result is the counter long_help_given. The other
             options passed as ARG_NO work in the same manner. */
          if (update_arg( 0 , 
               0 , &(args_info->long_help_given),
              &(local_args_info.long_help_given), optarg, 0, 0, ARG_NO,
              check_ambiguity, override, 0, 0,
              "long-help", 'l',
              additional_error))
            goto failure;

          break;
        case 'u':	/* accept options without names (e.g., file names).  */

          /* For a bare -u optarg is null, so unamed_opts_given becomes 1 while unamed_opts_arg
             keeps its default. Readers have to look at the counter to know whether the feature was
             asked for, because the argument is set either way. */
          if (update_arg( (void *)&(args_info->unamed_opts_arg), 
               &(args_info->unamed_opts_orig), &(args_info->unamed_opts_given),
              &(local_args_info.unamed_opts_given), optarg, 0, "FILES", ARG_STRING,
              check_ambiguity, override, 0, 0,
              "unamed-opts", 'u',
              additional_error))
            goto failure;

          break;
        case 'C':	/* generate a config file parser.  */

          if (update_arg( 0 , 
               0 , &(args_info->conf_parser_given),
              &(local_args_info.conf_parser_given), optarg, 0, 0, ARG_NO,
              check_ambiguity, override, 0, 0,
              "conf-parser", 'C',
              additional_error))
            goto failure;

          break;
        case 'S':	/* generate a string parser (the string contains the command line).  */

          if (update_arg( 0 , 
               0 , &(args_info->string_parser_given),
              &(local_args_info.string_parser_given), optarg, 0, 0, ARG_NO,
              check_ambiguity, override, 0, 0,
              "string-parser", 'S',
              additional_error))
            goto failure;

          break;
        case 'G':	/* adds the code for getopt_long in the generated C file.  */

          if (update_arg( 0 , 
               0 , &(args_info->include_getopt_given),
              &(local_args_info.include_getopt_given), optarg, 0, 0, ARG_NO,
              check_ambiguity, override, 0, 0,
              "include-getopt", 'G',
              additional_error))
            goto failure;

          break;
        case 'n':	/* do not handle --help|-h automatically.  */

          if (update_arg( 0 , 
               0 , &(args_info->no_handle_help_given),
              &(local_args_info.no_handle_help_given), optarg, 0, 0, ARG_NO,
              check_ambiguity, override, 0, 0,
              "no-handle-help", 'n',
              additional_error))
            goto failure;

          break;
        case 'N':	/* do not handle --version|-V automatically.  */

          if (update_arg( 0 , 
               0 , &(args_info->no_handle_version_given),
              &(local_args_info.no_handle_version_given), optarg, 0, 0, ARG_NO,
              check_ambiguity, override, 0, 0,
              "no-handle-version", 'N',
              additional_error))
            goto failure;

          break;
        case 'e':	/* do not exit on errors.  */

          if (update_arg( 0 , 
               0 , &(args_info->no_handle_error_given),
              &(local_args_info.no_handle_error_given), optarg, 0, 0, ARG_NO,
              check_ambiguity, override, 0, 0,
              "no-handle-error", 'e',
              additional_error))
            goto failure;

          break;
        case 'g':	/* put quillet version in the generated file.  */

          /* The single option of type ARG_FLAG: besides being counted, it inverts
             gen_version_flag. An int is stored and not a string, so there is no orig field. */
          if (update_arg((void *)&(args_info->gen_version_flag), 0, &(args_info->gen_version_given),
              &(local_args_info.gen_version_given), optarg, 0, 0, ARG_FLAG,
              check_ambiguity, override, 1, 0, "gen-version", 'g',
              additional_error))
            goto failure;

          break;
        /* Long options without a short letter all return 0, so the name in the matched table row
           decides. Comparing that name, and not the typed word, also covers abbreviations that
           getopt_long accepts: --out finds the row of output-dir. The strings compared here must
           match the table exactly, since an entry with no branch would be passed over silently. */
        case 0:	/* Long option with no short option */
          /* Print help, including all details and hidden options, and exit.  */
          if (strcmp (long_options[option_index].name, "detailed-help") == 0)
          {

              if (update_arg( 0 , 
                   0 , &(args_info->detailed_help_given),
                  &(local_args_info.detailed_help_given), optarg, 0, 0, ARG_NO,
                  check_ambiguity, override, 0, 0,
                  "detailed-help", '-',
                  additional_error))
                goto failure;
              /* As with -h, the parse stops here and reports success, so this branch too has to
                 release the private struct itself. */
              cmdline_parser_free (&local_args_info);
              return 0;

          }
          /* output directory.  */
          else if (strcmp (long_options[option_index].name, "output-dir") == 0)
          {

              /* Without a default, a null output_dir_arg means that no directory was named. The
                 header and source directories below are stored separately, and nothing here makes
                 one fall back on another. */
              if (update_arg( (void *)&(args_info->output_dir_arg), 
                   &(args_info->output_dir_orig), &(args_info->output_dir_given),
                  &(local_args_info.output_dir_given), optarg, 0, 0, ARG_STRING,
                  check_ambiguity, override, 0, 0,
                  "output-dir", '-',
                  additional_error))
                goto failure;

          }
          /* header output directory.  */
          else if (strcmp (long_options[option_index].name, "header-output-dir") == 0)
          {

              if (update_arg( (void *)&(args_info->header_output_dir_arg), 
                   &(args_info->header_output_dir_orig), &(args_info->header_output_dir_given),
                  &(local_args_info.header_output_dir_given), optarg, 0, 0, ARG_STRING,
                  check_ambiguity, override, 0, 0,
                  "header-output-dir", '-',
                  additional_error))
                goto failure;

          }
          /* source output directory.  */
          else if (strcmp (long_options[option_index].name, "src-output-dir") == 0)
          {

              if (update_arg( (void *)&(args_info->src_output_dir_arg), 
                   &(args_info->src_output_dir_orig), &(args_info->src_output_dir_given),
                  &(local_args_info.src_output_dir_given), optarg, 0, 0, ARG_STRING,
                  check_ambiguity, override, 0, 0,
                  "src-output-dir", '-',
                  additional_error))
                goto failure;

          }
          /* by default, an option is considered optional if not specified otherwise.  */
          else if (strcmp (long_options[option_index].name, "default-optional") == 0)
          {

              if (update_arg( 0 , 
                   0 , &(args_info->default_optional_given),
                  &(local_args_info.default_optional_given), optarg, 0, 0, ARG_NO,
                  check_ambiguity, override, 0, 0,
                  "default-optional", '-',
                  additional_error))
                goto failure;

          }
          /* do not add --help|-h automatically.  */
          else if (strcmp (long_options[option_index].name, "no-help") == 0)
          {

              if (update_arg( 0 , 
                   0 , &(args_info->no_help_given),
                  &(local_args_info.no_help_given), optarg, 0, 0, ARG_NO,
                  check_ambiguity, override, 0, 0,
                  "no-help", '-',
                  additional_error))
                goto failure;

          }
          /* do not add --version|-V automatically.  */
          else if (strcmp (long_options[option_index].name, "no-version") == 0)
          {

              if (update_arg( 0 , 
                   0 , &(args_info->no_version_given),
                  &(local_args_info.no_version_given), optarg, 0, 0, ARG_NO,
                  check_ambiguity, override, 0, 0,
                  "no-version", '-',
                  additional_error))
                goto failure;

          }
          /* in the output of help will specify which options are mandatory, by using the optional passed string.  */
          else if (strcmp (long_options[option_index].name, "show-required") == 0)
          {

              /* Like -u, this takes an optional argument: --show-required alone keeps
                 "(mandatory)" and raises the counter, while --show-required=TEXT replaces the
                 string. */
              if (update_arg( (void *)&(args_info->show_required_arg), 
                   &(args_info->show_required_orig), &(args_info->show_required_given),
                  &(local_args_info.show_required_given), optarg, 0, "(mandatory)", ARG_STRING,
                  check_ambiguity, override, 0, 0,
                  "show-required", '-',
                  additional_error))
                goto failure;

          }
          /* completely hide hidden options.  */
          else if (strcmp (long_options[option_index].name, "strict-hidden") == 0)
          {

              if (update_arg( 0 , 
                   0 , &(args_info->strict_hidden_given),
                  &(local_args_info.strict_hidden_given), optarg, 0, 0, ARG_NO,
                  check_ambiguity, override, 0, 0,
                  "strict-hidden", '-',
                  additional_error))
                goto failure;

          }
          /* set the package name (override package defined in the .qsp file).  */
          else if (strcmp (long_options[option_index].name, "set-package") == 0)
          {

              /* Here null means that nothing overrides the description, whereas an empty argument,
                 as in --set-package=, stores an allocated empty string. The same holds for
                 --set-version. */
              if (update_arg( (void *)&(args_info->set_package_arg), 
                   &(args_info->set_package_orig), &(args_info->set_package_given),
                  &(local_args_info.set_package_given), optarg, 0, 0, ARG_STRING,
                  check_ambiguity, override, 0, 0,
                  "set-package", '-',
                  additional_error))
                goto failure;

          }
          /* set the version number (override version defined in the .qsp file).  */
          else if (strcmp (long_options[option_index].name, "set-version") == 0)
          {

              if (update_arg( (void *)&(args_info->set_version_arg), 
                   &(args_info->set_version_orig), &(args_info->set_version_given),
                  &(local_args_info.set_version_given), optarg, 0, 0, ARG_STRING,
                  check_ambiguity, override, 0, 0,
                  "set-version", '-',
                  additional_error))
                goto failure;

          }
          /* show the output of --help instead of generating code.  */
          else if (strcmp (long_options[option_index].name, "show-help") == 0)
          {

              /* This is separate from --help: it merely counts a request and the parse goes on, so
                 options that follow it still take effect. The three show options below behave
                 alike. */
              if (update_arg( 0 , 
                   0 , &(args_info->show_help_given),
                  &(local_args_info.show_help_given), optarg, 0, 0, ARG_NO,
                  check_ambiguity, override, 0, 0,
                  "show-help", '-',
                  additional_error))
                goto failure;

          }
          /* show the output of --full-help (i.e., including hidden options) instead of generating code.  */
          else if (strcmp (long_options[option_index].name, "show-full-help") == 0)
          {

              if (update_arg( 0 , 
                   0 , &(args_info->show_full_help_given),
                  &(local_args_info.show_full_help_given), optarg, 0, 0, ARG_NO,
                  check_ambiguity, override, 0, 0,
                  "show-full-help", '-',
                  additional_error))
                goto failure;

          }
          /* show the output of --detailed-help (i.e., including details and hidden options) instead of generating code.  */
          else if (strcmp (long_options[option_index].name, "show-detailed-help") == 0)
          {

              if (update_arg( 0 , 
                   0 , &(args_info->show_detailed_help_given),
                  &(local_args_info.show_detailed_help_given), optarg, 0, 0, ARG_NO,
                  check_ambiguity, override, 0, 0,
                  "show-detailed-help", '-',
                  additional_error))
                goto failure;

          }
          /* show the output of --version instead of generating code.  */
          else if (strcmp (long_options[option_index].name, "show-version") == 0)
          {

              if (update_arg( 0 , 
                   0 , &(args_info->show_version_given),
                  &(local_args_info.show_version_given), optarg, 0, 0, ARG_NO,
                  check_ambiguity, override, 0, 0,
                  "show-version", '-',
                  additional_error))
                goto failure;

          }

          break;
        /* getopt_long returns this for an unknown option, and also for a missing required
           argument, an argument given to an option that takes none, or an ambiguous abbreviation.
           The parse ends at the first such error. */
        case '?':	/* Invalid option.  */
          /* `getopt_long' already printed an error message.  */
          goto failure;

        /* Reached if the short-option string or the table yields a character that has no case
           above, which is a mistake in this source and not in the user's input; hence abort and
           not an error return. */
        default:	/* bug: option not considered.  */
          fprintf (stderr, "%s: option unknown: %c%s\n", CMDLINE_PARSER_PACKAGE, c, (additional_error ? additional_error : ""));
          abort ();
        } /* switch */
    } /* while */




  /* Frees the unused defaults of the private struct. The strings in args_info are separate copies
     and stay with the caller. */
  cmdline_parser_release (&local_args_info);

  if ( error_occurred )
    return (EXIT_FAILURE);

  return 0;

failure:

  /* Just the private struct is released. The caller's struct keeps its defaults and whatever was
     stored before the error, so the caller still has to free it. */
  cmdline_parser_release (&local_args_info);
  return (EXIT_FAILURE);
}

/* Adds a copy of one word to the front of the word list; 1 when memory
   ran out. */
static int
push_cmd_line_word (const char *word)
{
  /* The copy is needed because the words passed in lie in a buffer that cmdline_parser_create_argv
     frees before the vector is used. */
  char *copy = quillet_strdup (word);
  cmd_line_list_tmp = (struct line_list *) malloc (sizeof (struct line_list));
  /* Both allocations are attempted first and tested together. Whichever succeeded is released
     again, as free accepts a null pointer, and the list itself is left untouched. */
  if (!copy || !cmd_line_list_tmp)
    {
      free (copy);
      free (cmd_line_list_tmp);
      cmd_line_list_tmp = 0;
      return 1;
    }
  /* The new node goes in front, which needs no search for the end but leaves the words in reverse
     order. cmdline_parser_create_argv makes up for that by filling its vector from the back. */
  cmd_line_list_tmp->next = cmd_line_list;
  cmd_line_list = cmd_line_list_tmp;
  cmd_line_list->string_arg = copy;
  return 0;
}

/* Splits the string into words at runs of blanks and tabs (no quoting) and
   stores the argument vector, program name first, in *argv_ptr.  Returns the
   number of words; on exhausted memory *argv_ptr stays null. */
static unsigned int
cmdline_parser_create_argv(const char *cmdline_, char ***argv_ptr, const char *prog_name)
{
  char *cmdline, *p;
  size_t n = 0, j;
  size_t i;

  *argv_ptr = 0;

  /* Options are read from slot 1 on, so the program name has to fill slot 0. Without a prog_name
     the first word of the string lands there and is not read as an option. */
  if (prog_name)
    {
      if (push_cmd_line_word (prog_name))
        return 0;
      ++n;
    }

  /* Splitting writes terminators into the text, so it works on a copy and leaves the caller's
     constant string alone. */
  cmdline = quillet_strdup(cmdline_);
  /* A null copy signals exhausted memory only if there was a string to copy. A null command line
     is accepted and yields a vector with just the program name, or none. */
  if (cmdline_ && !cmdline)
    return 0;
  p = cmdline;

  while (p && strlen(p))
    {
      /* Length of the word at p. If it is shorter than the remaining text, a separator follows and
         the word is cut off there. For "-i a.qsp -C" the first pass finds 2, stores "-i" and moves
         on to "a.qsp -C". */
      j = strcspn(p, " \t");
      ++n;
      if (j && j < strlen(p))
        {
          p[j] = '\0';

          if (push_cmd_line_word (p))
            {
              /* The words pushed so far are not freed here. They stay in the static list, which
                 cmdline_parser_string_ext empties on this path as well. */
              free (cmdline);
              return 0;
            }

          /* Steps over the terminator just written, then over any further blanks and tabs. Runs of
             separators thus produce no empty words, and trailing ones leave p at the end of the
             string, which ends the loop. */
          p += (j+1);
          p += strspn(p, " \t");
        }
      else
        {
          /* the rest is the last word */
          if (push_cmd_line_word (p))
            {
              free (cmdline);
              return 0;
            }
          break;
        }
    }

  /* The nodes own copies of their words, so nothing points into this buffer any more. */
  free (cmdline);

  *argv_ptr = (char **) malloc((n + 1) * sizeof(char *));
  /* The words themselves are still held by the list and are released there, so there is nothing to
     undo. The null vector tells the caller of the failure. */
  if (!*argv_ptr)
    return 0;

  cmd_line_list_tmp = cmd_line_list;
  /* The list runs from the newest word to the oldest, so the slots are filled downwards. With
     program name quillet and the string "-i a.qsp -C", n is 4: "-C" goes to slot 3, "a.qsp" to 2,
     "-i" to 1 and "quillet" to 0. Each word counted in n was pushed once, so the list does not run
     out before the slots do. Slot n then takes the null that ends an argument vector. */
  for (i = n; i > 0; --i)
    {
      (*argv_ptr)[i - 1] = cmd_line_list_tmp->string_arg;
      cmd_line_list_tmp = cmd_line_list_tmp->next;
    }

  (*argv_ptr)[n] = 0;

  return (unsigned int) n;
}

/* Parses a string with the settings cmdline_parser uses for a real command line: initialise, do
   not override, check required options. */
int
cmdline_parser_string(const char *cmdline, struct quillet_args_info *args_info, const char *prog_name)
{
  return cmdline_parser_string2(cmdline, args_info, prog_name, 0, 1, 1);
}

/* Counterpart of cmdline_parser2 for strings. With initialize 0, the options in a string can be
   merged into a struct that an earlier parse has filled. */
int
cmdline_parser_string2(const char *cmdline, struct quillet_args_info *args_info, const char *prog_name,
    int override, int initialize, int check_required)
{
  struct cmdline_parser_params params;

  params.override = override;
  params.initialize = initialize;
  params.check_required = check_required;
  params.check_ambiguity = 0;
  params.print_errors = 1;

  return cmdline_parser_string_ext(cmdline, args_info, prog_name, &params);
}

/* Splits the string, runs the common parser on the resulting vector and then releases everything
   the splitting allocated. As with cmdline_parser_ext, params must not be null. */
int
cmdline_parser_string_ext(const char *cmdline, struct quillet_args_info *args_info, const char *prog_name,
    struct cmdline_parser_params *params)
{
  char **argv_ptr = 0;
  int result;
  unsigned int argc;

  argc = cmdline_parser_create_argv(cmdline, &argv_ptr, prog_name);

  /* The vector pointer is tested and not the word count, because a null vector is how
     cmdline_parser_create_argv reports exhausted memory. */
  if (argv_ptr)
    result =
      cmdline_parser_internal ((int) argc, argv_ptr, args_info, params, 0);
  else
    {
      /* The parser has not run in this case, so args_info has not been touched, not even
         initialised. */
      fprintf (stderr, "%s: not enough memory to split the options\n",
               (prog_name ? prog_name : CMDLINE_PARSER_PACKAGE));
      result = EXIT_FAILURE;
    }

  if (argv_ptr)
    {
      /* Frees the array of pointers alone; the words belong to the list. This split of ownership
         also means that it does not matter whether getopt_long reordered the array. */
      free (argv_ptr);
    }

  /* The words have to live until the parse is over, since optarg and package_name point into them.
     By now update_arg has copied every argument it kept, so args_info stays valid after this call. */
  free_cmd_list();

  return result;
}
