// The tool's run, from its command line to its exit status.
#ifndef QUILLET_DRIVER_H
#define QUILLET_DRIVER_H

// Runs the tool once on the given command line and returns the exit status:
// 0 for success (and for the tool's own help and version output), 1 for
// every failure, 2 when the description cannot be read.  Releases the tool
// options and the description before returning.
int run_driver(int argc, char **argv);

#endif
