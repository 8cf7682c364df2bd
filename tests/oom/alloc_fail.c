/* The counting allocator of alloc_fail.h.  Each block carries a header with
   a mark, so that a release of a block it did not give (or given twice) is
   caught, not counted. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "alloc_fail.h"

#define OOM_MARK 0x6f6f6d21UL

/* The align_ members are never stored to; they give the union the size and alignment of the
   strictest of them, so that the address just past a header, which is what callers receive, suits
   those types too. */
union oom_header
{
  struct
  {
    unsigned long mark;
    size_t size;
  } h;
  long double align_ld;
  void *align_p;
  long long align_ll;
};

static unsigned long calls, fail_from;
static int fail_persistent, failed, paused;
static long live;

unsigned long oom_calls (void) { return calls; }
long oom_live (void) { return live; }
int oom_failed (void) { return failed; }
void oom_pause (int p) { paused = p; }

/* Turns the relative n into an absolute call number: with 40 calls counted so far, n = 3 sets
   fail_from to 43. Zero has to stay zero, as next_fails takes it to mean that no failure is
   planned. */
void oom_fail_at (unsigned long n, int persistent)
{
  fail_from = n ? calls + n : 0;
  fail_persistent = persistent;
  failed = 0;
}

/* Counts a call; whether it fails. */
static int next_fails (void)
{
  if (paused)
    return 0;
  ++calls;
  if (fail_from
      && (calls == fail_from || (fail_persistent && calls > fail_from)))
    {
      failed = 1;
      return 1;
    }
  return 0;
}

static union oom_header *header_of (void *block)
{
  union oom_header *header = (union oom_header *) block - 1;
  if (header->h.mark != OOM_MARK)
    {
      fprintf (stderr, "alloc_fail: a block released that was not allocated here\n");
      abort ();
    }
  return header;
}

static void *give (size_t size)
{
  union oom_header *header = (union oom_header *) malloc (sizeof *header + size);
  if (!header)
    return 0;
  header->h.mark = OOM_MARK;
  header->h.size = size;
  ++live;
  return header + 1;
}

void *oom_malloc (size_t size)
{
  return next_fails () ? 0 : give (size);
}

void *oom_calloc (size_t count, size_t size)
{
  void *block;
  /* next_fails comes first so that an oversized request is still counted. The division finds a
     product that would wrap around, and testing size beforehand avoids dividing by zero. */
  if (next_fails () || (size && count > (size_t) -1 / size))
    return 0;
  block = give (count * size);
  if (block)
    memset (block, 0, count * size);
  return block;
}

void *oom_realloc (void *block, size_t size)
{
  union oom_header *header, *grown;
  if (next_fails ())
    return 0;
  if (!block)
    return give (size);
  header = header_of (block);
  /* Cleared while the header is still ours, since realloc may move the block and release this
     memory. If it fails, the old block still belongs to the caller, so the mark is put back below.
     The live count stays the same either way. */
  header->h.mark = 0;
  grown = (union oom_header *) realloc (header, sizeof *header + size);
  if (!grown)
    {
      header->h.mark = OOM_MARK;
      return 0;
    }
  grown->h.mark = OOM_MARK;
  grown->h.size = size;
  return grown + 1;
}

char *oom_strdup (const char *text)
{
  size_t length = strlen (text) + 1;
  char *copy = (char *) oom_malloc (length);
  if (copy)
    memcpy (copy, text, length);
  return copy;
}

void oom_free (void *block)
{
  union oom_header *header;
  if (!block)
    return;
  header = header_of (block);
  header->h.mark = 0;
  --live;
  free (header);
}
