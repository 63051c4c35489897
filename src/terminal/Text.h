#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace terminal {

// How a piece of text sits in a column wider than itself.
enum class Align { Left, Right, Centre };

// The number of terminal columns the UTF-8 text takes: one per character.
int Columns(std::string_view text);
// The text cut to at most `width` columns; a cut is marked by a final '~'.
std::string Truncate(std::string_view text, int width);
// The text truncated and padded with spaces to exactly `width` columns.
std::string Fit(std::string_view text, int width, Align align = Align::Left);
// A one-line message as the bottom row says it, from a capital ("cannot ..." reads "Cannot ...").
std::string Sentence(std::string line);
// The text in lines of at most `width` columns, broken between words where it can be (a word
// longer than the width has a line of its own).
std::vector<std::string> Wrap(std::string_view text, int width);

}  // namespace terminal
