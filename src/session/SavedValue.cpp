/*
 * Wraps one JSON value together with the name that error messages use for it, and checks type and
 * limits before converting it. operator[] and Items step down to wrappers whose names are built
 * from the parent's, and a failed read ends in Refuse, which throws. The wrappers point into the
 * JSON document without owning it, so the document must outlive them.
 */
#include "session/SavedValue.h"

#include <cstdint>
#include <utility>

namespace session {

SavedValue::SavedValue(const nlohmann::json& json, std::string name)
    : json_(&json), name_(std::move(name)) {}

bool SavedValue::Has(std::string_view key) const {
  return json_->is_object() && json_->find(key) != json_->end();
}

SavedValue SavedValue::Named(std::string name) const { return {*json_, std::move(name)}; }

SavedValue SavedValue::operator[](std::string_view key) const {
  const std::string quoted = "\"" + std::string(key) + "\"";
  if (!json_->is_object()) Refuse("is not an object");
  const auto found = json_->find(key);
  if (found == json_->end()) Refuse("has no " + quoted);
  // Names chain with depth: from "it", member "a" is called its "a", and the member "b" of that is
  // called the "b" of its "a".
  return {*found, name_ == "it" ? "its " + quoted : "the " + quoted + " of " + name_};
}

std::vector<SavedValue> SavedValue::Items(std::size_t most, std::string_view itemName) const {
  if (!json_->is_array()) Refuse("is not a list");
  // The size is checked before the reserve, so an oversized list costs no memory for items.
  if (json_->size() > most) Refuse("holds more than " + std::to_string(most) + " items");
  std::vector<SavedValue> items;
  items.reserve(json_->size());
  for (std::size_t i = 0; i < json_->size(); ++i) {
    items.emplace_back((*json_)[i],
                       std::string(itemName) + " " + std::to_string(i + 1) + " of " + name_);
  }
  return items;
}

long long SavedValue::Whole(long long low, long long high) const {
  // Only JSON's whole numbers, each compared in its own type: a float (1.5, 1e300), a flag or
  // a number beyond the range never becomes some other number on the way.
  if (json_->is_number_unsigned()) {
    const auto value = json_->get<std::uint64_t>();
    // high >= 0 comes first because a negative high would turn into a huge unsigned number: with
    // low -5 and high -1, the value 3 would pass. Once value <= high holds, the cast to long long
    // cannot overflow.
    if (high >= 0 && value <= static_cast<std::uint64_t>(high) &&
        static_cast<long long>(value) >= low) {
      return static_cast<long long>(value);
    }
  } else if (json_->is_number_integer()) {
    const auto value = json_->get<std::int64_t>();
    if (value >= low && value <= high) return value;
  }
  Refuse("is not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
}

std::string SavedValue::Text(std::size_t longest) const {
  if (!json_->is_string()) Refuse("is not text");
  const std::string& text = json_->get_ref<const std::string&>();
  if (text.size() > longest) Refuse("is longer than " + std::to_string(longest) + " characters");
  return text;
}

bool SavedValue::Flag() const {
  if (!json_->is_boolean()) Refuse("is neither true nor false");
  return json_->get<bool>();
}

std::size_t SavedValue::Word(std::span<const std::string_view> words) const {
  // A value that is not a string falls through to the same refusal as an unlisted word.
  if (json_->is_string()) {
    const std::string& text = json_->get_ref<const std::string&>();
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i] == text) return i;
    }
  }
  std::string listed;
  for (std::string_view word : words) {
    listed += (listed.empty() ? "\"" : ", \"") + std::string(word) + "\"";
  }
  Refuse("is none of " + listed);
}

void SavedValue::Refuse(std::string_view why) const {
  throw SaveRefusal(name_ + " " + std::string(why));
}

}  // namespace session
