/*
 * Writes two fixed notices to standard output, which end the driver's help and version answers.
 */
#include "tool/copyright.h"

#include <cstdio>

void print_reportbugs() {
  // Gives an empty line only if the output before it ended its own line.
  std::fputs("\n"
             "Report bugs to the quillet maintainers <quillet-bugs@example.org>.\n",
             stdout);
}

void print_copyright() {
  // The literals join without separators and fputs adds no line break, so each carries its own.
  std::fputs(
      "Copyright (C) 2024 the Vant quillet developers.\n"
      "quillet is free software: you may use, copy, change and share it.\n"
      "It comes with ABSOLUTELY NO WARRANTY, not even the implied warranty of\n"
      "merchantability or fitness for a particular purpose.\n"
      "The fixed text that quillet writes into generated files is in the public\n"
      "domain.\n",
      stdout);
}
