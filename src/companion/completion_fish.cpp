// The fish completion script: one function that prints the candidates,
// registered with `complete -c <command> -f -a`.  Fish gives the words
// before the cursor already unquoted (commandline -opc); the function reads
// them as the parser does and prints one candidate a line, with its help
// text after a tab.  Every text of the description stands in single quotes,
// where fish expands nothing; a value that holds a line feed or a tab
// cannot be one line of that output and is left out.
#include "companion/completion.h"

#include <string>
#include <vector>

#include "companion/completion_table.h"
#include "companion/shell_quote.h"

namespace {

// Fish replaces the whole current token, so a candidate is printed with the text before the
// argument in front. For "-xofoo", where x takes no argument and o does, the loop stops at k = 2:
// `before` is the first 3 characters, "-xo", and `typed` starts at the 4th, "foo". Fish lists
// count from 1, which leaves 0 free to mean that no option was found. `used`, `groupby` and
// `modeused` are indexed by option, group and mode number; setting an element past the end fills
// the gap with empty ones, hence the tests with -n and -z.
const char *const fish_script = R"(# fish completion for @COMMAND@, written by qsp from its option description.
# Install it as @COMMAND@.fish in a directory of $fish_complete_path, or
# source it.

# Succeeds when $argv[2] starts with $argv[1] (compared as text, not as a
# pattern).
function @FUNCTION@_starts
    set -l head (string sub -l (string length -- "$argv[1]") -- "$argv[2]")
    test "$head" = "$argv[1]"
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

function @FUNCTION@
    set -l words (commandline -opc)
    set -l cur (commandline -ct | string unescape 2>/dev/null)
    or set cur (commandline -ct)
    set -l first 2
    # The program's commands and their help (none: it takes none), selected
    # by the first word.  Then the options of the command given there, else
    # the program's own, one entry per option in the description's order:
    # long and short name, argument (n none, r required, o optional only
    # attached), what completes it (v accepted values, f file names, n
    # nothing), where its values start in `values` and how many there are,
    # mode and group numbers (0: none), repeatable, hidden; the help texts.
    # `first` is the first word they read.
@TABLES@
    set -l used
    set -l groupby
    set -l modeused
    set -l expect 0
    set -l ddash 0

    # The words before the current one, as the parser reads them.
    for w in $words[$first..-1]
        if test $expect -ne 0
            set expect 0
            continue
        end
        if test "$w" = --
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
        end
        for o in $given
            set used[$o] 1
            if test $groups[$o] -ne 0; and test -z "$groupby[$groups[$o]]"
                set groupby[$groups[$o]] $o
            end
            test $modes[$o] -ne 0; and set modeused[$modes[$o]] 1
        end
    end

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

    if test (count $words) -eq 1; and test (count $subcommands) -ne 0
        and not string match -q -- '-*' "$cur"
        for i in (seq (count $subcommands))
            @FUNCTION@_starts "$cur" "$subcommands[$i]"
            and printf '%s\t%s\n' $subcommands[$i] $subcommand_helps[$i]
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
                @FUNCTION@_starts "$cur" "$candidate"; and printf '%s\t%s\n' $candidate $helps[$i]
            end
        end
    else if test $option -eq 0; or test $kinds[$option] = f
        for path in (__fish_complete_path "$typed")
            printf '%s%s\n' $before $path
        end
    else if test $kinds[$option] = v; and test $vcount[$option] -gt 0
        set -l last (math $vstart[$option] + $vcount[$option] - 1)
        for value in $values[$vstart[$option]..$last]
            @FUNCTION@_starts "$typed" "$value"; and printf '%s%s\n' $before $value
        end
    end
end

complete -c @COMMAND_WORD@ -f -a '(@FUNCTION@)'
)";

// The order has to match `columns` in option_arrays, where the two are paired by index. tables()
// also uses this list to declare the arrays before its `switch`.
const char *const array_names[] = {"longs",  "shorts", "args",  "kinds",  "helps",  "values",
                                   "vstart", "vcount", "modes", "groups", "repeat", "hidden"};

// The option arrays of one command, each line indented by `indent`: `set`
// followed by `scope` and the array's name.
std::string option_arrays(const std::vector<completion_entry> &options,
                          const std::string &indent, const std::string &scope) {
  column_style style;
  // One layer of quoting is enough: the script prints a candidate as plain text with printf, so no
  // spelling as a typed word is added.
  style.long_name = style.short_name = style.help = style.value = fish_single_quoted;
  // fish reads candidates one a line: a value with a line feed or a tab
  // cannot be offered.
  style.keeps_value = [](const std::string &value) {
    // make_columns leaves a refused value out of vcount and of the later vstart numbers too: of
    // three values with a tab in the second, the array gets two and vcount is 2.
    return value.find_first_of("\n\t") == std::string::npos;
  };
  // The script slices `values` from vstart to vstart + vcount - 1: vstart 4 and vcount 2 give
  // elements 4 and 5. With vcount 0 that end lies before the start, and fish would read the range
  // backwards, which is why the script tests vcount first.
  const completion_columns c = make_columns(options, style);
  // A column added here needs its name at the same place in array_names, since the loop bound is
  // taken from this array alone.
  const std::vector<std::string> *columns[] = {&c.longs,  &c.shorts, &c.args,   &c.kinds,
                                               &c.helps,  &c.values, &c.vstart, &c.vcount,
                                               &c.modes,  &c.groups, &c.repeat, &c.hidden};
  std::string out;
  for (std::size_t i = 0; i < sizeof columns / sizeof columns[0]; ++i) {
    if (!out.empty()) out += '\n';
    // A line feed ends a fish command, so a wrapped list needs a backslash before it. The first
    // word follows a variable name and not a parenthesis as in bash, so it needs a blank before it
    // as well.
    write_array(out, indent + "set " + scope + array_names[i], *columns[i], true,
                indent.size() + 4, " \\", "");
  }
  return out;
}

std::string tables(const completion_table &table) {
  // Parallel lists: the script prints subcommand i with help i, so a command without a purpose
  // still has to add its empty help.
  std::vector<std::string> names, helps;
  for (const completion_command &command : table.subcommands) {
    names.push_back(fish_single_quoted(command.name));
    helps.push_back(fish_single_quoted(command.help));
  }
  std::string out;
  // Written for no commands as well: `set -l` without values makes an empty list, whose count of 0
  // turns off the part of the script that offers commands, and it hides a global variable of that
  // name.
  write_array(out, "    set -l subcommands", names, true, 8, " \\", "\n");
  write_array(out, "    set -l subcommand_helps", helps, true, 8, " \\", "\n");
  if (table.subcommands.empty()) return out + option_arrays(table.options, "    ", "-l ");
  // A variable set inside a block belongs to the block: the arrays are
  // declared here and filled in the branches.
  for (const char *name : array_names) out += std::string("    set -l ") + name + "\n";
  dispatch_style style;
  // commandline -opc leaves out the word at the cursor, so $words[2] exists only once the first
  // word is finished. The double quotes turn a missing element into one empty argument, and
  // `switch` then takes the '*' branch.
  style.open = "    switch \"$words[2]\"\n";
  style.branch_head = "        case ";
  style.branch_tail = "\n";
  // The program is word 1 and the command word 2, so the words to read start at 3. There is no -l
  // here: a local made in the branch would end with it and leave the outer `first` at 2.
  style.first = "            set first 3\n";
  style.branch_end = "\n";
  // Quoted so that fish does not expand it to file names; as a `case` pattern it still matches
  // anything. It has to stay behind the named branches, as the first match is taken.
  style.fallback_head = "        case '*'\n";
  style.close = "    end";
  style.quote = fish_single_quoted;
  // The empty scope makes these `set` commands fill the lists declared above instead of making new
  // ones that end with the branch.
  style.arrays = [](const std::vector<completion_entry> &options) {
    return option_arrays(options, "            ", "");
  };
  return out + write_dispatch(table, style);
}

}  // namespace

std::string completion_fish(const description &desc, const completion_options &options) {
  const completion_table table = make_completion_table(desc, options);
  // The helper functions take their names from FUNCTION too, with a suffix. The script is
  // registered with -f, which turns off fish's own file completion, so the file names offered are
  // those it prints from __fish_complete_path.
  return fill_script("fish completion", fish_script,
                     {{"COMMAND", table.command},
                      {"COMMAND_WORD", fish_single_quoted(table.command)},
                      {"FUNCTION", "__qsp_complete_" + table.identifier},
                      {"TABLES", tables(table)}});
}
