#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace session {

// What a saved file holds that is not what it must be: one line naming the part and why.
struct SaveRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value of a saved file (a season's save, a match's journal in it), read only as what it must
// be. Every read names the part it reads and refuses anything else with a SaveRefusal: a number
// of the wrong JSON type (1.5, 1e300, true, "7") or out of range, a string too long, a list too
// long or a missing member. No value of a file reaches the game unchecked.
//
// A new field is one more read of its owner: `save["derivation"].Word(...)`, or
// `save.Has("derivation")` first for one an older file may lack.
class SavedValue {
 public:
  // `name` is what the refusals call it: "it" for a whole file, "match 2", "entry 5 of ...".
  SavedValue(const nlohmann::json& json, std::string name);

  const std::string& name() const { return name_; }
  const nlohmann::json& json() const { return *json_; }

  // The same value called `name` in the refusals.
  SavedValue Named(std::string name) const;

  // Whether this is an object with the member `key`.
  bool Has(std::string_view key) const;
  // The member `key` of this object; refused when this is no object or has no such member.
  SavedValue operator[](std::string_view key) const;
  // The items of this list, each called `itemName`, its place from 1 and this list's name
  // ("entry 3 of a match's journal"); refused when this is no list or holds more than `most`.
  std::vector<SavedValue> Items(std::size_t most, std::string_view itemName) const;

  // A whole number from `low` to `high`.
  long long Whole(long long low, long long high) const;
  // A string of at most `longest` bytes.
  std::string Text(std::size_t longest) const;
  bool Flag() const;
  bool IsNull() const { return json_->is_null(); }
  // Which of `words` this string is, by its place in the list.
  std::size_t Word(std::span<const std::string_view> words) const;

  // Refuses this value: "<name> <why>".
  [[noreturn]] void Refuse(std::string_view why) const;

 private:
  const nlohmann::json* json_;
  std::string name_;
};

}  // namespace session
