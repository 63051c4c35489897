/*
 * Measures, cuts, pads and wraps UTF-8 text by characters, not bytes, counting each as one column.
 * Cuts fall only where a character begins, so none is split.
 */
#include "terminal/Text.h"

#include <algorithm>

namespace terminal {

namespace {

// Whether the byte begins a UTF-8 character rather than continuing one.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The byte offset at which the first `count` characters of the text end.
std::size_t PrefixBytes(std::string_view text, int count) {
  std::size_t i = 0;
  int seen = 0;
  for (; i < text.size(); ++i) {
    if (StartsCharacter(text[i])) {
      // Stops at the start of the next character, not the end of the count, so the last one kept
      // has all its bytes.
      if (seen == count) break;
      ++seen;
    }
  }
  return i;
}

}  // namespace

int Columns(std::string_view text) {
  int columns = 0;
  for (char c : text) columns += StartsCharacter(c) ? 1 : 0;
  return columns;
}

std::string Truncate(std::string_view text, int width) {
  // Without this, a width of 0 would ask for -1 characters, a count never reached, and the whole
  // text would come back.
  if (width <= 0) return {};
  if (Columns(text) <= width) return std::string(text);
  // One column is left for the mark: "Season" in 4 becomes "Sea~".
  std::string cut(text.substr(0, PrefixBytes(text, width - 1)));
  return cut + '~';
}

std::string Fit(std::string_view text, int width, Align align) {
  std::string fitted = Truncate(text, width);
  const int room = width - Columns(fitted);
  if (room <= 0) return fitted;
  // An odd space goes to the right when centred: 3 spare columns give 1 before and 2 after.
  const int before = align == Align::Right ? room : align == Align::Centre ? room / 2 : 0;
  return std::string(static_cast<std::size_t>(before), ' ') + fitted +
         std::string(static_cast<std::size_t>(room - before), ' ');
}

std::string Sentence(std::string line) {
  if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') {
    line[0] = static_cast<char>(line[0] - 'a' + 'A');
  }
  return line;
}

std::vector<std::string> Wrap(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t from = 0;
  while (from < text.size()) {
    // With no space left, the word runs to the end of the text, and `from` then passes the end and
    // stops the loop.
    const std::size_t space = std::min(text.find(' ', from), text.size());
    const std::string_view word = text.substr(from, space - from);
    if (!line.empty() && Columns(line) + 1 + Columns(word) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
    from = space + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace terminal
