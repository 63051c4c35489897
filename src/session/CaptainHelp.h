#pragma once

#include <string>

namespace session {

// Captain mode's help, as `dicecricket captain` prints it and the page shows it: how the choices
// change the dice and their table, the Steady captain's rule of thumb, the advice's rule and the
// Shrewd captain's, a blank line between paragraphs. The table's lines and the dice's are
// indented or aligned for a fixed-width font; the prose is wrapped for 80 columns.
std::string CaptainHelp();

}  // namespace session
