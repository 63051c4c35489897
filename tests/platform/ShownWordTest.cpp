/*
 * Checks how a word is made printable for a message: control bytes and malformed UTF-8 become \x
 * escapes byte by byte, and long words are cut.
 */
#include <gtest/gtest.h>

#include "platform/ShownWord.h"

namespace platform {
namespace {

TEST(ShownWord, EscapesWhatCannotBePrintedAndCutsLongWords) {
  const struct {
    std::string word;
    std::string shown;
  } cases[] = {
      {"sixers", "sixers"},
      {"super kings", "super kings"},
      {"", ""},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"tab\there\x7f", "tab\\x09here\\x7f"},
      {"M\xc3\xbcller \xe2\x82\xac", "M\xc3\xbcller \xe2\x82\xac"},  // well-formed UTF-8 stays
      {"\xff\xfe", "\\xff\\xfe"},
      {"cut \xe2\x82", "cut \\xe2\\x82"},   // a sequence broken off at the end
      {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong '/'
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"\xc2\x85", "\\xc2\\x85"},           // a C1 control
      {std::string(60, 'w'), std::string(60, 'w')},
      {std::string(61, 'w'), std::string(60, 'w') + "..."},
      {std::string(1 << 20, '\0'),
       [] {
         // The limit of 60 counts what is read from the word, not what is written: 60 zero bytes
         // become 240 characters before the dots.
         std::string s;
         for (int i = 0; i < 60; ++i) s += "\\x00";
         return s + "...";
       }()},
  };
  // A failure prints the expected text, since the raw word may hold control bytes.
  for (const auto& c : cases) EXPECT_EQ(ShownWord(c.word), c.shown) << c.shown;
}

}  // namespace
}  // namespace platform
