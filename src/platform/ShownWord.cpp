#include "platform/ShownWord.h"

namespace platform {

namespace {

// The length of the well-formed UTF-8 sequence of a printable character that starts the text,
// or 0 when its first byte must be escaped.
std::size_t PrintableLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
  std::size_t length = 0;
  unsigned int code = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, code = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0u) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3fu);
  }
  // Overlong forms, surrogates, values past Unicode and the C1 controls are not shown raw.
  static constexpr unsigned int kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff ||
      code < 0xa0) {
    return 0;
  }
  return length;
}

}  // namespace

std::string ShownWord(std::string_view word) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  std::size_t characters = 0;
  while (!word.empty()) {
    if (characters == kShownWordLength) return shown + "...";
    const std::size_t length = PrintableLength(word);
    if (length > 0) {
      shown.append(word.substr(0, length));
    } else {
      const auto byte = static_cast<unsigned char>(word[0]);
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xfu];
    }
    word.remove_prefix(length > 0 ? length : 1);
    ++characters;
  }
  return shown;
}

}  // namespace platform
