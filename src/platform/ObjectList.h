#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace platform {

class GameObject;

// A snapshot of the objects bearing a tag. Holds up to 16 without touching the heap,
// since tag lookups run on every frame.
class ObjectList {  // NOLINT(cppcoreguidelines-pro-type-member-init): inline_, see there
 public:
  void push_back(GameObject* object) {
    if (size_ < inline_.size() && heap_.empty()) {
      inline_[size_++] = object;
      return;
    }
    if (heap_.empty()) heap_.assign(inline_.begin(), inline_.begin() + static_cast<long>(size_));
    heap_.push_back(object);
    ++size_;
  }
  // Every object of `objects` that `keep` takes, in order. Tags are looked up several times a
  // ball: when they all fit in place, they are counted in one pass with nothing else checked.
  template <class Keep>
  static ObjectList Of(const std::vector<GameObject*>& objects, Keep keep) {
    ObjectList list;
    if (objects.size() > kInPlace) {
      for (GameObject* object : objects) {
        if (keep(*object)) list.push_back(object);
      }
      return list;
    }
    std::size_t size = 0;
    for (GameObject* object : objects) {
      if (keep(*object)) list.inline_[size++] = object;
    }
    list.size_ = size;
    return list;
  }
  GameObject* const* begin() const { return heap_.empty() ? inline_.data() : heap_.data(); }
  GameObject* const* end() const { return begin() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  GameObject* operator[](std::size_t i) const { return begin()[i]; }

 private:
  // Only the first size_ are set and read: left unset, a snapshot costs no clearing.
  static constexpr std::size_t kInPlace = 16;
  std::array<GameObject*, kInPlace> inline_;
  std::vector<GameObject*> heap_;
  std::size_t size_ = 0;
};

}  // namespace platform
