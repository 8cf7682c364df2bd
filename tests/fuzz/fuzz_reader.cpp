// Fuzz target: any bytes as a description, through reading, finalisation and
// the help and usage texts.  Built only with -DQUILLET_FUZZ=ON and clang:
//   cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
//         -DQUILLET_FUZZ=ON -DQUILLET_SANITIZE=ON
//   cmake --build build-fuzz --target fuzz_reader
//   mkdir corpus && cp examples/*/*.qsp src/tool/cmdline.qsp corpus/
//   build-fuzz/tests/fuzz/fuzz_reader corpus -max_len=2000
#include <cstddef>
#include <cstdint>
#include <string>

#include "gen/generator.h"
#include "model/finalise.h"
#include "reader/read_description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  description desc;
  collected_diagnostics sink;
  const model_settings settings;
  if (read_description(text, std::string("fuzz.qsp"), settings, desc, sink) == 0 &&
      quillet_finalise_model(desc, settings, sink) == 0 && !desc.options.empty()) {
    generator_options options;
    options.struct_name = "args_info";
    options.unamed_opts = std::string("FILES");
    options.long_help = true;
    options.command_line = "quillet ";
    options.show_required = "(mandatory)";
    CmdlineParserCreator generator(desc, options);
    (void)generator.generate_help_option_list(true, true);
    (void)generator.generate_usage_string();
    (void)generator.header_text();
  }
  return 0;
}
