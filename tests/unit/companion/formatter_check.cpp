// Runs the manual pages (and the Markdown) of the test descriptions through
// a real formatter and fails on any message it prints.
//
//   companion_formatter_check groff|mandoc|cmark DIRECTORY
//
// groff: "groff -man -ww -z" must print nothing; mandoc: "mandoc -Tlint"
// must print nothing and succeed; cmark: the HTML made of the Markdown may
// hold no element but those the renderer writes itself, so no text of a
// description became markup.  The pages are left in DIRECTORY for a look.
// Exits 77 (skipped) when the formatter is not installed.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <cctype>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "companion/descriptions.h"
#include "companion/man_include.h"
#include "companion/man_page.h"
#include "companion/markdown.h"

using namespace companion_fixtures;

namespace {

struct page {
  std::string file;
  std::string text;
};

// Renders every description twice, plain and with the "-all" settings, so that hidden options and
// extra header texts are formatted too. File names have to differ, or a later page replaces an
// earlier one in DIRECTORY.
std::vector<page> man_pages() {
  std::vector<page> pages;
  const std::vector<std::pair<std::string, std::function<description()>>> descriptions = {
      {"sample", sample}, {"tool", tool}, {"every_element", every_element}, {"hostile", hostile},
      {"degenerate", degenerate}, {"interleaved", interleaved},
      {"counted_operands", counted_operands}};
  for (const auto &named : descriptions)
    for (bool all : {false, true}) {
      man_options options;
      options.date = "2026-01-02";
      options.include_hidden = all;
      if (all) {
        options.operands = "FILES";
        // Double quotes delimit macro arguments in roff and a backslash starts an escape, so
        // header texts copied unchanged would be misread. Messages from the formatter show whether
        // the renderer escaped them.
        options.manual = "User \"Commands\"";
        options.source = "-dash 'quote' \\ backslash";
      }
      pages.push_back({named.first + (all ? "-all" : "") + ".1",
                       render_man_page(named.second(), options)});
    }
  // Programs with commands: the program's page and each command's, plain
  // and with every section a page can have.
  man_include include;
  man_include_problem problem;
  // The text opens with a heading and has no [NAME] section, because the reader refuses both words
  // before the first heading and a section of that name.
  read_man_include("[DESCRIPTION]\nMore words.\n[EXIT STATUS]\n.TP\n.B 2\nlocked\n"
                   "[FILES]\n.I ~/.rc\n[AUTHORS]\nA. Writer\n[SEE ALSO]\n.BR git (1)\n",
                   include, problem);
  for (const auto &named : std::vector<std::pair<std::string, std::function<description()>>>{
           {"vcs", vcs}, {"commands", command_elements}, {"environment", environment},
           {"command_operands", command_operands}}) {
    const description desc = named.second();
    // The empty name asks for the program's own page, which gets no command part in its file name:
    // "vcs.1" and "vcs-all.1", against "vcs-NAME.1" and "vcs-NAME-all.1" for a command called
    // NAME.
    std::vector<std::string> commands{""};
    for (const command_entry &command : desc.commands) commands.push_back(command.name);
    for (const std::string &command : commands)
      for (bool all : {false, true}) {
        man_options options;
        options.date = "2026-01-02";
        options.command = command;
        if (all) {
          options.include_hidden = true;
          options.operands = "FILES";
          options.exit_status = true;
          options.include = include;
          options.name = "a name of one's own";
        }
        pages.push_back({named.first + (command.empty() ? "" : "-" + command) +
                             (all ? "-all" : "") + ".1",
                         render_man_page(desc, options)});
      }
  }
  return pages;
}

// Ten descriptions in two variants make twenty pages. This list is separate from those in
// man_pages, so a new fixture has to be added to both.
std::vector<page> markdown_pages() {
  std::vector<page> pages;
  for (bool all : {false, true}) {
    markdown_options options;
    options.include_hidden = all;
    // Left unescaped, this operand could be read as an HTML tag, and foreign_elements would then
    // find something outside its list.
    options.operands = "<FILES>";
    const std::string suffix = all ? "-all.md" : ".md";
    pages.push_back({"every_element" + suffix, render_markdown(every_element(), options)});
    pages.push_back({"hostile" + suffix, render_markdown(hostile(), options)});
    pages.push_back({"tool" + suffix, render_markdown(tool(), options)});
    pages.push_back({"degenerate" + suffix, render_markdown(degenerate(), options)});
    pages.push_back({"interleaved" + suffix, render_markdown(interleaved(), options)});
    pages.push_back({"vcs" + suffix, render_markdown(vcs(), options)});
    pages.push_back({"commands" + suffix, render_markdown(command_elements(), options)});
    pages.push_back({"environment" + suffix, render_markdown(environment(), options)});
    pages.push_back({"counted_operands" + suffix, render_markdown(counted_operands(), options)});
    pages.push_back({"command_operands" + suffix, render_markdown(command_operands(), options)});
  }
  return pages;
}

bool installed(const std::string &tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs `command`, returning what it prints on standard output and error.
std::string run(const std::string &command, int &status) {
  std::string output;
  // The redirection puts standard error into the pipe as well; popen alone carries standard output
  // only, and messages of the formatter would be missed.
  FILE *pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) {
    status = -1;
    return "cannot run " + command;
  }
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  // The pipe is read to its end before it is closed, so the command is not cut off while writing.
  // The status is the raw one of pclose, not an exit code: on Linux an exit with 1 gives 256 here.
  status = pclose(pipe);
  return output;
}

// The elements of the HTML that are not among those the renderer writes.
std::set<std::string> foreign_elements(const std::string &html) {
  static const std::set<std::string> written = {"h1", "h2", "h3", "h4", "p", "br",
                                                "code", "pre", "ul", "li", "strong"};
  std::set<std::string> foreign;
  // Each '<' is taken as the start of a tag, which works because cmark writes one that belongs to
  // text as "&lt;". For "</code>" the slash is skipped and the name is "code"; for "<!-- x -->" no
  // letter follows, so the name is empty and is reported as foreign too.
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    std::size_t name = at + 1;
    if (name < html.size() && html[name] == '/') ++name;
    // The cast below keeps bytes above 127 from reaching isalnum as negative values, for which its
    // behaviour is undefined.
    std::size_t end = name;
    while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
    const std::string element = html.substr(name, end - name);
    if (!written.count(element)) foreign.insert(element);
  }
  return foreign;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "usage: companion_formatter_check groff|mandoc|cmark DIRECTORY\n";
    return 2;
  }
  const std::string formatter = argv[1];
  const std::string directory = argv[2];
  if (!installed(formatter)) {
    std::cout << formatter << " is not installed: skipped\n";
    return 77;
  }
  mkdir(directory.c_str(), 0777);

  const bool markdown = formatter == "cmark";
  int failures = 0;
  for (const page &p : markdown ? markdown_pages() : man_pages()) {
    const std::string path = directory + "/" + p.file;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the formatter opens it. A stream that lived on through the loop body could leave
    // an incomplete page.
    std::ofstream(path, std::ios::binary) << p.text;
    int status = 0;
    std::string output;
    if (formatter == "groff")
      output = run("groff -man -ww -z '" + path + "'", status);
    else if (formatter == "mandoc")
      output = run("mandoc -Tlint '" + path + "'", status);
    else if (formatter == "cmark")
      output = run("cmark '" + path + "'", status);
    else {
      // Reached when the first argument names a program that is installed but is not one of the
      // three.
      std::cerr << "unknown formatter " << formatter << "\n";
      return 2;
    }
    // cmark prints its HTML on success, so its output cannot be required to be empty as with the
    // other two; the elements in it are judged instead.
    if (markdown) {
      std::string foreign;
      for (const std::string &element : foreign_elements(output)) foreign += " <" + element + ">";
      if (status != 0 || !foreign.empty()) {
        std::cout << path << ": status " << status << ", elements not written by the renderer:"
                  << foreign << "\n";
        ++failures;
      }
    } else if (status != 0 || !output.empty()) {
      std::cout << path << ": status " << status << "\n" << output;
      ++failures;
    }
  }
  std::cout << (failures ? "FAILED" : "clean") << " (" << formatter << ")\n";
  return failures ? 1 : 0;
}
