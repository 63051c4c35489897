#pragma once

#include <string>

namespace platform {

// A number as an English ordinal: "1st", "2nd", "3rd", "4th", "11th", "21st", "112th".
std::string Ordinal(int number);

}  // namespace platform
