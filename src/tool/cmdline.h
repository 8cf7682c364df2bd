/* The tool's own command-line parser: the structure that receives the parsed
 * options and the functions that fill and print it.  Its shape is the one
 * quillet gives every parser it generates. */

#ifndef CMDLINE_H
#define CMDLINE_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifndef CMDLINE_PARSER_PACKAGE
#define CMDLINE_PARSER_PACKAGE "quillet"
#endif

#ifndef CMDLINE_PARSER_PACKAGE_NAME
#define CMDLINE_PARSER_PACKAGE_NAME "Vant quillet"
#endif

#ifndef CMDLINE_PARSER_VERSION
#define CMDLINE_PARSER_VERSION QUILLET_VERSION
#endif

struct quillet_args_info
{
  const char *help_help; /**< @brief Print help and exit help description.  */
  const char *detailed_help_help; /**< @brief Print help, including all details and hidden options, and exit help description.  */
  const char *version_help; /**< @brief Print version and exit help description.  */
  char * input_arg;	/**< @brief input file.  */
  char * input_orig;	/**< @brief input file original value given at command line.  */
  const char *input_help; /**< @brief input file help description.  */
  char * func_name_arg;	/**< @brief name of generated function.  */
  char * func_name_orig;	/**< @brief name of generated function original value given at command line.  */
  const char *func_name_help; /**< @brief name of generated function help description.  */
  char * arg_struct_name_arg;	/**< @brief name of generated args info struct.  */
  char * arg_struct_name_orig;	/**< @brief name of generated args info struct original value given at command line.  */
  const char *arg_struct_name_help; /**< @brief name of generated args info struct help description.  */
  char * file_name_arg;	/**< @brief name of generated file.  */
  char * file_name_orig;	/**< @brief name of generated file original value given at command line.  */
  const char *file_name_help; /**< @brief name of generated file help description.  */
  char * output_dir_arg;	/**< @brief output directory.  */
  char * output_dir_orig;	/**< @brief output directory original value given at command line.  */
  const char *output_dir_help; /**< @brief output directory help description.  */
  char * header_output_dir_arg;	/**< @brief header output directory.  */
  char * header_output_dir_orig;	/**< @brief header output directory original value given at command line.  */
  const char *header_output_dir_help; /**< @brief header output directory help description.  */
  char * src_output_dir_arg;	/**< @brief source output directory.  */
  char * src_output_dir_orig;	/**< @brief source output directory original value given at command line.  */
  const char *src_output_dir_help; /**< @brief source output directory help description.  */
  char * c_extension_arg;	/**< @brief extension of c file.  */
  char * c_extension_orig;	/**< @brief extension of c file original value given at command line.  */
  const char *c_extension_help; /**< @brief extension of c file help description.  */
  char * header_extension_arg;	/**< @brief extension of header file.  */
  char * header_extension_orig;	/**< @brief extension of header file original value given at command line.  */
  const char *header_extension_help; /**< @brief extension of header file help description.  */
  const char *long_help_help; /**< @brief long usage line in help help description.  */
  const char *default_optional_help; /**< @brief by default, an option is considered optional if not specified otherwise help description.  */
  char * unamed_opts_arg;	/**< @brief accept options without names (e.g., file names).  */
  char * unamed_opts_orig;	/**< @brief accept options without names (e.g., file names) original value given at command line.  */
  const char *unamed_opts_help; /**< @brief accept options without names (e.g., file names) help description.  */
  const char *conf_parser_help; /**< @brief generate a config file parser help description.  */
  const char *string_parser_help; /**< @brief generate a string parser (the string contains the command line) help description.  */
  const char *include_getopt_help; /**< @brief adds the code for getopt_long in the generated C file help description.  */
  const char *no_handle_help_help; /**< @brief do not handle --help|-h automatically help description.  */
  const char *no_help_help; /**< @brief do not add --help|-h automatically help description.  */
  const char *no_handle_version_help; /**< @brief do not handle --version|-V automatically help description.  */
  const char *no_version_help; /**< @brief do not add --version|-V automatically help description.  */
  const char *no_handle_error_help; /**< @brief do not exit on errors help description.  */
  char * show_required_arg;	/**< @brief in the output of help will specify which options are mandatory, by using the optional passed string.  */
  char * show_required_orig;	/**< @brief in the output of help will specify which options are mandatory, by using the optional passed string original value given at command line.  */
  const char *show_required_help; /**< @brief in the output of help will specify which options are mandatory, by using the optional passed string help description.  */
  const char *strict_hidden_help; /**< @brief completely hide hidden options help description.  */
  int gen_version_flag;	/**< @brief put quillet version in the generated file (default=on).  */
  const char *gen_version_help; /**< @brief put quillet version in the generated file help description.  */
  char * set_package_arg;	/**< @brief set the package name (override package defined in the .qsp file).  */
  char * set_package_orig;	/**< @brief set the package name (override package defined in the .qsp file) original value given at command line.  */
  const char *set_package_help; /**< @brief set the package name (override package defined in the .qsp file) help description.  */
  char * set_version_arg;	/**< @brief set the version number (override version defined in the .qsp file).  */
  char * set_version_orig;	/**< @brief set the version number (override version defined in the .qsp file) original value given at command line.  */
  const char *set_version_help; /**< @brief set the version number (override version defined in the .qsp file) help description.  */
  const char *show_help_help; /**< @brief show the output of --help instead of generating code help description.  */
  const char *show_full_help_help; /**< @brief show the output of --full-help (i.e., including hidden options) instead of generating code help description.  */
  const char *show_detailed_help_help; /**< @brief show the output of --detailed-help (i.e., including details and hidden options) instead of generating code help description.  */
  const char *show_version_help; /**< @brief show the output of --version instead of generating code help description.  */
  
  unsigned int help_given ;	/**< @brief Whether help was given.  */
  unsigned int detailed_help_given ;	/**< @brief Whether detailed-help was given.  */
  unsigned int version_given ;	/**< @brief Whether version was given.  */
  unsigned int input_given ;	/**< @brief Whether input was given.  */
  unsigned int func_name_given ;	/**< @brief Whether func-name was given.  */
  unsigned int arg_struct_name_given ;	/**< @brief Whether arg-struct-name was given.  */
  unsigned int file_name_given ;	/**< @brief Whether file-name was given.  */
  unsigned int output_dir_given ;	/**< @brief Whether output-dir was given.  */
  unsigned int header_output_dir_given ;	/**< @brief Whether header-output-dir was given.  */
  unsigned int src_output_dir_given ;	/**< @brief Whether src-output-dir was given.  */
  unsigned int c_extension_given ;	/**< @brief Whether c-extension was given.  */
  unsigned int header_extension_given ;	/**< @brief Whether header-extension was given.  */
  unsigned int long_help_given ;	/**< @brief Whether long-help was given.  */
  unsigned int default_optional_given ;	/**< @brief Whether default-optional was given.  */
  unsigned int unamed_opts_given ;	/**< @brief Whether unamed-opts was given.  */
  unsigned int conf_parser_given ;	/**< @brief Whether conf-parser was given.  */
  unsigned int string_parser_given ;	/**< @brief Whether string-parser was given.  */
  unsigned int include_getopt_given ;	/**< @brief Whether include-getopt was given.  */
  unsigned int no_handle_help_given ;	/**< @brief Whether no-handle-help was given.  */
  unsigned int no_help_given ;	/**< @brief Whether no-help was given.  */
  unsigned int no_handle_version_given ;	/**< @brief Whether no-handle-version was given.  */
  unsigned int no_version_given ;	/**< @brief Whether no-version was given.  */
  unsigned int no_handle_error_given ;	/**< @brief Whether no-handle-error was given.  */
  unsigned int show_required_given ;	/**< @brief Whether show-required was given.  */
  unsigned int strict_hidden_given ;	/**< @brief Whether strict-hidden was given.  */
  unsigned int gen_version_given ;	/**< @brief Whether gen-version was given.  */
  unsigned int set_package_given ;	/**< @brief Whether set-package was given.  */
  unsigned int set_version_given ;	/**< @brief Whether set-version was given.  */
  unsigned int show_help_given ;	/**< @brief Whether show-help was given.  */
  unsigned int show_full_help_given ;	/**< @brief Whether show-full-help was given.  */
  unsigned int show_detailed_help_given ;	/**< @brief Whether show-detailed-help was given.  */
  unsigned int show_version_given ;	/**< @brief Whether show-version was given.  */

} ;

struct cmdline_parser_params
{
  int override;
  int initialize;
  int check_required;
  int check_ambiguity;
  int print_errors;
} ;

extern const char *quillet_args_info_purpose;
extern const char *quillet_args_info_usage;
extern const char *quillet_args_info_description;
extern const char *quillet_args_info_help[];
extern const char *quillet_args_info_detailed_help[];

int cmdline_parser (int argc, char **argv, struct quillet_args_info *args_info);
int cmdline_parser2 (int argc, char **argv, struct quillet_args_info *args_info,
  int override, int initialize, int check_required);
int cmdline_parser_ext (int argc, char **argv, struct quillet_args_info *args_info,
  struct cmdline_parser_params *params);
int cmdline_parser_dump(FILE *outfile, struct quillet_args_info *args_info);
int cmdline_parser_file_save(const char *filename, struct quillet_args_info *args_info);
void cmdline_parser_print_help(void);
void cmdline_parser_print_detailed_help(void);
void cmdline_parser_print_version(void);
void cmdline_parser_params_init(struct cmdline_parser_params *params);
struct cmdline_parser_params *cmdline_parser_params_create(void);
void cmdline_parser_init (struct quillet_args_info *args_info);
void cmdline_parser_free (struct quillet_args_info *args_info);
int cmdline_parser_string (const char *cmdline, struct quillet_args_info *args_info,
  const char *prog_name);
int cmdline_parser_string2 (const char *cmdline, struct quillet_args_info *args_info,
  const char *prog_name, int override, int initialize, int check_required);
int cmdline_parser_string_ext (const char *cmdline, struct quillet_args_info *args_info,
  const char *prog_name, struct cmdline_parser_params *params);
int cmdline_parser_required (struct quillet_args_info *args_info,
  const char *prog_name);

#ifdef __cplusplus
}
#endif

#endif /* CMDLINE_H */
