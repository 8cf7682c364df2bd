// Fuzz target: any bytes as a description, through reading, finalisation and
// the help and usage texts.  Built only with -DQUILLET_FUZZ=ON and clang:
//   cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
//         -DQUILLET_FUZZ=ON -DQUILLET_SANITIZE=ON
//   cmake --build build-fuzz --target fuzz_reader
//   mkdir corpus && cp examples/*.qsp src/tool/cmdline.qsp corpus/
//   build-fuzz/tests/fuzz/fuzz_reader corpus -max_len=2000
#include <cstddef>
#include <cstdint>
#include <string>

#include "tool/cmdline.h"
#include "model/finalise.h"
#include "gen/generator.h"
#include "model/globals.h"
#include "reader/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  quillet_free();
  quillet_parser_reset();
  args_info = quillet_args_info{};
  std::string text(reinterpret_cast<const char *>(data), size);
  if (quillet_parse_string(text) == 0 && quillet_finalise_model() == 0 &&
      !quillet_options.empty()) {
    CmdlineParserCreator generator(
        "cmdline_parser", "args_info", std::string("FILES"), "cmdline", "h", "c",
        /*long_help=*/true, false, false, false, false, false, false, false, false,
        /*gen_version=*/true, false, false, "quillet ", "", "", "", "(mandatory)");
    (void)generator.generate_help_option_list(true, true);
    (void)generator.generate_usage_string();
  }
  quillet_free();
  quillet_parser_reset();
  return 0;
}
