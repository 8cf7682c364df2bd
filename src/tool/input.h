// The tool's reading of its description input: a named file or standard
// input, read whole before the reader sees it.
#ifndef QUILLET_TOOL_INPUT_H
#define QUILLET_TOOL_INPUT_H

#include <cstdio>
#include <string>

// Appends everything left in `stream`, read in blocks, to `text`.  Returns
// 0, or the errno of the read that failed.  Throws std::bad_alloc when the
// text cannot grow.
int read_whole_stream(std::FILE *stream, std::string &text);

#endif
