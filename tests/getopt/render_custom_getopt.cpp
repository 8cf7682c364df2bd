// Writes the embedded scanner, as the generator's filler renders it, into
// the file named by the first argument, for the scanner's own tests: the
// text every parser carries, or with "in-order" the text of a parser with
// commands, which also scans in order.
#include <fstream>
#include <iostream>
#include <string>

#include "gen/context.h"
#include "gen/custom_getopt.h"

int main(int argc, char **argv) {
  const bool in_order = argc == 3 && std::string(argv[2]) == "in-order";
  if (argc != 2 && !in_order) {
    std::cerr << "usage: render_custom_getopt OUTPUT [in-order]\n";
    return 1;
  }
  description desc;
  if (in_order) desc.commands.emplace_back();
  const generator_options options;
  const features feat;
  const generated_names names;
  const gen_context ctx{desc, options, feat, names};

  std::ofstream out(argv[1], std::ios::binary);
  generate_custom_getopt(out, 0, ctx);
  out.close();
  if (!out) {
    std::cerr << "render_custom_getopt: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
