// Writes the embedded scanner, as the generator's filler renders it, into
// the file named by the only argument, for the scanner's own tests.
#include <fstream>
#include <iostream>

#include "gen/context.h"
#include "gen/custom_getopt.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: render_custom_getopt OUTPUT\n";
    return 1;
  }
  const description desc;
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
