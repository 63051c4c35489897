#pragma once

#include <cstdio>
#include <string>

namespace platform {

// A short line built printf-style, for the fixed-width columns of printed tables; the result is
// cut at 255 characters, far past any column's width.
std::string Format(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace platform
