// The browser module's JSON against nlohmann's, which it stands in for: the same texts read
// or refused, the same values, the same text written, the same errors.
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "web/json/LeanJson.h"

namespace {

using Lean = lean_json::basic_json<true>;
using LeanOrdered = lean_json::basic_json<false>;

// What reading `text` gives: refused, or the value written compact and indented, with its kind.
template <typename Json>
std::string ReadBack(const std::string& text) {
  const Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return "refused";
  std::string out = std::string(value.type_name()) +
                    (value.is_number_unsigned() ? " unsigned" : "") +
                    (value.is_number_float() ? " float" : "") + "\n";
  for (const int indent : {-1, 0, 2}) {
    try {
      out += value.dump(indent) + "\n";
    } catch (const std::exception& e) {
      out += std::string("unwritable: ") + e.what() + "\n";
    }
  }
  return out;
}

void ExpectReadAlike(const std::string& text) {
  EXPECT_EQ(ReadBack<Lean>(text), ReadBack<nlohmann::json>(text)) << text;
  EXPECT_EQ(ReadBack<LeanOrdered>(text), ReadBack<nlohmann::ordered_json>(text)) << text;
}

TEST(LeanJson, ReadsAndRefusesEveryTextAsNlohmannDoes) {
  const std::vector<std::string> texts = {
      // literals and numbers
      "", " ", "null", "true", "false", "nul", "tru", "True", "0", "-0", "01", "-01", "-", "+1",
      "1.", ".5", "1.5", "1e5", "1E+5", "1e-5", "-1.5e-300", "1e400", "-1e400", "0e0", "-0.0",
      "18446744073709551615", "18446744073709551616", "-9223372036854775808",
      "-9223372036854775809", "9223372036854775807", "123456789012345678901234567890", "0.1",
      "0.30000000000000004", "1e22", "1e21", "1e-7", "5e-324", "2.2250738585072014e-308", "3.0",
      "[-]", "[-1.e2]", "[1.0e]", "[1e+]", "0x10", "Infinity", "NaN",
      // strings: escapes, surrogates, UTF-8 and control characters
      "\"\"", "\"a\"", R"("\u0041")", R"("\u00e9")", R"("\ud83d\ude00")", R"("\ud83d")",
      R"("\ude00")", R"("\ud83d\u0041")", R"("\x")", R"("\/")", "\"a\tb\"", "\"a\nb\"",
      R"("\t\n\r\b\f\"\\")", R"("\u0001\u001f\u007f")", R"("\u0000")", R"("\u12")", "\"\xc3\xa9\"",
      "\"\xc3\"", "\"\xe2\x82\xac\"", "\"\xed\xa0\x80\"", "\"\xf0\x9f\x98\x80\"",
      "\"\xf4\x90\x80\x80\"", "\"\xc0\x80\"", "\"\xff\"", "\"\x7f\"", "\"abc",
      std::string("\"a\0b\"", 5),
      // arrays and objects: empty, nested, trailing commas, duplicate keys, key order
      "[]", "{}", "[ ]", "{ }", "[1,2,3]", "[1,]", "[,1]", "[1 2]", R"({"a":1,})", R"({"a" 1})",
      "{a:1}", R"({"b":1,"a":2})", R"({"a":1,"a":2})", R"({"b":1,"a":2,"b":3})", "[[[]]]",
      R"([{"x":[{}]}])", R"({"a":{"b":{"c":[1,2,{"d":null}]}}})", R"({"z":[],"y":{},"x":""})",
      "[1,2", R"({"a")", R"({"a":})", "[1]]", std::string("[1,\0]", 5),
      // what is around the value: white space, a byte order mark, anything after it
      "\xef\xbb\xbf[1]", "\xef\xbb[1]", "\xef\xbb\xbf", "[1] x", "[1]  \n", "\t[1]\r\n", "\f[1]",
      "// c\n1", "/* c */1"};
  for (const std::string& text : texts) ExpectReadAlike(text);
}

// Documents made at random, whole and with one byte changed, read alike.
TEST(LeanJson, ReadsRandomDocumentsAsNlohmannDoes) {
  std::mt19937 random(7);
  const std::vector<std::string> atoms = {"0",
                                          "-1",
                                          "1.5",
                                          "2e3",
                                          "\"s\"",
                                          "true",
                                          "null",
                                          "false",
                                          R"("\u00e9x")",
                                          "-0.0001",
                                          "1e-10",
                                          "123.456",
                                          "18446744073709551615"};
  std::string doc;
  const std::function<void(int)> make = [&](int depth) {
    const unsigned kind = random() % 10;
    if (depth > 5 || kind < 4) {
      doc += atoms[random() % atoms.size()];
      return;
    }
    const bool object = kind >= 7;
    doc += object ? '{' : '[';
    for (unsigned i = 0, n = random() % 4; i < n; ++i) {
      if (i > 0) doc += ',';
      if (object) doc += "\"k" + std::to_string(random() % 5) + "\":";
      make(depth + 1);
    }
    doc += object ? '}' : ']';
  };
  const std::string changes = "[]{}\",:0-e. \\x";
  for (int i = 0; i < 3000; ++i) {
    doc.clear();
    make(0);
    ExpectReadAlike(doc);
    doc[random() % doc.size()] = changes[random() % changes.size()];
    ExpectReadAlike(doc);
  }
}

// Every double is written with nlohmann's own shortest digits: the same bits, the same text.
TEST(LeanJson, WritesDoublesAsNlohmannDoes) {
  std::mt19937_64 random(11);
  std::vector<double> values = {0.0, -0.0, 0.1, 1.0, 100.0, 1e21, 1e22, 1.5e-7, 5e-324, 1e308};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
  }
  for (const double value : values) {
    EXPECT_EQ(Lean(value).dump(), nlohmann::json(value).dump()) << value;
  }
}

// Braced lists are objects when every item is a [string, value] pair, as in nlohmann; each
// key order is kept; values change order kind whole.
TEST(LeanJson, BuildsValuesAsNlohmannDoes) {
  const auto build = [](auto json) {
    using Json = decltype(json);
    Json value = {{"name", "Smith"},
                  {"runs", 4},
                  {"balls", 2u},
                  {"rate", 200.0},
                  {"out", false},
                  {"bowler", nullptr},
                  {"overs", Json::array({1, "two", 3.5})},
                  {"pair", {"a", 1}},
                  {"innings", {{"b", true}, {"a", std::vector<int>{1, 2}}}}};
    value["added"] = std::string("last");
    value["list"].push_back(Json::object());
    value["list"][2] = -7;
    return value;
  };
  const auto lean = build(Lean());
  const auto ordered = build(LeanOrdered());
  EXPECT_EQ(lean.dump(2), build(nlohmann::json()).dump(2));
  EXPECT_EQ(ordered.dump(), build(nlohmann::ordered_json()).dump());
  EXPECT_EQ(LeanOrdered(lean).dump(), nlohmann::ordered_json(build(nlohmann::json())).dump());
  EXPECT_EQ(lean, Lean::parse(lean.dump()));
  EXPECT_EQ(Lean(1), Lean(1u));
  EXPECT_EQ(Lean(1), Lean(1.0));
  const std::uint64_t most = 18446744073709551615u;
  EXPECT_EQ(Lean(-1) == Lean(most), nlohmann::json(-1) == nlohmann::json(most));
  EXPECT_EQ(lean["runs"].get<int>(), 4);
  EXPECT_EQ(lean.value("none", 9), 9);
  std::vector<std::string> keys;
  for (const auto& [key, item] : ordered["innings"].items()) keys.push_back(key + item.dump());
  EXPECT_EQ(keys, (std::vector<std::string>{"b"
                                            "true",
                                            "a"
                                            "[1,2]"}));
}

// Reading a value as what it is not throws what nlohmann throws, with its message.
TEST(LeanJson, RefusesAWrongReadAsNlohmannDoes) {
  const auto what = [](const auto& read) -> std::string {
    try {
      read();
    } catch (const lean_json::type_error& e) {
      return std::string("type ") + e.what();
    } catch (const nlohmann::json::type_error& e) {
      return std::string("type ") + e.what();
    } catch (const lean_json::out_of_range& e) {
      return std::string("range ") + e.what();
    } catch (const nlohmann::json::out_of_range& e) {
      return std::string("range ") + e.what();
    }
    return "read";
  };
  const char* text = R"({"kind": 0, "list": [1], "name": "x"})";
  const Lean lean = Lean::parse(text);
  const nlohmann::json real = nlohmann::json::parse(text);
  EXPECT_EQ(what([&] { return lean["kind"].get<std::string>(); }),
            what([&] { return real["kind"].get<std::string>(); }));
  EXPECT_EQ(what([&] { return lean["name"].get<int>(); }),
            what([&] { return real["name"].get<int>(); }));
  EXPECT_EQ(what([&] { return lean["list"].get_ref<const std::string&>(); }),
            what([&] { return real["list"].get_ref<const std::string&>(); }));
  EXPECT_EQ(what([&] { return lean.at("missing"); }), what([&] { return real.at("missing"); }));
  EXPECT_EQ(what([&] { return lean["list"].at(3); }), what([&] { return real["list"].at(3); }));
  EXPECT_EQ(what([&] { return Lean(5).push_back(1); }),
            what([&] { return nlohmann::json(5).push_back(1); }));
  EXPECT_EQ(what([&] { return Lean("\xff").dump(); }),
            what([&] { return nlohmann::json("\xff").dump(); }));
}

// A crafted text nested a million deep is read and let go of without running out of stack.
TEST(LeanJson, ReadsAndFreesDeepNestingWithoutRecursion) {
  const std::size_t depth = 1000000;
  const Lean deep = Lean::parse(std::string(depth, '[') + std::string(depth, ']'));
  EXPECT_EQ(deep.size(), 1u);
  EXPECT_TRUE(Lean::parse(std::string(depth, '['), nullptr, false).is_discarded());
}

}  // namespace
