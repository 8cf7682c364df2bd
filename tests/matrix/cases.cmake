# The compile matrix: one matrix_case per description.  Together the cases
# use every kind of option, every option property and every switch of the
# tool that changes the generated code.  Each is compiled, analysed, linked
# with main.c and run by matrix.cmake in every pass (tests/matrix/README.md).
#
#   matrix_case(<name>
#     QSP <description>             relative to tests/matrix
#     ARGS <tool argument>...       besides "-i <description>"
#     HEADER <path> SOURCE <path>   the files the tool writes, relative to the
#                                   case's directory (a directory part is
#                                   created first)
#     [PARSER <name>] [STRUCT <name>]   cmdline_parser, quillet_args_info
#     [FILES <file>...]             copied from tests/matrix into the case's directory
#     [CONFIG <file>]               parsed after the command line
#     [STRING <text>]               parsed last (no quotes or backslashes)
#     [CFLAGS <flag>...]            for every compilation of the case
#     [NO_C89 <reason>]             C90 cannot compile this case
#     [ENV <NAME>=<VALUE>...]       set for every run of the program
#     RUNS "<status> [<NAME>=<VALUE>...] <argument>..." ...)
#                                   the program's runs, their exit statuses and
#                                   the environment variables of each run

matrix_case(kinds
  QSP kinds.qsp
  ARGS --long-help --unamed-opts=FILE --show-required
  HEADER cmdline.h SOURCE cmdline.c
  RUNS "0 -r x -s hello --int=7 -c blue -I 1 -I 2 -m a -m b --lds=1e3 -v -vv FILE1 FILE2"
       "0 -r x --opt --optlist --optlist=z -T x -w al --dep 3 -s q --ldouble=1e-3 -L -5 --short=-2 -e 1 -e 2 -u 1 --from 9 -j -16 -R 0,1"
       "1 -r x --int=nope"
       "1 -r x -j 65"
       "1 -r x -R 0.5,nan"
       "1 -r x F1 F2 F3 F4 F5 F6"
       "1 -I 1 -c purple"
       "0 --help" "0 --full-help" "0 --detailed-help" "0 --version")

matrix_case(groups
  QSP groups.qsp
  ARGS --default-optional --strict-hidden
  HEADER cmdline.h SOURCE cmdline.c
  NO_C89 "the mode check initialises its arrays from run-time values"
  RUNS "0 -F in -p -a --sort=size -v"
       "0 --urls a,b -U c --fancy=3 -N entry --value=4"
       "1 -F in --stdin"
       "1 --file in -a -N x"
       "1 -p"
       "0 --help")

matrix_case(conf
  QSP conf.qsp
  ARGS --conf-parser --include-getopt -f my-parser.v2 -a my_args -F out/dir/cmd -c cc -H hh
  HEADER out/dir/cmd.hh SOURCE out/dir/cmd.cc
  PARSER my_parser_v2 STRUCT my_args
  FILES conf.conf conf-more.conf
  CONFIG conf.conf
  RUNS "0 -n cli --ratio=2 extra"
       "0 -q --mode=sl"
       "1 --size=x"
       "1 --mode=medium")

matrix_case(noexit
  QSP noexit.qsp
  ARGS --string-parser --no-handle-error --no-handle-help --no-handle-version
       --set-package=renamed --set-version=9
  HEADER cmdline.h SOURCE cmdline.c
  STRING "-c 2 -t a -t b --level=2"
  RUNS "0 -c 1 -t x"
       "1 -t a -t b -t c -t d"
       "1 -c x --dry"
       "1 --nope"
       "0 --help" "0 --version")

# The same translated parser built with translation support and without.
matrix_case(translated
  QSP translated.qsp
  HEADER cmdline.h SOURCE cmdline.c
  CFLAGS -DENABLE_NLS=1
  RUNS "0 -u -k 2 -t red" "1 -u -d" "1 -u -k x" "1 -u -t red -t red -t blue" "0 --help" "0 --version")

matrix_case(translated-off
  QSP translated.qsp
  HEADER cmdline.h SOURCE cmdline.c
  RUNS "0 -d -t g" "1 -u -k x" "0 --help")

# Every part's messages translated, with translation support.
matrix_case(translated-all
  QSP translated-all.qsp
  ARGS --conf-parser --string-parser --include-getopt
  HEADER cmdline.h SOURCE cmdline.c
  CFLAGS -DENABLE_NLS=1
  FILES translated-all.conf
  CONFIG translated-all.conf
  STRING "-v"
  RUNS "0 -j 2 copy -R 1 a" "0 TCP_JOBS=3 TCP_VERBOSE=yes check a b"
       "1 -j 65 copy a" "1 --level=-1 copy a" "1 copy -R 4 a" "1 TCP_JOBS=x copy a"
       "1 TCP_VERBOSE=maybe copy a" "1 TCP_RETRY=9 copy a"
       "1 copy" "1 copy a b c d e" "1 check x" "1"
       "1 --jbos=2 copy a" "1 -z copy a" "1 --colour=nevr copy a" "1 --colour copy a" "1 chek a b"
       "0 --help" "0 copy --help" "0 --version")

matrix_case(bare
  QSP bare.qsp
  ARGS --no-help --no-version --gen-version -F bare
  HEADER bare.h SOURCE bare.c
  FILES config.h
  CFLAGS -DHAVE_CONFIG_H
  RUNS "0 -v" "0" "1 --help" "1 -x")

# A program with commands, with every switch that adds a parser or code.
matrix_case(commands
  QSP commands.qsp
  ARGS --conf-parser --string-parser --include-getopt --unamed-opts
  HEADER cmdline.h SOURCE cmdline.c
  FILES commands.conf
  CONFIG commands.conf
  STRING "-C there log -n 2"
  ENV VCS_COLOR=always VCS_TRAILER=x,y
  RUNS "0 -v commit -m x -t a -t b --cleanup=verb file1"
       "0 -C here log -n 3 --since=monday -v"
       "0 delete -N topic"
       "1 commit"
       "1"
       "1 comit"
       "1 log --since=monday"
       "1 log -n 0"
       "1 delete -a -N x"
       "1 commit -m x -t 1 -t 2 -t 3 -t 4"
       "1 commit -m x f1 f2 f3 f4"
       "1 -m x commit"
       "0 --help" "0 commit --full-help" "0 log --detailed-help" "0 --version")

# An optional command that checks nothing, its help left to the program.
matrix_case(optional-command
  QSP optional-command.qsp
  ARGS --no-handle-help --no-handle-error
  HEADER cmdline.h SOURCE cmdline.c
  RUNS "0 -v show -a -f long" "0" "0 show --help" "0 --help" "1 shw" "1 show -v")

# Every feature and every switch at once: the fuzz targets' parser.
matrix_case(every
  QSP ../fuzz/parser.qsp
  ARGS --conf-parser --string-parser --include-getopt --unamed-opts --long-help
       --default-optional --no-handle-error --no-handle-help --no-handle-version
       -f fz_parser -a fz_args
  HEADER cmdline.h SOURCE cmdline.c
  PARSER fz_parser STRUCT fz_args
  FILES every.conf
  CONFIG every.conf
  STRING "-m one -m two --tags=x"
  NO_C89 "the mode check initialises its arrays from run-time values"
  # each run leaves some of the options that read these out
  ENV FZ_FLAG=on FZ_INT=9 FZ_MANY=p,q FZ_COUNT=yes FZ_GB=5 FZ_RB=env
  RUNS "0 -M m --ga -s x -i 4 -c gree -w alpha -n 10 -o -O5 --dep 2 -I 1 -I 2 -e 3 -e 4 --from 1 -j 64 -R 0.5 F1"
       "0 -M m --gb=2 -r --rb=z -v -v --lls 5 --fls 2.5 --optlist --optlist=q -P two --detail"
       "1 -M m --ga --gb 1"
       "1 -M m --ga -j 0"
       "1 -M m --ga -r -W --wb 1"
       "1"
       # help and version return at once; the required group then fails the
       # configuration file and the string
       "1 --help" "1 --full-help" "1 --detailed-help" "1 --version")

# Detailed error messages, in a program with commands.
matrix_case(detailed
  QSP detailed.qsp
  ARGS --conf-parser --string-parser
  HEADER cmdline.h SOURCE cmdline.c
  FILES detailed.conf
  CONFIG detailed.conf
  STRING "-l 2 --colour=always"
  RUNS "0 -v copy -j 2 -m fast" "0 -? list --long" "0"
       "1 --verbsoe" "1 copy --mdoe=fast" "1 copy -m fsat" "1 copy --jobs=many"
       "1 -l x" "1 --colour=nevr" "1 lsit"
       "0 --help" "0 copy --help" "0 --version")

# Ranges, environment variables, counted operands and detailed messages, in
# the program and in its commands; each run sets the variables it reads.
matrix_case(all
  QSP all.qsp
  ARGS --conf-parser --string-parser --include-getopt
  HEADER cmdline.h SOURCE cmdline.c
  FILES all.conf
  CONFIG all.conf
  STRING "-r 1.5"
  RUNS "0 -j 64 -v copy -R 0,60 -m safe a b"
       "0 FCP_JOBS=8 FCP_VERBOSE=no FCP_RETRY=1,2 FCP_SYNC=yes FCP_MODE=fast copy a"
       "0 FCP_DEPTH=-1 check -d 100 x y"
       "0 FCP_DEPTH=-1 check x y"
       "0 FCP_JOBS= FCP_COLOUR=never FCP_DEPTH=deep"
       # out of range, on the command line and from the environment
       "1 -j 65" "1 -r nan" "1 copy -R 61 a" "1 check -d 101 x y"
       "1 FCP_JOBS=0" "1 FCP_RETRY=1,-1 copy a"
       # bad values of variables
       "1 FCP_JOBS=many" "1 FCP_VERBOSE=maybe" "1 FCP_SYNC=2 copy a"
       "1 FCP_DEPTH=deep check x y" "1 FCP_MODE=fsat copy a"
       "1 FCP_RETRY=1,2,3,4 copy a"
       # operands counted
       "1 copy" "1 copy a b c d e" "1 check x"
       # mistyped options, values and commands, with their hints
       "1 --jbos=2" "1 copy --mdoe=fast a" "1 copy -m sfae a" "1 --colour=nevr"
       "1 chek x y"
       "0 --help" "0 copy --help" "0 check --help" "0 --version")
