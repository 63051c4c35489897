/*
 * Holds a JSON value as a kind tag plus a union, with strings, arrays and objects on the heap and
 * owned by one value alone. Braced lists arrive as `element`s and are moved in; parse() hands text
 * to Reader, which fills containers slot by slot; dump() walks the tree back into text and is
 * where strings are checked as UTF-8. Key lookups go through Place(), which in the Sorted form
 * relies on members staying in key order. Items and members sit in vectors, so adding to a
 * container can leave earlier references into it dangling. Uses that do not fit a value's kind end
 * in exceptions that carry nlohmann's ids.
 */
#pragma once

// The browser module's JSON: the part of nlohmann::json's interface the game uses, with the
// same values, the same text out (numbers by nlohmann's own shortest-digits writer, the same
// escapes and indents) and the same strict reading in, written for a small module: one value
// type for both key orders, no SAX layer, no callbacks, no binary formats, no printf. The page's
// build puts it in nlohmann::json's place (json/nlohmann/json.hpp); every other build keeps
// nlohmann's.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/detail/conversions/to_chars.hpp>
#include <nlohmann/detail/macro_unscope.hpp>

namespace lean_json {

// Says which union member of a value is in use. Integer is signed and Unsigned is not: code that
// stores an int makes the first, while Reader makes the second for any whole number without a
// minus sign that fits. Discarded marks the result of a refused parse() that was told not to
// throw.
enum class Kind : std::uint8_t {
  Null,
  Object,
  Array,
  String,
  Boolean,
  Integer,
  Unsigned,
  Float,
  Discarded
};

// The errors nlohmann::json throws, with its ids and the start of its messages
// ("[json.exception.type_error.302] type must be string, but is number").
class exception : public std::exception {
 public:
  const char* what() const noexcept override { return message_.what(); }
  const int id;

 protected:
  exception(const char* kind, int id_, const std::string& what)
      : id(id_),
        message_("[json.exception." + std::string(kind) + "." + std::to_string(id_) + "] " + what) {
  }

 private:
  // A runtime_error rather than a std::string, because copying one does not throw, as an exception
  // that may be copied while in flight needs.
  std::runtime_error message_;
};

// Reader's refusal of a text. `byte` is the zero-based offset where reading stopped, the same
// number the message shows.
class parse_error : public exception {
 public:
  parse_error(int id_, std::size_t at, const std::string& what)
      : exception("parse_error", id_, "parse error at byte " + std::to_string(at) + ": " + what),
        byte(at) {}
  const std::size_t byte;
};

// Thrown when a value is used as a kind it is not, and with id 316 when a string or key that is
// not UTF-8 is written out.
class type_error : public exception {
 public:
  type_error(int id_, const std::string& what) : exception("type_error", id_, what) {}
};

// Thrown by at(): 401 for an index past the end of an array, 403 for a key an object does not
// have.
class out_of_range : public exception {
 public:
  out_of_range(int id_, const std::string& what) : exception("out_of_range", id_, what) {}
};

// Thrown by an iterator's key() when what it walks is not an object.
class invalid_iterator : public exception {
 public:
  invalid_iterator(int id_, const std::string& what) : exception("invalid_iterator", id_, what) {}
};

class other_error : public exception {
 public:
  other_error(int id_, const std::string& what) : exception("other_error", id_, what) {}
};

// Whether `text` is well-formed UTF-8 (RFC 3629); `bad` is the place of the first byte that is
// not, or text.size() when the text ends inside a character.
inline bool ValidUtf8(std::string_view text, std::size_t& bad) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    // The lead byte fixes how many bytes follow and, for a few leads, a narrower range for the
    // first of them. 0xC0 and 0xC1 match no branch, since they could only start an overlong form
    // of an ASCII character.
    int follow = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
      follow = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      follow = 2;
      // After 0xE0 a second byte below 0xA0 would be an overlong form of a two-byte character;
      // after 0xED one above 0x9F would encode a surrogate (U+D800 to U+DFFF).
      if (byte == 0xE0) low = 0xA0;
      if (byte == 0xED) high = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      follow = 3;
      // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
      // pass U+10FFFF, the last code point.
      if (byte == 0xF0) low = 0x90;
      if (byte == 0xF4) high = 0x8F;
    } else {
      bad = i;
      return false;
    }
    for (int k = 1; k <= follow; ++k) {
      // Checked one byte at a time, so a wrong byte is reported ahead of a missing one: E2 28
      // gives bad = 1, while E2 82 alone gives bad = 2, the size.
      if (i + static_cast<std::size_t>(k) >= text.size()) {
        bad = text.size();
        return false;
      }
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if (next < low || next > high) {
        bad = i + static_cast<std::size_t>(k);
        return false;
      }
      // The narrowed range holds for the second byte only; the later ones may be anything from
      // 0x80 to 0xBF.
      low = 0x80;
      high = 0xBF;
    }
    i += static_cast<std::size_t>(follow) + 1;
  }
  return true;
}

// `text` as a JSON string, quotes included, appended to `out`; refused (type_error 316) when it is
// not UTF-8.
inline void AppendQuoted(std::string& out, std::string_view text) {
  std::size_t bad = 0;
  // The whole text is checked before the first byte is appended, so a refusal leaves `out` as it
  // was.
  if (!ValidUtf8(text, bad)) {
    if (bad >= text.size()) throw type_error(316, "incomplete UTF-8 string");
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(text[bad]);
    throw type_error(316, "invalid UTF-8 byte at index " + std::to_string(bad) + ": 0x" +
                              kHex[byte >> 4] + kHex[byte & 15]);
  }
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (static_cast<unsigned char>(c) <= 0x1F) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[static_cast<unsigned char>(c) >> 4];
          out += kHex[c & 15];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Writes a 64-bit integer in decimal. The longest values, -9223372036854775808 and
// 18446744073709551615, take 20 characters, so the buffer cannot run out; to_chars adds no
// terminator, hence the append by range.
template <typename Number>
void AppendWhole(std::string& out, Number value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// A double as nlohmann writes it: the shortest digits that read back the same ("0.1", "1.0",
// "1e+300"), and null for what JSON cannot hold.
inline void AppendFloat(std::string& out, double value) {
  // NaN and the infinities become null, so such a value does not come back as a number when the
  // text is read again.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  std::array<char, 64> digits{};
  const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

template <bool Sorted>
class basic_json;
template <bool Sorted>
struct element;
template <typename Json, bool Const>
class json_item;

// Tells a JSON value of either key order from other types, so that the list constructor does not
// take one for a list and get() can convert between the two orders.
template <typename T>
struct IsJson : std::false_type {};
template <bool S>
struct IsJson<basic_json<S>> : std::true_type {};

// A JSON value. Objects keep their members in key order (Sorted, as nlohmann::json) or in the
// order they were added (as nlohmann::ordered_json); a key added again replaces its value.
// Making a value throws nothing (memory running out ends the module, as it would any way it
// came), so the code that builds the page's views needs no clean-up paths.
template <bool Sorted>
class basic_json {
 public:
  using value_type = basic_json;
  using reference = basic_json&;
  using const_reference = const basic_json&;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using string_t = std::string;
  using array_t = std::vector<basic_json>;
  using member_t = std::pair<std::string, basic_json>;
  using object_t = std::vector<member_t>;
  using number_integer_t = std::int64_t;
  using number_unsigned_t = std::uint64_t;
  using number_float_t = double;
  using exception = lean_json::exception;
  using parse_error = lean_json::parse_error;
  using type_error = lean_json::type_error;
  using out_of_range = lean_json::out_of_range;
  using invalid_iterator = lean_json::invalid_iterator;
  using other_error = lean_json::other_error;

  // Walks an array's items or an object's members (giving their values, with key() for the
  // key); a value that is neither is walked as one item, null as none.
  template <bool Const>
  class basic_iterator {
   public:
    using owner_t = std::conditional_t<Const, const basic_json, basic_json>;
    using iterator_category = std::forward_iterator_tag;
    using value_type = basic_json;
    using difference_type = std::ptrdiff_t;
    using pointer = owner_t*;
    using reference = owner_t&;

    // The position is an index, not a pointer, so an iterator stays usable when the array or
    // object grows and its storage moves. end() is fixed at the size it was made with, and the
    // owner itself must stay where it is.
    basic_iterator() = default;
    basic_iterator(owner_t* owner, std::size_t at) : owner_(owner), at_(at) {}
    // A non-const iterator is also a const one.
    operator basic_iterator<true>() const { return {owner_, at_}; }

    // For a value that is not a container, every position gives the value itself; the size() of 1
    // is what stops the walk after one step.
    reference operator*() const {
      switch (owner_->kind_) {
        case Kind::Array:
          return (*owner_->array_)[at_];
        case Kind::Object:
          return (*owner_->object_)[at_].second;
        default:
          return *owner_;
      }
    }
    pointer operator->() const { return &**this; }
    basic_iterator& operator++() {
      ++at_;
      return *this;
    }
    basic_iterator operator++(int) {
      basic_iterator before = *this;
      ++at_;
      return before;
    }
    // Only positions are compared, so both iterators must come from the same value.
    bool operator==(const basic_iterator& other) const { return at_ == other.at_; }
    bool operator!=(const basic_iterator& other) const { return at_ != other.at_; }

    // The member's key: for an object only.
    const std::string& key() const {
      if (owner_->kind_ != Kind::Object) {
        throw invalid_iterator(207, "cannot use key() for non-object iterators");
      }
      return (*owner_->object_)[at_].first;
    }
    reference value() const { return **this; }

   private:
    owner_t* owner_ = nullptr;
    std::size_t at_ = 0;
  };
  using iterator = basic_iterator<false>;
  using const_iterator = basic_iterator<true>;

  // Steps like basic_iterator but gives a json_item, which has both key and value, instead of the
  // value alone. The item is made on the spot and returned by value.
  template <bool Const>
  class item_iterator {
   public:
    explicit item_iterator(basic_iterator<Const> at) : at_(at) {}
    json_item<basic_json, Const> operator*() const { return json_item<basic_json, Const>(at_); }
    item_iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator!=(const item_iterator& other) const { return at_ != other.at_; }
    bool operator==(const item_iterator& other) const { return at_ == other.at_; }

   private:
    basic_iterator<Const> at_;
  };
  // What items() returns, for use in a range-for. It points into the value it came from, which
  // must outlive the loop.
  template <bool Const>
  struct item_range {
    basic_iterator<Const> first, last;
    item_iterator<Const> begin() const { return item_iterator<Const>(first); }
    item_iterator<Const> end() const { return item_iterator<Const>(last); }
  };

  basic_json() noexcept {}
  basic_json(std::nullptr_t) noexcept {}
  // T must be exactly bool, so that pointers and numbers cannot convert their way into a boolean.
  template <typename T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
  basic_json(T value) noexcept : kind_(Kind::Boolean), boolean_(value) {}
  template <typename T,
            std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  basic_json(T value) noexcept {
    // The signedness of the type, not of the number, picks the kind: 4 is stored as Integer and 4u
    // as Unsigned, and operator== treats the two as equal. A char counts as a whole number as
    // well, so 'a' is stored as 97.
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Integer;
      integer_ = value;
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = value;
    }
  }
  // An enum is kept as its underlying number: one based on std::uint8_t is stored as Unsigned, and
  // get() turns it back.
  template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  basic_json(T value) noexcept : basic_json(static_cast<std::underlying_type_t<T>>(value)) {}
  template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  basic_json(T value) noexcept : kind_(Kind::Float), float_(static_cast<double>(value)) {}
  // The text must not be null. Bytes are taken as they are; ones that are not UTF-8 come to light
  // only when the value is dumped.
  basic_json(const char* text) noexcept : kind_(Kind::String), string_(new std::string(text)) {}
  basic_json(std::string_view text) noexcept
      : kind_(Kind::String), string_(new std::string(text)) {}
  basic_json(const std::string& text) noexcept
      : kind_(Kind::String), string_(new std::string(text)) {}
  basic_json(std::string&& text) noexcept
      : kind_(Kind::String), string_(new std::string(std::move(text))) {}
  // A list of anything a value can be made of (std::vector<int>, std::array<std::string, 2>).
  template <
      typename List,
      std::enable_if_t<!IsJson<List>::value && !std::is_convertible_v<List, std::string_view> &&
                           !std::is_arithmetic_v<List>,
                       int> = 0,
      typename = decltype(basic_json(*std::begin(std::declval<const List&>())))>
  basic_json(const List& list) noexcept : kind_(Kind::Array), array_(new array_t()) {
    // Each item goes through the constructor that fits its type, so a list of lists becomes nested
    // arrays.
    for (const auto& item : list) array_->emplace_back(item);
  }
  // Read as nlohmann reads a braced list: an object when every item is a pair whose first is
  // a string ({{"runs", 4}, {"balls", 2}}), else an array. The items are moved, not copied.
  basic_json(std::initializer_list<element<Sorted>> items) noexcept;
  // The same value with the other key order.
  template <bool Other, std::enable_if_t<Other != Sorted, int> = 0>
  basic_json(const basic_json<Other>& other) noexcept {
    switch (other.kind_) {
      case Kind::Object:
        kind_ = Kind::Object;
        object_ = new object_t();
        // Adding through operator[] puts each key where the new order wants it: members b, a come
        // out as a, b when this side is Sorted. The other way they stay in the sorted order, as
        // the order of adding was not kept.
        for (const auto& member : *other.object_) (*this)[member.first] = basic_json(member.second);
        break;
      case Kind::Array:
        kind_ = Kind::Array;
        array_ = new array_t();
        array_->reserve(other.array_->size());
        for (const auto& item : *other.array_) array_->emplace_back(item);
        break;
      case Kind::String:
        kind_ = Kind::String;
        string_ = new std::string(*other.string_);
        break;
      // The remaining kinds hold no heap memory, so carrying over the 64-bit slot carries the
      // value whatever its kind.
      default:
        kind_ = other.kind_;
        unsigned_ = other.unsigned_;
    }
  }

  // Copies deeply: the vectors copy their items through this same constructor, so no two values
  // share a string or container. The destructor relies on that, since it deletes without counting
  // owners.
  basic_json(const basic_json& other) noexcept : kind_(other.kind_) {
    switch (kind_) {
      case Kind::Object:
        object_ = new object_t(*other.object_);
        break;
      case Kind::Array:
        array_ = new array_t(*other.array_);
        break;
      case Kind::String:
        string_ = new std::string(*other.string_);
        break;
      default:
        unsigned_ = other.unsigned_;
    }
  }
  // Takes over the union's 64 bits, pointers included, and leaves `other` null so its destructor
  // frees nothing. Being noexcept lets std::vector move its items rather than copy them when it
  // grows.
  basic_json(basic_json&& other) noexcept : kind_(other.kind_), unsigned_(other.unsigned_) {
    other.kind_ = Kind::Null;
    other.unsigned_ = 0;
  }
  // The argument is by value, so the new content is complete before the old is touched, and the
  // old is freed when `other` goes out of scope. This is what makes v = v["child"] work, although
  // the child lives inside the value being replaced.
  basic_json& operator=(basic_json other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(unsigned_, other.unsigned_);
    return *this;
  }
  ~basic_json() { Release(); }

  // Makes an array even from a list the braced constructor would turn into an object: array({{"a",
  // 1}, {"b", 2}}) stays two arrays of two. With no items it gives an empty array rather than
  // null.
  static basic_json array(std::initializer_list<element<Sorted>> items = {}) noexcept {
    basic_json out;
    out.kind_ = Kind::Array;
    out.array_ = new array_t();
    out.array_->reserve(items.size());
    // The items of an initializer_list are const; `value` is mutable in element so that it can
    // still be moved out here.
    for (const element<Sorted>& item : items) out.array_->push_back(std::move(item.value));
    return out;
  }
  static basic_json object() noexcept {
    basic_json out;
    out.kind_ = Kind::Object;
    out.object_ = new object_t();
    return out;
  }

  bool is_null() const noexcept { return kind_ == Kind::Null; }
  bool is_boolean() const noexcept { return kind_ == Kind::Boolean; }
  bool is_number() const noexcept {
    return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float;
  }
  bool is_number_integer() const noexcept {
    return kind_ == Kind::Integer || kind_ == Kind::Unsigned;
  }
  bool is_number_unsigned() const noexcept { return kind_ == Kind::Unsigned; }
  bool is_number_float() const noexcept { return kind_ == Kind::Float; }
  bool is_string() const noexcept { return kind_ == Kind::String; }
  bool is_array() const noexcept { return kind_ == Kind::Array; }
  bool is_object() const noexcept { return kind_ == Kind::Object; }
  bool is_primitive() const noexcept { return !is_structured(); }
  bool is_structured() const noexcept { return kind_ == Kind::Array || kind_ == Kind::Object; }
  bool is_discarded() const noexcept { return kind_ == Kind::Discarded; }

  const char* type_name() const noexcept {
    switch (kind_) {
      case Kind::Null:
        return "null";
      case Kind::Object:
        return "object";
      case Kind::Array:
        return "array";
      case Kind::String:
        return "string";
      case Kind::Boolean:
        return "boolean";
      case Kind::Discarded:
        return "discarded";
      // The three number kinds share one name, since error messages speak of JSON's types and not
      // of how a number is stored.
      default:
        return "number";
    }
  }

  // Counts items or members, not characters: null has 0 and a string has 1, however long. So
  // empty() is false for the string "", and also for a value cleared to it.
  std::size_t size() const noexcept {
    switch (kind_) {
      case Kind::Null:
        return 0;
      case Kind::Array:
        return array_->size();
      case Kind::Object:
        return object_->size();
      default:
        return 1;
    }
  }
  bool empty() const noexcept { return size() == 0; }
  // Empties the value but keeps its kind, so an array stays an array.
  void clear() noexcept {
    switch (kind_) {
      case Kind::Array:
        array_->clear();
        break;
      case Kind::Object:
        object_->clear();
        break;
      case Kind::String:
        string_->clear();
        break;
      case Kind::Boolean:
        boolean_ = false;
        break;
      // Zeroing all 64 bits gives 0 for both integer kinds and 0.0 for a double.
      default:
        unsigned_ = 0;
    }
  }

  // The member `key`, added as null when missing; null becomes an empty object first.
  basic_json& operator[](std::string_view key) {
    if (kind_ == Kind::Null) *this = object();
    if (kind_ != Kind::Object) Refuse(305, "cannot use operator[] with a string argument with ");
    // In a Sorted object `at` is the slot that keeps the keys in order; in the other form it is
    // the end.
    auto [at, found] = Place(key);
    // Inserting may move every member, so a reference from an earlier operator[] on this object
    // must not be used after a new key is added.
    if (!found) at = object_->emplace(at, std::string(key), basic_json());
    return at->second;
  }
  // These two overloads forward to the string_view one. A literal such as "runs" matches the
  // pointer template below without a conversion, so it is not weighed against the numeric overload
  // or the value's implicit conversion to a number.
  basic_json& operator[](const std::string& key) { return (*this)[std::string_view(key)]; }
  template <typename T>
  basic_json& operator[](T* key) {
    return (*this)[std::string_view(key)];
  }
  // The member `key`, which must be there.
  const basic_json& operator[](std::string_view key) const {
    if (kind_ != Kind::Object) Refuse(305, "cannot use operator[] with a string argument with ");
    const auto [at, found] = Place(key);
    // A missing key gives the shared null, since a const object cannot have one added; callers
    // that need to tell absence from a stored null use contains() or at().
    return found ? at->second : Null();
  }
  const basic_json& operator[](const std::string& key) const {
    return (*this)[std::string_view(key)];
  }
  template <typename T>
  const basic_json& operator[](T* key) const {
    return (*this)[std::string_view(key)];
  }
  // The item at `index`, the array grown with nulls to hold it; null becomes an array first.
  basic_json& operator[](std::size_t index) {
    if (kind_ == Kind::Null) *this = array();
    if (kind_ != Kind::Array) Refuse(305, "cannot use operator[] with a numeric argument with ");
    // Writing past the end fills the gap: index 3 on a null value makes an array of four nulls and
    // returns the last. Growing may move the items, so earlier references into the array go stale.
    if (index >= array_->size()) array_->resize(index + 1);
    return (*array_)[index];
  }
  const basic_json& operator[](std::size_t index) const {
    if (kind_ != Kind::Array) Refuse(305, "cannot use operator[] with a numeric argument with ");
    // There is no range check here, unlike at(): the index must be below size().
    return (*array_)[index];
  }

  basic_json& at(std::string_view key) {
    // The lookup is written once, in the const overload. Casting the const away again is allowed
    // because this object was not const to begin with.
    return const_cast<basic_json&>(std::as_const(*this).at(key));
  }
  const basic_json& at(std::string_view key) const {
    if (kind_ != Kind::Object) Refuse(304, "cannot use at() with ");
    const auto [at, found] = Place(key);
    if (!found) throw out_of_range(403, "key '" + std::string(key) + "' not found");
    return at->second;
  }
  basic_json& at(std::size_t index) {
    return const_cast<basic_json&>(std::as_const(*this).at(index));
  }
  const basic_json& at(std::size_t index) const {
    if (kind_ != Kind::Array) Refuse(304, "cannot use at() with ");
    if (index >= array_->size()) {
      throw out_of_range(401, "array index " + std::to_string(index) + " is out of range");
    }
    return (*array_)[index];
  }

  // Asking a value that is not an object is no error here and answers false; the kind is tested
  // first because Place() needs an object.
  bool contains(std::string_view key) const { return kind_ == Kind::Object && Place(key).second; }
  std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
  iterator find(std::string_view key) {
    if (kind_ != Kind::Object) return end();
    const auto [at, found] = Place(key);
    // Place() answers with a vector iterator, and the distance from the start turns it into the
    // index this iterator type keeps.
    return found ? iterator(this, static_cast<std::size_t>(at - object_->begin())) : end();
  }
  const_iterator find(std::string_view key) const {
    // The non-const find() changes nothing, so it can do the work; its result converts to a
    // const_iterator.
    return const_cast<basic_json&>(*this).find(key);
  }
  std::size_t erase(std::string_view key) {
    if (kind_ != Kind::Object) Refuse(307, "cannot use erase() with ");
    const auto [at, found] = Place(key);
    if (!found) return 0;
    // Later members move down one place and keep their order, so references to them go stale. A
    // key that is not there is no error and counts 0.
    object_->erase(at);
    return 1;
  }
  // The member `key` read as T, or `fallback` when there is none.
  template <typename T>
  T value(std::string_view key, const T& fallback) const {
    if (kind_ != Kind::Object) Refuse(306, "cannot use value() with ");
    const auto [at, found] = Place(key);
    // The fallback stands in for a missing key only. A member that is there but of another kind,
    // null included, is refused by get().
    return found ? at->second.template get<T>() : fallback;
  }
  // Lets a literal be the fallback: without it T would be deduced as a char array. The result is a
  // std::string of its own, and `fallback` must not be null.
  std::string value(std::string_view key, const char* fallback) const {
    return value<std::string>(key, fallback);
  }

  // Taking the item by value means it is built before the array can grow, so an item of the same
  // array can be pushed: a.push_back(a[0]).
  void push_back(basic_json item) {
    if (kind_ == Kind::Null) *this = array();
    if (kind_ != Kind::Array) Refuse(308, "cannot use push_back() with ");
    array_->push_back(std::move(item));
  }
  template <typename... Args>
  basic_json& emplace_back(Args&&... args) {
    push_back(basic_json(std::forward<Args>(args)...));
    return array_->back();
  }
  // Goes through an iterator, so an object gives its last member's value and a plain value gives
  // itself. An array or object must not be empty.
  basic_json& back() { return *iterator(this, size() - 1); }
  const basic_json& back() const { return *const_iterator(this, size() - 1); }
  basic_json& front() { return *begin(); }
  const basic_json& front() const { return *begin(); }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  item_range<false> items() { return {begin(), end()}; }
  item_range<true> items() const { return {begin(), end()}; }

  // The value as T: a number (a boolean too) as any arithmetic type, a boolean, a string, a list
  // of T, or the value itself.
  template <typename T>
  T get() const {
    using U = std::remove_cv_t<std::remove_reference_t<T>>;
    // Gives a deep copy, through the converting constructor when U has the other key order.
    if constexpr (IsJson<U>::value) {
      return U(*this);
    } else if constexpr (std::is_same_v<U, bool>) {
      // Strict in this direction only: the number 1 is refused as a bool, while true can be read
      // as the int 1 below.
      if (kind_ != Kind::Boolean) Refuse(302, "type must be boolean, but is ");
      return boolean_;
    } else if constexpr (std::is_arithmetic_v<U>) {
      // Converts with a plain cast and no range check, so the caller picks a type wide enough: a
      // stored 300 read as std::uint8_t gives 44.
      switch (kind_) {
        case Kind::Integer:
          return static_cast<U>(integer_);
        case Kind::Unsigned:
          return static_cast<U>(unsigned_);
        case Kind::Float:
          return static_cast<U>(float_);
        case Kind::Boolean:
          return static_cast<U>(boolean_);
        default:
          Refuse(302, "type must be number, but is ");
      }
    } else if constexpr (std::is_enum_v<U>) {
      return static_cast<U>(get<std::underlying_type_t<U>>());
    } else if constexpr (std::is_same_v<U, std::string>) {
      if (kind_ != Kind::String) Refuse(302, "type must be string, but is ");
      return *string_;
    } else {
      // Whatever else is asked for must be a container with value_type and push_back, such as
      // std::vector<int>. One item that does not fit refuses the whole list.
      if (kind_ != Kind::Array) Refuse(302, "type must be array, but is ");
      U out;
      for (const basic_json& item : *array_) {
        out.push_back(item.template get<typename U::value_type>());
      }
      return out;
    }
  }
  template <typename T>
  void get_to(T& out) const {
    out = get<T>();
  }
  // The string held, by reference.
  template <typename Ref>
  Ref get_ref() const {
    // A reference can only be given to something held as such, and the string is the one kind
    // offered here. It stays good while the value lives and is not assigned to, and it saves the
    // copy get() makes.
    static_assert(std::is_same_v<Ref, const std::string&>, "only strings are held by reference");
    if (kind_ != Kind::String)
      Refuse(303, "incompatible ReferenceType for get_ref, actual type is ");
    return *string_;
  }
  // Lets a value be assigned straight to a number, enum or string. Being get() underneath, it
  // throws type_error on a kind that does not fit; lists have to be asked for with get().
  template <typename T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                             std::is_same_v<T, std::string>,
                                         int> = 0>
  operator T() const {
    return get<T>();
  }

  // As nlohmann writes it: compact, or with `indent` spaces a level and ": " after keys.
  std::string dump(int indent = -1, char indentChar = ' ') const {
    std::string out;
    Write(out, indent, indentChar, 0);
    return out;
  }

  // Reads `text` as one JSON value, strictly (RFC 8259; a UTF-8 byte order mark first is
  // skipped); refused with a parse_error, or, without exceptions, read as a discarded value.
  static basic_json parse(std::string_view text, std::nullptr_t = nullptr,
                          bool allowExceptions = true) {
    try {
      return Reader(text).Read();
    } catch (const parse_error&) {
      // What had been read so far belongs to Reader's local root and has been freed by the time
      // this runs.
      if (allowExceptions) throw;
      basic_json discarded;
      discarded.kind_ = Kind::Discarded;
      return discarded;
    }
  }
  static basic_json parse(const std::string& text, std::nullptr_t callback = nullptr,
                          bool allowExceptions = true) {
    return parse(std::string_view(text), callback, allowExceptions);
  }
  static basic_json parse(const char* text, std::nullptr_t callback = nullptr,
                          bool allowExceptions = true) {
    return parse(std::string_view(text), callback, allowExceptions);
  }

  // Arrays compare item by item and objects member by member in stored order. With the order of
  // adding kept, {"a":1,"b":2} and {"b":2,"a":1} are therefore unequal, while in the Sorted form
  // they are equal.
  friend bool operator==(const basic_json& a, const basic_json& b) noexcept {
    if (a.kind_ == b.kind_) {
      switch (a.kind_) {
        case Kind::Null:
          return true;
        case Kind::Object:
          return *a.object_ == *b.object_;
        case Kind::Array:
          return *a.array_ == *b.array_;
        case Kind::String:
          return *a.string_ == *b.string_;
        case Kind::Boolean:
          return a.boolean_ == b.boolean_;
        case Kind::Integer:
          return a.integer_ == b.integer_;
        case Kind::Unsigned:
          return a.unsigned_ == b.unsigned_;
        case Kind::Float:
          return a.float_ == b.float_;
        // A discarded value equals nothing, itself included.
        case Kind::Discarded:
          return false;
      }
    }
    // Numbers compare across kinds because the kind depends on where they came from: 4 set from an
    // int is Integer while 4 read from text is Unsigned, and the two must match.
    if (a.is_number() && b.is_number()) {
      // As soon as one side is a double both are compared as doubles, so 1 equals 1.0.
      if (a.kind_ == Kind::Float || b.kind_ == Kind::Float) return a.AsDouble() == b.AsDouble();
      const auto& integer = a.kind_ == Kind::Integer ? a : b;
      const auto& whole = a.kind_ == Kind::Integer ? b : a;
      return static_cast<std::int64_t>(whole.unsigned_) == integer.integer_;
    }
    return false;
  }
  friend bool operator!=(const basic_json& a, const basic_json& b) noexcept { return !(a == b); }
  // Compares with a plain number, bool, literal or nullptr by making a value of it first; a value
  // of another kind is simply unequal, not an error.
  template <typename T, std::enable_if_t<std::is_scalar_v<T>, int> = 0>
  friend bool operator==(const basic_json& a, T b) {
    return a == basic_json(b);
  }
  template <typename T, std::enable_if_t<std::is_scalar_v<T>, int> = 0>
  friend bool operator!=(const basic_json& a, T b) {
    return !(a == basic_json(b));
  }
  friend bool operator==(const basic_json& a, const std::string& b) { return a == basic_json(b); }
  friend bool operator!=(const basic_json& a, const std::string& b) { return !(a == b); }

 private:
  // The converting constructor reads the private members of the type with the other key order.
  template <bool>
  friend class basic_json;
  friend struct element<Sorted>;

  // Adds the name of the actual kind to the message, so `what` has to end with the space before
  // it. Being noreturn, it lets get() end its number switch here without returning a value.
  [[noreturn]] void Refuse(int id, const char* what) const {
    throw type_error(id, std::string(what) + type_name());
  }

  // One null per key order, made on first use and kept to the end of the program, so a reference
  // to it never dangles.
  static const basic_json& Null() {
    static const basic_json null;
    return null;
  }

  // For the three number kinds only: anything that is neither Float nor Integer is read as
  // unsigned.
  double AsDouble() const {
    return kind_ == Kind::Float     ? float_
           : kind_ == Kind::Integer ? static_cast<double>(integer_)
                                    : static_cast<double>(unsigned_);
  }

  // Where `key` is among the members (or would go), and whether it is there.
  std::pair<typename object_t::iterator, bool> Place(std::string_view key) const {
    // The value must be an object. `object_` is a pointer, so the members are not const even in
    // this const method; that lets one lookup serve both readers and writers, and the const
    // callers must not change anything through the result.
    auto& members = *object_;
    // The binary search works only while the keys are in order, so a new member must go in exactly
    // at the place returned.
    if constexpr (Sorted) {
      const auto at =
          std::lower_bound(members.begin(), members.end(), key,
                           [](const member_t& m, std::string_view k) { return m.first < k; });
      return {at, at != members.end() && at->first == key};
    } else {
      // Members in order of adding need a walk through all of them, and a missing key gives the
      // end, which is why new ones are appended.
      const auto at = std::find_if(members.begin(), members.end(),
                                   [key](const member_t& m) { return m.first == key; });
      return {at, at != members.end()};
    }
  }

  // Frees what the value holds. Containers nested deeper than the call stack could follow (a
  // crafted file of a million '[') are taken apart from a list rather than by recursion.
  void Release() noexcept {
    if (kind_ == Kind::String) {
      delete string_;
    } else if (kind_ == Kind::Array || kind_ == Kind::Object) {
      // An empty vector allocates nothing, so freeing a container without nested ones costs no
      // extra memory.
      std::vector<basic_json> pending;
      TakeChildren(pending);
      while (!pending.empty()) {
        // `last` is moved out before pop_back() destroys its place, and it gives up its own
        // containers before its destructor runs. That destructor calls Release() again but finds
        // only plain items, so the calls stay a fixed few deep at any nesting.
        basic_json last = std::move(pending.back());
        pending.pop_back();
        last.TakeChildren(pending);
      }
      if (kind_ == Kind::Array) {
        delete array_;
      } else {
        delete object_;
      }
    }
    // Leaves no kind that points at freed memory.
    kind_ = Kind::Null;
  }
  // Moves the containers among this one's items out to `pending`.
  void TakeChildren(std::vector<basic_json>& pending) noexcept {
    // A moved-out item stays behind as null, so deleting the container afterwards does not reach
    // into its old children. Strings are left in place, as they hold nothing nested.
    if (kind_ == Kind::Array) {
      for (basic_json& item : *array_) {
        if (item.is_structured()) pending.push_back(std::move(item));
      }
    } else if (kind_ == Kind::Object) {
      for (member_t& member : *object_) {
        if (member.second.is_structured()) pending.push_back(std::move(member.second));
      }
    }
  }

  // `depth` is the number of indent characters in front of this value's closing bracket, not a
  // count of levels. With an indent of 2 the members of the outer object get 2 and those one level
  // in get 4.
  void Write(std::string& out, int indent, char indentChar, int depth) const {
    switch (kind_) {
      case Kind::Object:
      case Kind::Array: {
        const bool object = kind_ == Kind::Object;
        // Empty containers stay on one line, even in an indented dump.
        if (size() == 0) {
          out += object ? "{}" : "[]";
          return;
        }
        out += object ? '{' : '[';
        // A negative indent must not be added, or the width would sink below zero level by level.
        const int inner = depth + (indent > 0 ? indent : 0);
        for (std::size_t i = 0; i < size(); ++i) {
          if (i > 0) out += ',';
          if (indent >= 0) {
            out += '\n';
            out.append(static_cast<std::size_t>(inner), indentChar);
          }
          if (object) {
            AppendQuoted(out, (*object_)[i].first);
            out += indent >= 0 ? ": " : ":";
          }
          (object ? (*object_)[i].second : (*array_)[i]).Write(out, indent, indentChar, inner);
        }
        if (indent >= 0) {
          out += '\n';
          out.append(static_cast<std::size_t>(depth), indentChar);
        }
        out += object ? '}' : ']';
        return;
      }
      case Kind::String:
        AppendQuoted(out, *string_);
        return;
      case Kind::Boolean:
        out += boolean_ ? "true" : "false";
        return;
      case Kind::Integer:
        AppendWhole(out, integer_);
        return;
      case Kind::Unsigned:
        AppendWhole(out, unsigned_);
        return;
      case Kind::Float:
        AppendFloat(out, float_);
        return;
      // A discarded value has no JSON form and is written as null.
      case Kind::Null:
      case Kind::Discarded:
        out += "null";
        return;
    }
  }

  // The reader: one pass over the text, the containers being filled kept on a list of its own,
  // so that nesting costs no call stack.
  class Reader {
   public:
    explicit Reader(std::string_view text) : text_(text) {}

    basic_json Read() {
      // A text that starts with 0xEF can only be one with a byte order mark, so an incomplete mark
      // is refused at once, with offset 0.
      if (text_.substr(0, 1) == "\xEF") {
        if (text_.substr(0, 3) != "\xEF\xBB\xBF") Fail("invalid byte order mark");
        at_ = 3;
      }
      basic_json root;
      // The containers open, innermost last, with the key of the member being read in each.
      std::vector<std::pair<basic_json*, std::string>> open;
      // `slot` is where the next value goes. It and the pointers in `open` stay good because a
      // container gets its next item only once the one before it is closed, so no vector moves
      // while something inside it is being filled.
      basic_json* slot = &root;
      for (;;) {
        SkipSpace();
        // A value into `slot`; an opened container becomes the one filled next.
        const char c = Peek();
        if (c == '{' || c == '[') {
          ++at_;
          *slot = c == '{' ? object() : array();
          open.emplace_back(slot, std::string());
          SkipSpace();
          // An empty container is closed on the spot and then handled as a finished value.
          // Otherwise its first slot is made and the outer loop reads into it.
          if (Peek() == (c == '{' ? '}' : ']')) {
            ++at_;
            open.pop_back();
          } else {
            slot = NextSlot(open.back());
            continue;
          }
        } else {
          ReadScalar(*slot);
        }
        // After a value: close what ends here, then find the next slot, or finish.
        for (;;) {
          // For [1,[2]] the 1 is followed by ',', which makes a second slot; the inner array then
          // fills it, the first ']' closes that array, and the second closes the outer one. `open`
          // is then empty, and only white space may follow.
          if (open.empty()) {
            SkipSpace();
            if (at_ != text_.size()) Fail("unexpected text after the value");
            return root;
          }
          SkipSpace();
          const bool object = open.back().first->is_object();
          const char next = Peek();
          if (next == ',') {
            ++at_;
            // A comma promises another item, so a trailing one is refused: in [1,] the ']' is not
            // a value, and in {"a":1,} no key follows.
            slot = NextSlot(open.back());
            break;
          }
          if (next != (object ? '}' : ']'))
            Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
          ++at_;
          open.pop_back();
        }
      }
    }

   private:
    // Reports wherever at_ stands, so a method has to leave at_ at the fault before calling it.
    [[noreturn]] void Fail(const char* why) const { throw parse_error(101, at_, why); }

    // Gives '\0' at the end, so callers can test the next character without a bounds check. A zero
    // byte in the text looks the same; AtEnd() tells the two apart.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool AtEnd() const { return at_ >= text_.size(); }

    void SkipSpace() {
      while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' ||
                                    text_[at_] == '\r')) {
        ++at_;
      }
    }

    // The slot of the next item of `container`: after its key and ':' in an object.
    basic_json* NextSlot(std::pair<basic_json*, std::string>& container) {
      basic_json& owner = *container.first;
      if (owner.is_array()) {
        // The slot starts as null and is overwritten by the value that follows.
        owner.array_->emplace_back();
        return &owner.array_->back();
      }
      SkipSpace();
      if (Peek() != '"') Fail("expected a member's key");
      container.second = ReadString();
      SkipSpace();
      if (Peek() != ':') Fail("expected ':'");
      ++at_;
      // A key that comes twice finds its member again, so the later value replaces the earlier
      // one: {"a":1,"a":2} gives a = 2.
      return &owner[container.second];
    }

    // Picks the kind by the first character. A literal is matched by its letters only, so the
    // extra letter in "truex" is refused by Read() when it looks for what comes next.
    void ReadScalar(basic_json& out) {
      const char c = Peek();
      if (c == '"') {
        out = ReadString();
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        out = ReadNumber();
      } else if (text_.compare(at_, 4, "true") == 0) {
        at_ += 4;
        out = true;
      } else if (text_.compare(at_, 5, "false") == 0) {
        at_ += 5;
        out = false;
      } else if (text_.compare(at_, 4, "null") == 0) {
        at_ += 4;
        out = nullptr;
      } else {
        Fail(AtEnd() ? "unexpected end of input" : "invalid literal");
      }
    }

    // Starts at the first digit and leaves at_ after the fourth. Each step shifts in four bits, so
    // 00e9 gives 0xE9; a text that ends early yields '\0', which is no digit and is refused.
    unsigned ReadHex4() {
      unsigned code = 0;
      for (int i = 0; i < 4; ++i, ++at_) {
        const char c = Peek();
        code <<= 4;
        if (c >= '0' && c <= '9') {
          code += static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
          code += static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
          code += static_cast<unsigned>(c - 'A' + 10);
        } else {
          Fail("'\\u' must be followed by 4 hex digits");
        }
      }
      return code;
    }

    // Spreads the code point over one to four bytes, six bits in each byte after the first: 0xE9
    // becomes C3 A9. Surrogates must not get here, since they would give bytes that are not UTF-8;
    // ReadString() refuses or joins them first.
    static void AppendUtf8(std::string& out, unsigned code) {
      if (code < 0x80) {
        out += static_cast<char>(code);
      } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
      } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
      }
    }

    std::string ReadString() {
      ++at_;  // the opening quote
      std::string out;
      const std::size_t start = at_;
      for (;;) {
        if (AtEnd()) Fail("missing closing quote");
        const char c = text_[at_];
        if (c == '"') break;
        if (static_cast<unsigned char>(c) <= 0x1F) Fail("control character must be escaped");
        // Bytes from 0x80 up are copied unchecked here and checked in one go after the loop.
        if (c != '\\') {
          out += c;
          ++at_;
          continue;
        }
        ++at_;
        // A text that ends right after the backslash gives '\0', which falls to the default case
        // and is refused.
        const char escaped = Peek();
        ++at_;
        switch (escaped) {
          case '"':
          case '\\':
          case '/':
            out += escaped;
            break;
          case 'b':
            out += '\b';
            break;
          case 'f':
            out += '\f';
            break;
          case 'n':
            out += '\n';
            break;
          case 'r':
            out += '\r';
            break;
          case 't':
            out += '\t';
            break;
          case 'u': {
            unsigned code = ReadHex4();
            // A low surrogate means something only after a high one, which takes it along below,
            // so one met here stands alone.
            if (code >= 0xDC00 && code <= 0xDFFF) Fail("lone low surrogate");
            if (code >= 0xD800 && code <= 0xDBFF) {
              if (text_.compare(at_, 2, "\\u") != 0) Fail("high surrogate without its low one");
              at_ += 2;
              const unsigned low = ReadHex4();
              if (low < 0xDC00 || low > 0xDFFF) Fail("high surrogate without its low one");
              // Joins two surrogates of ten bits each: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200
              // = 0x1F600.
              code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(out, code);
            break;
          }
          default:
            Fail("invalid escape");
        }
      }
      std::size_t bad = 0;
      // The check runs on the raw text between the quotes, not on `out`, so the offset can be
      // reported as a place in the input. Escapes are plain ASCII there, and what they add to
      // `out` is valid by construction.
      if (!ValidUtf8(text_.substr(start, at_ - start), bad)) {
        at_ = start + bad;
        Fail("invalid UTF-8");
      }
      ++at_;  // the closing quote
      return out;
    }

    // A number as nlohmann reads one: a whole number as a signed (when negative) or unsigned
    // 64-bit integer, or as a double when it has a fraction or exponent or does not fit; one
    // beyond every double is refused.
    basic_json ReadNumber() {
      const std::size_t start = at_;
      // Steps over a run of digits and returns how many there were, so that callers can refuse a
      // part that has none.
      const auto digits = [this] {
        const std::size_t first = at_;
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ - first;
      };
      if (Peek() == '-') ++at_;
      // A leading zero ends the whole part, so in 012 the number is 0 and Read() refuses the 1
      // that follows.
      if (Peek() == '0') {
        ++at_;
      } else if (digits() == 0) {
        Fail("invalid number");
      }
      bool whole = true;
      if (Peek() == '.') {
        ++at_;
        whole = false;
        if (digits() == 0) Fail("invalid number: no digit after '.'");
      }
      if (Peek() == 'e' || Peek() == 'E') {
        ++at_;
        whole = false;
        if (Peek() == '+' || Peek() == '-') ++at_;
        if (digits() == 0) Fail("invalid number: no digit in the exponent");
      }
      // A copy of its own, because strtod needs a terminated string and the text view need not be
      // one.
      const std::string number(text_.substr(start, at_ - start));
      if (whole) {
        // The minus sign picks the type, so 5 is read as Unsigned, -5 as Integer, and -0 as the
        // Integer 0.
        if (number[0] == '-') {
          std::int64_t value = 0;
          const auto [end, error] =
              std::from_chars(number.data(), number.data() + number.size(), value);
          if (error == std::errc() && end == number.data() + number.size())
            return basic_json(value);
        } else {
          std::uint64_t value = 0;
          const auto [end, error] =
              std::from_chars(number.data(), number.data() + number.size(), value);
          // Fails when the number does not fit: 18446744073709551615 is kept exactly, while
          // 18446744073709551616 goes on to be read as a double.
          if (error == std::errc() && end == number.data() + number.size())
            return basic_json(value);
        }
      }
      const double value = std::strtod(number.c_str(), nullptr);
      // strtod gives an infinity for something like 1e400. A number too small for a double comes
      // out finite and is accepted.
      if (!std::isfinite(value)) Fail("number overflow");
      return basic_json(value);
    }

    std::string_view text_;
    std::size_t at_ = 0;
  };

  Kind kind_ = Kind::Null;
  // kind_ says which member is in use. unsigned_ fills the whole 64 bits, which is why copies,
  // moves and swaps that do not look at the kind go through it. The three pointers own what they
  // point to.
  union {
    bool boolean_;
    std::int64_t integer_;
    std::uint64_t unsigned_ = 0;
    double float_;
    std::string* string_;
    array_t* array_;
    object_t* object_;
  };
};

// An item of a braced list of values: a value, or a braced list itself, which the list it is in
// may take apart (a member's key and value) and move from, as nlohmann's json_ref does.
template <bool Sorted>
struct element {
  // Leaves `element` itself out, so that copying an element uses its copy constructor instead of
  // trying to make a JSON value of it.
  template <typename T, std::enable_if_t<!std::is_same_v<std::decay_t<T>, element>, int> = 0>
  element(T&& item) noexcept : value(std::forward<T>(item)) {}
  // Takes an inner braced list, which makes nesting work: {"runs", 4} inside a list becomes an
  // array of two, which the outer list may then read as a member.
  element(std::initializer_list<element> items) noexcept : value(items) {}
  mutable basic_json<Sorted> value;
};

template <bool Sorted>
basic_json<Sorted>::basic_json(std::initializer_list<element<Sorted>> items) noexcept {
  // One item that is no such pair makes the whole list an array. A list of two-string lists does
  // read as an object, as {{"a", "b"}, {"c", "d"}} gives {"a":"b","c":"d"}; array() keeps it a
  // list. An empty list passes the test too and becomes an empty object.
  const bool pairs = std::all_of(items.begin(), items.end(), [](const element<Sorted>& item) {
    const basic_json& pair = item.value;
    return pair.kind_ == Kind::Array && pair.array_->size() == 2 &&
           (*pair.array_)[0].kind_ == Kind::String;
  });
  if (pairs) {
    kind_ = Kind::Object;
    object_ = new object_t();
    object_->reserve(items.size());
    // Each key is added through operator[], which keeps the key order and lets a repeated key's
    // last value win. Only the pair's value is moved out; the rest of the pair is freed with the
    // list.
    for (const element<Sorted>& item : items) {
      array_t& pair = *item.value.array_;
      (*this)[*pair[0].string_] = std::move(pair[1]);
    }
  } else {
    kind_ = Kind::Array;
    array_ = new array_t();
    array_->reserve(items.size());
    for (const element<Sorted>& item : items) array_->push_back(std::move(item.value));
  }
}

// A member as items() gives it: key() and value(), or [key, value].
template <typename Json, bool Const>
class json_item {
 public:
  using iterator = typename Json::template basic_iterator<Const>;
  // Holds only an iterator, so key and value are looked up when asked for and refer to the member
  // in its object, which must still be there.
  explicit json_item(iterator at) : at_(at) {}
  const std::string& key() const { return at_.key(); }
  typename iterator::reference value() const { return *at_; }
  // What a structured binding such as `const auto& [key, value]` calls. decltype(auto) keeps the
  // results references, so nothing is copied, and a non-const object's member can be changed
  // through `value`.
  template <std::size_t N>
  decltype(auto) get() const {
    if constexpr (N == 0) {
      return key();
    } else {
      return value();
    }
  }

 private:
  iterator at_;
};

}  // namespace lean_json

// Together with the two tuple_element types below, tells the language that a json_item comes apart
// into two names. Without them a binding would look for public data members, and json_item has
// none.
template <typename Json, bool Const>
struct std::tuple_size<lean_json::json_item<Json, Const>> : std::integral_constant<std::size_t, 2> {
};
template <typename Json, bool Const>
struct std::tuple_element<0, lean_json::json_item<Json, Const>> {
  using type = const std::string&;
};
// The value's type follows the iterator, const or not, and has to agree with what get<1>()
// returns.
template <typename Json, bool Const>
struct std::tuple_element<1, lean_json::json_item<Json, Const>> {
  using type = typename lean_json::json_item<Json, Const>::iterator::reference;
};
