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
  GameObject* const* begin() const { return heap_.empty() ? inline_.data() : heap_.data(); }
  GameObject* const* end() const { return begin() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  GameObject* operator[](std::size_t i) const { return begin()[i]; }

 private:
  // Only the first size_ are set and read: left unset, a snapshot costs no clearing.
  std::array<GameObject*, 16> inline_;
  std::vector<GameObject*> heap_;
  std::size_t size_ = 0;
};

}  // namespace platform
