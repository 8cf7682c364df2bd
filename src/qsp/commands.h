// The commands of qsp.  Each runs on its options as qsp's parser stored
// them and returns the exit status; its messages name it ("qsp man").
#ifndef QUILLET_QSP_COMMANDS_H
#define QUILLET_QSP_COMMANDS_H

#include "qsp/qsp_cmdline.h"

int run_man(const qsp_args_man &args);
int run_markdown(const qsp_args_markdown &args);
int run_json(const qsp_args_json &args);
int run_completion(const qsp_args_completion &args);
int run_lint(const qsp_args_lint &args);
int run_diff(const qsp_args_diff &args);
int run_pot(const qsp_args_pot &args);

#endif
