// Program entry: the driver does all the work.
#include "tool/driver.h"

int main(int argc, char **argv) { return run_driver(argc, argv); }
