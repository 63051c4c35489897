/*
 * Reads small JSON texts through SavedValue and checks both what comes back and the exact words of
 * each refusal. A value carries a description of where it stands in the file, which grows with
 * each member or list item stepped into and opens the message of the SaveRefusal it throws.
 */
#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "session/SavedValue.h"

namespace {

using session::SavedValue;

// A whole number is read as what it is in its own JSON type, at both ends of every range: a
// value never wraps, rounds or turns into another to fit.
TEST(SavedValue, AWholeNumberIsReadOnlyWhenItIsOneInRange) {
  // The parser keeps numbers from zero up as unsigned, negative ones as signed, and any with a
  // point or exponent as floating point, so 7.0 is refused although its value is whole. 4294967296
  // is 2 to the 32nd and would become 0, inside the range, if cut to 32 bits. The 3 guards the
  // signed bound: compared as unsigned, -1 would be the largest number and let it under.
  const struct {
    const char* json;
    long long low, high;
    std::optional<long long> read;
  } cases[] = {
      {"7", 0, 7, 7},
      {"8", 0, 7, std::nullopt},
      {"-1", 0, 7, std::nullopt},
      {"-1", -1, 7, -1},
      {"0", 1, 7, std::nullopt},
      {"4294967296", 0, 7, std::nullopt},
      {"18446744073709551615", 0, LLONG_MAX, std::nullopt},
      {"9223372036854775807", LLONG_MIN, LLONG_MAX, LLONG_MAX},
      {"-9223372036854775808", LLONG_MIN, LLONG_MAX, LLONG_MIN},
      {"3", -5, -1, std::nullopt},
      {"7.0", 0, 7, std::nullopt},
      {"1.5", 0, 7, std::nullopt},
      {"1e300", 0, 7, std::nullopt},
      {"true", 0, 7, std::nullopt},
      {"\"7\"", 0, 7, std::nullopt},
      {"null", 0, 7, std::nullopt},
  };
  for (const auto& c : cases) {
    const nlohmann::json json = nlohmann::json::parse(c.json);
    const SavedValue value(json, "its \"team\"");
    if (c.read) {
      EXPECT_EQ(value.Whole(c.low, c.high), *c.read) << c.json;
    } else {
      try {
        value.Whole(c.low, c.high);
        ADD_FAILURE() << "read: " << c.json;
      } catch (const session::SaveRefusal& e) {
        // The whole message is compared, so the description must appear unchanged, quotes
        // included, followed by both bounds.
        EXPECT_EQ(std::string(e.what()), "its \"team\" is not a whole number from " +
                                             std::to_string(c.low) + " to " +
                                             std::to_string(c.high))
            << c.json;
      }
    }
  }
}

// Members, lists, texts and words say which part of the file they refuse, as deep as it is.
TEST(SavedValue, EveryRefusalNamesThePartItRefuses) {
  const nlohmann::json json = nlohmann::json::parse(
      R"({"name": "Royals", "list": [1, {"call": "toss"}], "flag": 1, "long": "abcdef"})");
  const SavedValue file(json, "it");
  // Gives the refusal's message, or "read" when nothing was thrown, so a missing refusal shows up
  // as a plain mismatch of texts.
  const auto refused = [](auto read) {
    try {
      read();
    } catch (const session::SaveRefusal& e) {
      return std::string(e.what());
    }
    return std::string("read");
  };
  constexpr std::string_view kCalls[] = {"bat", "field"};
  // Looking up a missing member is refused at once, before any value is read from it.
  EXPECT_EQ(refused([&] { file["team"]; }), "it has no \"team\"");
  EXPECT_EQ(refused([&] { file["name"]["first"]; }), "its \"name\" is not an object");
  EXPECT_EQ(refused([&] { file["flag"].Flag(); }), "its \"flag\" is neither true nor false");
  EXPECT_EQ(refused([&] { file["long"].Text(5); }), "its \"long\" is longer than 5 characters");
  EXPECT_EQ(refused([&] { file["list"].Items(1, "match"); }),
            "its \"list\" holds more than 1 items");
  EXPECT_EQ(refused([&] { file["name"].Items(9, "match"); }), "its \"name\" is not a list");
  // Index 1 is reported as "match 2", since messages count from one, and the limit of 2 admits a
  // list of exactly two.
  EXPECT_EQ(refused([&] { file["list"].Items(2, "match")[1]["call"].Word(kCalls); }),
            "the \"call\" of match 2 of its \"list\" is none of \"bat\", \"field\"");
  // The limit is inclusive: six letters pass at 6, while the six of "abcdef" were refused at 5.
  EXPECT_EQ(file["name"].Text(6), "Royals");
  EXPECT_FALSE(file.Has("team"));
}

}  // namespace
