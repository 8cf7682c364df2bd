/* Force-included (-include) into a generated parser's source: every
   allocation and release of the parser goes through the counting wrappers
   of alloc_fail.c, which can make one call, or every call from one on,
   fail.  The C library's headers come first, so that their declarations
   keep their own names. */
#ifndef OOM_WRAP_ALLOC_H
#define OOM_WRAP_ALLOC_H

#include <stdlib.h>
#include <string.h>

#include "alloc_fail.h"

#define malloc(size) oom_malloc (size)
#define calloc(count, size) oom_calloc (count, size)
#define realloc(block, size) oom_realloc (block, size)
#define strdup(text) oom_strdup (text)
#define free(block) oom_free (block)

#endif
