#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace session {

// A tally file refused for what it holds, in one line.
struct TallyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The fields of an object of a tally file, each checked for its type and range; what is
// wrong is thrown as a TallyError naming the field by its path ("tally.totals").
class TallyFields {
 public:
  TallyFields(const nlohmann::json& object, std::string path);
  // The object is read where it is: never a copy that dies before its fields are read.
  TallyFields(nlohmann::json&& object, std::string path) = delete;

  const nlohmann::json& operator[](std::string_view name) const;
  TallyFields Object(std::string_view name) const;
  // A whole number from 0 to `most`.
  std::uint64_t Count(std::string_view name, std::uint64_t most) const;
  // A list of exactly `length` whole numbers, each from 0 to `most`.
  std::vector<std::uint64_t> Counts(std::string_view name, std::size_t length,
                                    std::uint64_t most) const;
  // A list of whole numbers from 0 to `most`, at most `longest` of them.
  static std::vector<std::uint64_t> CountList(const nlohmann::json& list, const std::string& path,
                                              std::size_t longest, std::uint64_t most);
  // A printable text of 1 to `longest` bytes.
  std::string Text(std::string_view name, std::size_t longest) const;
  // A seed written as a decimal text.
  std::uint64_t Seed(std::string_view name) const;

  std::string PathOf(std::string_view name) const;
  [[noreturn]] void Refuse(std::string_view name, std::string_view what) const;

 private:
  const nlohmann::json& object_;
  std::string path_;
};

}  // namespace session
