/* The program every case of the compile matrix links with the files quillet
   generated for it: it parses its command line, prints the result and the
   dump and, as the case asks, parses a configuration file and then a string
   into the same structure, each with initialize 0 and override 0, printing
   after each; then it frees.  It exits with 1 when any parse failed, else 0
   (a parser that handles errors itself has exited with 1 already).

   The case names its files and functions with macros:
     MATRIX_HEADER  the generated header as an include name ("dir/cmd.h")
     MATRIX_PARSER  the parser name, MATRIX_STRUCT the structure name
     MATRIX_CONFIG  a configuration file (a string literal), when wanted
     MATRIX_STRING  a command line (a string literal), when wanted

   Plain C90, so that the matrix can compile it in every mode. */
#include <stdio.h>

#include MATRIX_HEADER

#define MATRIX_JOIN2(a, b) a##b
#define MATRIX_JOIN(a, b) MATRIX_JOIN2 (a, b)
#define MATRIX_FUNCTION(suffix) MATRIX_JOIN (MATRIX_PARSER, suffix)

static int report (const char *what, int result, struct MATRIX_STRUCT *args_info)
{
  printf ("%s: %d\n", what, result);
  if (MATRIX_FUNCTION (_dump) (stdout, args_info) != 0)
    {
      printf ("%s: the dump failed\n", what);
      return 1;
    }
  return result != 0;
}

int main (int argc, char **argv)
{
  struct MATRIX_STRUCT args_info;
  int failed;

  failed = report ("command line", MATRIX_PARSER (argc, argv, &args_info), &args_info);
#if defined(MATRIX_CONFIG) || defined(MATRIX_STRING)
  {
    struct MATRIX_JOIN (MATRIX_PARSER, _params) params;
    MATRIX_FUNCTION (_params_init) (&params);
    params.initialize = 0;
    params.override = 0;
#ifdef MATRIX_CONFIG
    failed |= report ("config file",
                      MATRIX_FUNCTION (_config_file) (MATRIX_CONFIG, &args_info, &params),
                      &args_info);
#endif
#ifdef MATRIX_STRING
    failed |= report ("string",
                      MATRIX_FUNCTION (_string_ext) (MATRIX_STRING, &args_info, argv[0], &params),
                      &args_info);
#endif
  }
#endif
  MATRIX_FUNCTION (_free) (&args_info);
  return failed;
}
