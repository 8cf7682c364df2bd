/* What a build system's configuration header gives the bare case. */
#define PACKAGE "bare"
#define PACKAGE_NAME "bare program"
#define VERSION "0.1"
