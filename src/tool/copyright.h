// The tool's maintainer and copyright notices, printed after its own help
// and version output.
#ifndef QUILLET_COPYRIGHT_H
#define QUILLET_COPYRIGHT_H

// An empty line, then the line that tells where to report bugs.
void print_reportbugs();

// The copyright notice with the warranty and licence statement.
void print_copyright();

#endif
