/*
 * Writes the generated C function that tests how often a multiple option was given against a lower
 * and an upper bound. In the generated code a count of 0 passes whatever the bounds are, so a
 * missing required option needs a test of its own. With bounds 2 and 4, a count of 5 prints the
 * range message and returns 1; with 3 and 3, a count of 2 prints that the occurrences must be 3;
 * with 0 and 4, only the upper bound is tested.
 */
#include "skels/source/check_multiple_occurrences.h"

namespace {

// The counts and bounds are unsigned and printed as such.
const char *const check_multiple_occurrences_text = R"(
static int
check_multiple_option_occurrences(const char *prog_name, unsigned int option_given, unsigned int min, unsigned int max, const char *option_desc);

/**
 * @brief checks the number of occurrences of a multiple option given at
 * least once against its bounds (0 for no bound)
 * @return 1 when a message was printed, else 0
 */
static int
check_multiple_option_occurrences(const char *prog_name, unsigned int option_given, unsigned int min, unsigned int max, const char *option_desc)
{
  int error_occurred = 0;

  if (option_given && (min > 0 || max > 0))
    {
      if (min > 0 && max > 0)
        {
          if (min == max)
            {
              /* specific occurrences */
              if (option_given != min)
                {
                  fprintf (stderr, "%s: %s option occurrences must be %u\n",
                    prog_name, option_desc, min);
                  error_occurred = 1;
                }
            }
          else if (option_given < min || option_given > max)
            {
              /* range occurrences */
              fprintf (stderr, "%s: %s option occurrences must be between %u and %u\n",
                prog_name, option_desc, min, max);
              error_occurred = 1;
            }
        }
      else if (min > 0)
        {
          /* at least check */
          if (option_given < min)
            {
              fprintf (stderr, "%s: %s option occurrences must be at least %u\n",
                prog_name, option_desc, min);
              error_occurred = 1;
            }
        }
      else if (max > 0)
        {
          /* at most check */
          if (option_given > max)
            {
              fprintf (stderr, "%s: %s option occurrences must be at most %u\n",
                prog_name, option_desc, max);
              error_occurred = 1;
            }
        }
    }

  return error_occurred;
}
)";

}  // namespace

void check_multiple_occurrences_gen_class::generate_check_multiple_occurrences(
    std::ostream &stream, unsigned indent) const {
  using T = check_multiple_occurrences_gen_class;
  // Built on the first call and shared by later ones. The field table is empty because the text
  // has no holes; a hole added to the text needs its field listed here.
  static const skel::layout<T> layout("check_multiple_occurrences",
                                      check_multiple_occurrences_text, {});
  layout.write(*this, stream, indent);
}
