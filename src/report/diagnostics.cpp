/*
 * Writes report lines to standard error unformatted, flushing after each.
 */
#include "report/diagnostics.h"

#include <cstdio>

void stderr_diagnostics::report(const std::string &line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
