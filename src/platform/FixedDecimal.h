#pragma once

#include <string>

namespace platform {

// `value` with `Places` decimals, as printf's "%.<Places>f" writes it: rounded from the
// double's exact value, a half to the even neighbour, "-" before any negative (even one that
// rounds to 0.00, and -0.0), "inf" and "nan" for what is not a number. Without the C library's
// printf, which the browser module would carry for a table's rates alone.
template <int Places>
std::string FixedDecimal(double value);

extern template std::string FixedDecimal<1>(double value);
extern template std::string FixedDecimal<2>(double value);
extern template std::string FixedDecimal<3>(double value);

}  // namespace platform
