// The browser module's strtod: the link wraps every call of strtod (the JSON reader's, for
// the numbers with a point or an exponent) to the platform's decimal reader, which gives the
// same double in a fraction of the C library's code.
#include "platform/DecimalDouble.h"

extern "C" double __wrap_strtod(const char* text, char** end) {
  const char* stop = nullptr;
  const double value = platform::ReadDecimalDouble(text, &stop);
  if (end != nullptr) *end = const_cast<char*>(stop);
  return value;
}
