// The fish completion script: one function that prints the candidates,
// registered with `complete -c <command> -f -a`.  Fish gives the words
// before the cursor already unquoted (commandline -opc); the function reads
// them as the parser does and prints the candidates, each ended by a NUL
// byte and split by `string split0`, so that a value may hold a line feed;
// a help text follows its candidate after a tab.  Every text of the
// description stands in single quotes, where fish expands nothing, its
// control characters written as escapes between the quotes.
#include "companion/completion.h"

#include <string>
#include <vector>

#include "companion/completion_table.h"
#include "companion/shell_quote.h"

namespace {

// The options function has --no-scope-shadowing, so its `set` commands change the caller's lists;
// the main function therefore declares each list before the call. Storing past the end of a fish
// list fills the gap with empty strings: if mode 2 is used first, modeused holds an empty item and
// then 1, so the loop over modes skips empty items. Candidates are printed as whole words. In
// `-vofi`, where v takes no argument and o takes one, `before` is `-vo` and `typed` is `fi`, so an
// accepted value `file` is printed as `-vofile`.
const char *const fish_script = R"(# fish completion for @COMMAND@, written by qsp from its option description.
# Install it as @COMMAND@.fish in a directory of $fish_complete_path, or
# source it.

# Succeeds when $argv[2] starts with $argv[1] (compared as text, not as a
# pattern, line feeds included: string sub ends its output with one).
function @FUNCTION@_starts
    set -l head (string sub -l (string length -- "$argv[1]") -- "$argv[2]" | string collect -N)
    test "$head" = "$argv[1]"\n
end

# Prints the option that the long name $argv[1] selects among the names
# $argv[2..]: the option of that name, else the only option whose name
# starts with it; 0 for none.
function @FUNCTION@_long
    set -l name $argv[1]
    set -e argv[1]
    set -l found 0
    set -l count 0
    for i in (seq (count $argv))
        test -n "$argv[$i]"; or continue
        if test "$argv[$i]" = "$name"
            echo $i
            return
        end
        if @FUNCTION@_starts "$name" "$argv[$i]"
            set found $i
            set count (math $count + 1)
        end
    end
    test $count -eq 1; or set found 0
    echo $found
end

# Sets the option arrays of the calling function to those of the command
# $argv[1] and succeeds; for a word that is no command, to the program's own
# and fails.  One entry per option in the description's order: long and
# short name, argument (n none, r required, o optional only attached), what
# completes it (v accepted values, f file names, n nothing), where its
# values start in `values` and how many there are, mode and group numbers
# (0: none), repeatable, hidden; the help texts.
function @FUNCTION@_options --no-scope-shadowing
@TABLES@
end

# Prints the candidates for the command line, each ended by a NUL byte (so
# that a value may hold a line feed), a help text after a tab.
function @FUNCTION@
    set -l words (commandline -opc)
    set -l cur (commandline -ct | string unescape 2>/dev/null | string collect)
    or set cur (commandline -ct)
    # The program's commands and their help (none: it takes none).
@SUBCOMMANDS@
    set -l longs
    set -l shorts
    set -l args
    set -l kinds
    set -l helps
    set -l values
    set -l vstart
    set -l vcount
    set -l modes
    set -l groups
    set -l repeat
    set -l hidden
    @FUNCTION@_options ''
    set -l used
    set -l groupby
    set -l modeused
    set -l expect 0
    set -l ddash 0
    set -l operands 0

    # The words before the current one, as the parser reads them.  The first
    # operand, when it names a command, selects that command's options for
    # the words after it.
    for w in $words[2..-1]
        if test $expect -ne 0
            set expect 0
            continue
        end
@COMMAND_SCAN@        if test "$w" = --
            set ddash 1
            break
        end
        set -l given
        if string match -q -- '--*' "$w"
            set -l name (string replace -r -- '^--([^=]*).*$' '$1' "$w")
            set -l o (@FUNCTION@_long "$name" $longs)
            if test $o -ne 0
                set given $o
                if test $args[$o] = r; and not string match -q -- '*=*' "$w"
                    set expect $o
                end
            end
        else if string match -q -- '-?*' "$w"
            set -l letters (string split '' -- (string sub -s 2 -- "$w"))
            for k in (seq (count $letters))
                set -l o (contains -i -- $letters[$k] $shorts)
                or continue
                set -a given $o
                test $args[$o] = n; and continue
                if test $args[$o] = r; and test $k -eq (count $letters)
                    set expect $o
                end
                break
            end
        else
            set operands (math $operands + 1)
            if test $operands -eq 1; and @FUNCTION@_options "$w"
                set used
                set groupby
                set modeused
            end
        end
        for o in $given
            set used[$o] 1
            if test $groups[$o] -ne 0; and test -z "$groupby[$groups[$o]]"
                set groupby[$groups[$o]] $o
            end
            test $modes[$o] -ne 0; and set modeused[$modes[$o]] 1
        end
    end
@COMMAND_STOP@
    # The current word: a command, the argument of an option (0: an operand, -1:
    # options), the text before that argument in the word, and what was
    # typed of it.
    set -l option -1
    set -l before ''
    set -l typed $cur
    if test $expect -ne 0
        set option $expect
    else if test $ddash -ne 0; or not string match -q -- '-*' "$cur"
        set option 0
    else if string match -q -- '--*=*' "$cur"
        set -l name (string replace -r -- '^--([^=]*)=.*$' '$1' "$cur")
        set option (@FUNCTION@_long "$name" $longs)
        test $option -ne 0; and test $args[$option] != n; or return
        set before --$name=
        set typed (string sub -s (math (string length -- "$before") + 1) -- "$cur")
    else if not string match -q -- '--*' "$cur"
        set -l letters (string split '' -- (string sub -s 2 -- "$cur"))
        for k in (seq (math (count $letters) - 1))
            set -l o (contains -i -- $letters[$k] $shorts)
            or continue
            test $args[$o] = n; and continue
            set option $o
            set before (string sub -l (math $k + 1) -- "$cur")
            set typed (string sub -s (math $k + 2) -- "$cur")
            break
        end
    end

    if test (count $subcommands) -ne 0; and test $operands -eq 0; and test $ddash -eq 0
        and test $expect -eq 0; and not string match -q -- '-*' "$cur"
        for i in (seq (count $subcommands))
            @FUNCTION@_starts "$cur" "$subcommands[$i]"
            and printf '%s\t%s\0' $subcommands[$i] $subcommand_helps[$i]
        end
    else if test $option -eq -1
        for i in (seq (count $longs))
            test $hidden[$i] -eq 0; or continue
            test $repeat[$i] -eq 1; or test -z "$used[$i]"; or continue
            if test $groups[$i] -ne 0; and test -n "$groupby[$groups[$i]]"
                test "$groupby[$groups[$i]]" -eq $i; or continue
            end
            set -l other 0
            if test $modes[$i] -ne 0
                for m in (seq (count $modeused))
                    test -n "$modeused[$m]"; and test $m -ne $modes[$i]; and set other 1
                end
            end
            test $other -eq 0; or continue
            set -l candidates
            test -n "$shorts[$i]"; and set -a candidates -$shorts[$i]
            if test -n "$longs[$i]"
                set -a candidates --$longs[$i]
                test $args[$i] = n; or set -a candidates --$longs[$i]=
            end
            for candidate in $candidates
                @FUNCTION@_starts "$cur" "$candidate"; and printf '%s\t%s\0' $candidate $helps[$i]
            end
        end
    else if test $option -eq 0; or test $kinds[$option] = f
        for path in (__fish_complete_path "$typed")
            printf '%s%s\0' $before $path
        end
    else if test $kinds[$option] = v; and test $vcount[$option] -gt 0
        set -l last (math $vstart[$option] + $vcount[$option] - 1)
        for value in $values[$vstart[$option]..$last]
            @FUNCTION@_starts "$cur" "$before$value"; or continue
            # fish reads a tab in the part of a candidate still to be
            # inserted as the start of its help text: a value with a tab is
            # offered once what was typed reaches past its last tab.
            set -l rest (math (string length -- "$cur") - (string length -- "$before") + 1)
            string match -q -- '*'\t'*' (string sub -s $rest -- "$value"); and continue
            printf '%s%s\0' $before $value
        end
    end
end

complete -c @COMMAND_WORD@ -f -a '(@FUNCTION@ | string split0)'
)";

// What the scan of the words adds when the commands are the description's
// own: the generated parser reads the first word that is no option, or the
// word after a "--" before it, as the command, and fails on one that names
// no command.
const char *const own_command_scan = R"(        # The first word that is no option names the command, and so does
        # the word after a "--" before it, whatever it is; after a word
        # that names no command, nothing completes.
        if test $operands -eq 0
            if test $lead -eq 0; and test "$w" = --
                set lead 1
                continue
            end
            if test $lead -eq 1; or not string match -q -- '-?*' "$w"
                set lead 0
                set operands 1
                @FUNCTION@_options "$w"; or return
                set used
                set groupby
                set modeused
                continue
            end
        end
)";

// `lead` is still 1 only when the "--" is the last word before the current one, as the scan clears
// it on the word after. For `-- -x` the function returns here with nothing printed. For `-- ad` it
// goes on, and since that "--" left `ddash` at 0, the command names are offered.
const char *const own_command_stop = R"(
    # The current word after a "--" before the command is the command, and
    # no command starts with '-'.
    test $lead -eq 1; and string match -q -- '-*' "$cur"; and return
)";

// The option arrays of one command, each line indented by `indent`.
std::string option_arrays(const std::vector<completion_entry> &options,
                          const std::string &indent) {
  // names[i] belongs to columns[i] below, so a new column goes into both at the same place. Each
  // name is also a list that the script declares with `set -l` before the options function runs.
  static const char *const names[] = {"longs",  "shorts", "args",  "kinds",
                                      "helps",  "values", "vstart", "vcount",
                                      "modes",  "groups", "repeat", "hidden"};
  column_style style;
  // One layer of quotes is enough here: `commandline -opc` gives the words without their quotes,
  // so names and values are compared as plain text and not in the form a user would type.
  style.long_name = style.short_name = style.help = style.value = fish_single_quoted;
  // first_value keeps its default, which has to be 1, the index of the first item in a fish list,
  // because the script uses vstart directly. With vstart 3 and vcount 2 it reads $values[3..4].
  // With vcount 0 the range 3..2 would run backwards, so the script tests the count first.
  const completion_columns c = make_columns(options, style);
  const std::vector<std::string> *columns[] = {&c.longs,  &c.shorts, &c.args,   &c.kinds,
                                               &c.helps,  &c.values, &c.vstart, &c.vcount,
                                               &c.modes,  &c.groups, &c.repeat, &c.hidden};
  std::string out;
  for (std::size_t i = 0; i < sizeof columns / sizeof columns[0]; ++i) {
    if (!out.empty()) out += '\n';
    // In fish a line feed ends the command, so a wrapped list needs the backslash. The blank after
    // the head is asked for because `set` takes the items as further arguments. A column without
    // words prints as `set values`, which empties the list left by an earlier call.
    write_array(out, indent + "set " + names[i], *columns[i], true, indent.size() + 4, " \\",
                "");
  }
  return out;
}

// Makes two lists that the script reads with one index: command i is printed with help i after a
// tab. A command without a help text still adds an item, or the later texts would move to the
// wrong commands.
std::string subcommands(const completion_table &table) {
  std::vector<std::string> names, helps;
  for (const completion_command &command : table.subcommands) {
    names.push_back(fish_single_quoted(command.name));
    helps.push_back(fish_single_quoted(command.help));
  }
  std::string out;
  // The tail ends this `set` so that the next one starts on a line of its own; the second list
  // needs none, as the template supplies the line feed after the field.
  write_array(out, "    set -l subcommands", names, true, 8, " \\", "\n");
  write_array(out, "    set -l subcommand_helps", helps, true, 8, " \\", "");
  // This is 1 from a "--" until the command after it. The bash script's `unknown` has no
  // counterpart here, because the scan returns from the function at once on a word that names no
  // command.
  if (table.own_commands) out += "\n    set -l lead 0";
  return out;
}

// Supplies the fish syntax for write_dispatch. For a command `add` the body is a `switch` with
// `case 'add'` and its lists, then `case '*'` with the program's own lists and `return 1`. The
// main function first calls it with an empty word, which lands in the last case, and so starts out
// with the program's own options.
std::string tables(const completion_table &table) {
  dispatch_style style;
  style.open = "    switch \"$argv[1]\"\n";
  style.branch_head = "        case ";
  style.branch_tail = "\n";
  style.branch_end = "\n";
  // The star is quoted so that fish does not expand it to file names before `case` matches with
  // it. Fish runs the first case that matches, so this one has to stay after the commands.
  style.fallback_head = "        case '*'\n";
  style.fallback_end = "\n            return 1\n";
  style.close = "    end";
  // Used when there are no commands: the function sets its one set of lists and fails, so a first
  // operand is counted but does not reset `used`, `groupby` and `modeused`.
  style.plain_end = "\n    return 1";
  style.branch_indent = "            ";
  style.plain_indent = "    ";
  style.quote = fish_single_quoted;
  style.arrays = option_arrays;
  return write_dispatch(table, style);
}

}  // namespace

std::string completion_fish(const description &desc, const completion_options &options) {
  const completion_table table = make_completion_table(desc, options);
  // Functions are global in fish, so the command's identifier is part of each function name; the
  // scripts for `foo` and `bar` then keep their own helpers when both are loaded.
  const std::string function = "__qsp_complete_" + table.identifier;
  const bool own = table.own_commands;
  // COMMAND_SCAN stands at the start of the line that tests for "--", so an empty text leaves that
  // line as it is, and the full text, which ends in a line feed, comes before it. That order
  // matters: while the command is still to come, a "--" must set `lead` and not end the scan.
  return fill_script("fish completion", fish_script,
                     {{"COMMAND", table.command},
                      {"COMMAND_WORD", fish_single_quoted(table.command)},
                      {"FUNCTION", function},
                      {"SUBCOMMANDS", subcommands(table)},
                      {"COMMAND_SCAN",
                       own ? fill_script("fish completion", own_command_scan,
                                         {{"FUNCTION", function}})
                           : ""},
                      {"COMMAND_STOP", own ? own_command_stop : ""},
                      {"TABLES", tables(table)}});
}
