/* echod: a line service.  It greets its client, then answers every request
   line read on standard input with the line itself (behind a prefix, in
   upper case if asked), refusing lines that are too long or that contain a
   denied word.  Run from inetd or a socket unit, standard input and output
   are the connection.

   The settings come from the command line and then from the configuration
   file that --config names (which may include other files): the command
   line is parsed first without checking required options, then the file
   with override off, so that the file only fills in what the command line
   left out, and the required --name is checked once both are read.
   --save-config writes the settings in force in the same format. */

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "echod.h"

static const char *program;

/* The configuration file's name, copied: its parse may replace the
   structure's strings. */
static char *config_name;

/* Reads one request line of at most `size` - 1 characters into `line`;
   returns 1 for a line, 2 for a line that was too long (and is skipped), 0
   at the end of the input. */
static int read_request(char *line, size_t size)
{
  size_t length = 0;
  int too_long = 0;
  int c;

  while ((c = getchar()) != EOF && c != '\n') {
    if (length + 1 < size)
      line[length++] = (char) c;
    else
      too_long = 1;
  }
  line[length] = '\0';
  if (c == EOF && length == 0 && !too_long)
    return 0;
  return too_long ? 2 : 1;
}

static const char *denied_word(const struct quillet_args_info *args, const char *line)
{
  unsigned int i;

  for (i = 0; i < args->deny_given; ++i)
    if (strstr(line, args->deny_arg[i]))
      return args->deny_arg[i];
  return NULL;
}

static int serve(const struct quillet_args_info *args)
{
  int log_requests = strcmp(args->log_arg, "quiet") != 0;
  char *line = (char *) malloc((size_t) args->max_line_arg + 1);
  unsigned long served = 0;
  unsigned long refused = 0;
  int kind;

  if (!line) {
    fprintf(stderr, "%s: out of memory\n", program);
    return EXIT_FAILURE;
  }
  if (strcmp(args->log_arg, "all") == 0)
    fprintf(stderr, "%s: %s, lines up to %d characters, %u denied words\n", program,
            args->name_arg, args->max_line_arg, args->deny_given);
  printf("%s%s, this is %s\n", args->prefix_arg, args->greeting_arg, args->name_arg);
  while ((kind = read_request(line, (size_t) args->max_line_arg + 1)) != 0) {
    const char *word = kind == 1 ? denied_word(args, line) : NULL;
    char *c;
    ++served;
    if (kind == 2 || word) {
      ++refused;
      printf("%sERR %s\n", args->prefix_arg, kind == 2 ? "line too long" : "denied");
      if (log_requests)
        fprintf(stderr, "%s: request %lu refused (%s)\n", program, served,
                kind == 2 ? "too long" : word);
      continue;
    }
    if (args->upper_flag)
      for (c = line; *c; ++c)
        *c = (char) toupper((unsigned char) *c);
    printf("%s%s\n", args->prefix_arg, line);
    if (log_requests)
      fprintf(stderr, "%s: request %lu answered\n", program, served);
  }
  if (log_requests)
    fprintf(stderr, "%s: %lu requests, %lu refused\n", program, served, refused);
  free(line);
  return EXIT_SUCCESS;
}

int main(int argc, char **argv)
{
  struct quillet_args_info args;
  struct cmdline_parser_params params;
  int status;

  program = argv[0];
  cmdline_parser_params_init(&params);
  params.check_required = 0;
  cmdline_parser_ext(argc, argv, &args, &params);

  if (args.config_given) {
    config_name = (char *) malloc(strlen(args.config_arg) + 1);
    if (!config_name) {
      fprintf(stderr, "%s: out of memory\n", program);
      cmdline_parser_free(&args);
      return EXIT_FAILURE;
    }
    strcpy(config_name, args.config_arg);
    params.override = 0;
    params.initialize = 0;
    params.check_required = 1;
    /* A file that cannot be read or parsed ends the program with a
       message, as a bad command line does. */
    cmdline_parser_config_file(config_name, &args, &params);
    free(config_name);
  } else if (cmdline_parser_required(&args, program) != 0) {
    cmdline_parser_free(&args);
    return EXIT_FAILURE;
  }

  if (args.max_line_arg < 1) {
    fprintf(stderr, "%s: --max-line must be at least 1\n", program);
    cmdline_parser_free(&args);
    return EXIT_FAILURE;
  }

  if (args.save_config_given) {
    const char *file = args.save_config_arg;
    /* The saved file holds the settings, not the request to save them nor
       the name of the file they were read from. */
    args.save_config_given = 0;
    args.config_given = 0;
    status = cmdline_parser_file_save(file, &args) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    if (status == EXIT_SUCCESS)
      printf("settings saved in %s\n", file);
    cmdline_parser_free(&args);
    return status;
  }

  status = serve(&args);
  cmdline_parser_free(&args);
  return status;
}
