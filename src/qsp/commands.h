// The commands of qsp.  Each takes its own argument vector (argv[0] names
// the command, "qsp man" and so on) and returns the exit status.
#ifndef QUILLET_QSP_COMMANDS_H
#define QUILLET_QSP_COMMANDS_H

int run_man(int argc, char **argv);
int run_markdown(int argc, char **argv);
int run_json(int argc, char **argv);
int run_completion(int argc, char **argv);
int run_lint(int argc, char **argv);
int run_diff(int argc, char **argv);

#endif
