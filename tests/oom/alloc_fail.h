/* The counting allocator of alloc_fail.c: the wrappers that wrap_alloc.h
   puts in place of the C library's functions in a generated parser, and
   what the harness asks and sets. */
#ifndef OOM_ALLOC_FAIL_H
#define OOM_ALLOC_FAIL_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void *oom_malloc (size_t size);
void *oom_calloc (size_t count, size_t size);
void *oom_realloc (void *block, size_t size);
char *oom_strdup (const char *text);
void oom_free (void *block);

/* The allocation calls so far, and the blocks not yet released. */
unsigned long oom_calls (void);
long oom_live (void);
/* Makes call number n (counted from 1, from now on) fail, and with
   persistent every call after it too; 0 makes none fail. */
void oom_fail_at (unsigned long n, int persistent);
/* Whether a call failed since the last oom_fail_at. */
int oom_failed (void);
/* While paused, calls neither count nor fail. */
void oom_pause (int paused);

#ifdef __cplusplus
}
#endif

#endif
