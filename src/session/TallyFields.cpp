/*
 * Looks up fields of a parsed JSON object by name and turns an absent, mistyped or out-of-range
 * one into a TallyError that gives its full path. The typed readers fetch through operator[],
 * which throws when the field is absent, so they go on to check only type and range. Object wraps
 * a nested field in a reader with a longer path. The JSON is held by reference and must outlive
 * the readers made from it.
 */
#include "session/TallyFields.h"

#include "platform/ShownWord.h"
#include "session/Seed.h"

namespace session {

using Json = nlohmann::json;

TallyFields::TallyFields(const Json& object, std::string path)
    : object_(object), path_(std::move(path)) {
  // Checked once here, so that the find in operator[] runs on an object.
  if (!object_.is_object()) throw TallyError("\"" + path_ + "\" is not an object");
}

// An empty path adds no leading dot: "seed" stays "seed", while "totals" under "tally" becomes
// "tally.totals".
std::string TallyFields::PathOf(std::string_view name) const {
  return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void TallyFields::Refuse(std::string_view name, std::string_view what) const {
  throw TallyError("its \"" + PathOf(name) + "\" " + std::string(what));
}

const Json& TallyFields::operator[](std::string_view name) const {
  const auto found = object_.find(name);
  if (found == object_.end()) throw TallyError("it has no \"" + PathOf(name) + "\"");
  return *found;
}

TallyFields TallyFields::Object(std::string_view name) const {
  return TallyFields((*this)[name], PathOf(name));
}

std::uint64_t TallyFields::Count(std::string_view name, std::uint64_t most) const {
  const Json& value = (*this)[name];
  // The parser stores 5 as unsigned, -1 as signed and 5.0 as a float, so the type test refuses the
  // last two before get could convert them.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > most) {
    Refuse(name, "is not a whole number from 0 to " + std::to_string(most));
  }
  return value.get<std::uint64_t>();
}

std::vector<std::uint64_t> TallyFields::Counts(std::string_view name, std::size_t length,
                                               std::uint64_t most) const {
  std::vector<std::uint64_t> counts = CountList((*this)[name], PathOf(name), length, most);
  // CountList has already refused a longer list, so this fails only for one that is too short.
  if (counts.size() != length) Refuse(name, "is not " + std::to_string(length) + " numbers");
  return counts;
}

std::vector<std::uint64_t> TallyFields::CountList(const Json& list, const std::string& path,
                                                  std::size_t longest, std::uint64_t most) {
  // The length is checked before the reserve below, which bounds the memory a list can claim.
  if (!list.is_array() || list.size() > longest) {
    throw TallyError("its \"" + path + "\" is not a list of at most " + std::to_string(longest) +
                     " numbers");
  }
  std::vector<std::uint64_t> counts;
  counts.reserve(list.size());
  for (const Json& value : list) {
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > most) {
      throw TallyError("its \"" + path + "\" holds what is not a whole number from 0 to " +
                       std::to_string(most));
    }
    counts.push_back(value.get<std::uint64_t>());
  }
  return counts;
}

std::string TallyFields::Text(std::string_view name, std::size_t longest) const {
  const Json& value = (*this)[name];
  // Refuse throws, so get_ref is reached only with a string; on another type it would throw the
  // library's own error and not a TallyError.
  if (!value.is_string()) Refuse(name, "is not a text");
  const std::string& text = value.get_ref<const std::string&>();
  if (text.empty() || text.size() > longest || platform::ShownWord(text) != text) {
    Refuse(name, "is not a printable text of 1 to " + std::to_string(longest) + " bytes");
  }
  return text;
}

std::uint64_t TallyFields::Seed(std::string_view name) const {
  const Json& value = (*this)[name];
  const std::optional<std::uint64_t> seed =
      value.is_string() ? ParseSeed(value.get_ref<const std::string&>()) : std::nullopt;
  // A seed held as a JSON number ends here too, like a text ParseSeed cannot read.
  if (!seed) Refuse(name, "is not a seed");
  return *seed;
}

}  // namespace session
