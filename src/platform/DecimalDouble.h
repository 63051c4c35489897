#pragma once

namespace platform {

// The double nearest a number written in decimal, as strtod reads one: spaces first, then an
// optional sign, digits with an optional point, and an optional exponent ("-12.5e3"); ties go
// to the even neighbour, a number too small for a subnormal is a signed zero and one too
// large an infinity. `end` (when given) is set past the number, or to `text` when it starts
// with none. Hexadecimal numbers, "inf" and "nan" are not read. Small beside the C library's
// strtod, which works in 128-bit long double in WebAssembly and weighs 15 KB there.
double ReadDecimalDouble(const char* text, const char** end);

}  // namespace platform
