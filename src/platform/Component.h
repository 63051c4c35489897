#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/Recycler.h"

namespace platform {

class GameObject;
class Platform;

// Identifies a component class; components are looked up by exact kind, not by base class.
using ComponentKind = const void*;

template <class T>
struct KindTag {
  static constexpr char marker = 0;
};

template <class T>
constexpr ComponentKind KindOf() {
  return &KindTag<T>::marker;
}

// Receives the plain fields of a component (integers, flags, texts) for a state dump.
class FieldWriter {
 public:
  virtual ~FieldWriter() = default;
  virtual void Int(std::string_view name, int value) = 0;
  virtual void Bool(std::string_view name, bool value) = 0;
  virtual void Text(std::string_view name, std::string_view value) = 0;
};

// Where a component's per-frame step runs within a frame: lower ranks run first. The game
// names its phases; the platform knows only their order, and a step that names none runs in
// the phase ranked 0.
struct FramePhase {
  int rank = 0;
  friend constexpr auto operator<=>(FramePhase, FramePhase) = default;
};

class Component;

// How the platform copies a component of one class, and puts a copy back in a live one's
// place: what a scene kept for reuse needs (Platform::ReuseScenes). One for each class that
// can be copied; see CopierOf.
struct ComponentCopier {
  Component* (*copy)(const Component& component);
  void (*restore)(Component& live, const Component& copy) noexcept;
};

// Base of every game component. Only override the steps you need.
class Component : public Recycled {
 public:
  Component() = default;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Runs once in the component's life, when its scene starts, before any per-frame step there.
  virtual void Start() {}
  // Runs once per frame while the component's object is shown and the component is awake. A
  // component class that does not override it is never put on the frame's list at all.
  virtual void Update() {}
  // The phase of the frame in which Update runs.
  virtual FramePhase Phase() const { return FramePhase{}; }
  // The class name shown in state dumps.
  virtual std::string_view ClassName() const = 0;
  // Writes the component's plain fields, private ones included, for a state dump.
  virtual void WriteFields(FieldWriter&) const {}

  GameObject& gameObject() const { return *object_; }
  // Defined beside GameObject, so that the per-frame steps that ask for it pay no call.
  inline Platform& platform() const;
  ComponentKind kind() const { return kind_; }

  // Puts a sleeping component back on the frame's list: its step runs later in this frame if
  // its turn has not come yet, otherwise from the next frame. Whoever changes what a sleeping
  // component shows tells it so here; a change of its object's tag wakes it by itself.
  void Wake() {
    if (asleep_ && everyFrame_) WakeUp();
  }
  bool asleep() const { return asleep_; }

 protected:
  // Copied only by the platform, to keep a scene as it was built (see ComponentCopier): the
  // copy belongs to the same object and kind, and is off the frame's list, as a component is
  // when it is made.
  Component(const Component& other)
      : Recycled(other),
        object_(other.object_),
        everyFrame_(other.everyFrame_),
        kind_(other.kind_),
        copier_(other.copier_) {}
  // Called from Update: the step has nothing more to do until the component is woken, so the
  // frame passes it by from the next frame on.
  void Sleep() { asleep_ = true; }
  // Called from Update: the step has nothing more to do ever, so the frame passes it by from
  // the next frame on, and waking it does nothing.
  void LeaveFrame() {
    everyFrame_ = false;
    asleep_ = true;
  }

 private:
  friend class GameObject;
  friend class Platform;
  GameObject* object_ = nullptr;
  void WakeUp();
  bool everyFrame_ = true;  // it has a per-frame step, and has not left the frame
  bool asleep_ = false;     // off the frame's list until woken
  bool listed_ = false;     // on the platform's list of steps to run
  // The step's place in the frame order the platform last worked out, or kUnplaced.
  std::size_t place_ = kUnplaced;
  static constexpr std::size_t kUnplaced = ~std::size_t{0};
  ComponentKind kind_ = nullptr;
  const ComponentCopier* copier_ = nullptr;  // nothing for a class that cannot be copied
};

template <class T>
struct CopierFor {
  static Component* Copy(const Component& component) {
    return new T(static_cast<const T&>(component));
  }
  static void Restore(Component& live, const Component& copy) noexcept {
    T& component = static_cast<T&>(live);
    std::destroy_at(&component);
    std::construct_at(&component, static_cast<const T&>(copy));
  }
  static constexpr ComponentCopier kCopier{&Copy, &Restore};
};

// The copier of a component class, or nothing where the class cannot be copied (a scene
// with one is then built afresh every time).
template <class T>
constexpr const ComponentCopier* CopierOf() {
  if constexpr (std::is_copy_constructible_v<T>) {
    return &CopierFor<T>::kCopier;
  } else {
    return nullptr;
  }
}

}  // namespace platform
