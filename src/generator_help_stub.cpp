// Temporary stand-ins for the help and usage texts, so that the generator
// links and can be tested before those texts exist.
#include "generator.h"

std::string CmdlineParserCreator::generate_purpose() { return std::string(); }
std::string CmdlineParserCreator::generate_description() { return std::string(); }
std::string CmdlineParserCreator::generate_versiontext() { return std::string(); }
std::vector<std::string> CmdlineParserCreator::generate_help_option_list(bool, bool) {
  return {};
}
std::string CmdlineParserCreator::generate_usage_string() { return std::string(); }
void CmdlineParserCreator::generate_help_option_print(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_full_help_option_print(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &, unsigned) {}
