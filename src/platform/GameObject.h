#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Recycler.h"

namespace platform {

class Platform;
struct KeptScene;

// The state a widget holds of its own (see GameObject::SaveWidget), one kind for each widget.
class WidgetState {
 public:
  virtual ~WidgetState() = default;
};

inline constexpr std::string_view kUntagged = "Untagged";

// A tag as its platform numbers it: the same name has the same id for the platform's whole
// life, so hot lookups compare and index by id instead of comparing names.
using TagId = std::uint32_t;
inline constexpr TagId kUntaggedId = 0;

enum class WidgetKind { None, Label, Button, Dropdown, Image };

// A scene object: a name, one tag, a shown flag, an optional parent, and its components.
// Widgets are objects too (see Widgets.h); a plain object may group widgets for layout.
class GameObject : public Recycled {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  virtual ~GameObject();

  const std::string& name() const { return name_; }
  const std::string& tag() const;
  TagId tagId() const { return tagId_; }
  // Gives the object a new tag; tag lookups see the change at once.
  void SetTag(std::string_view tag);
  void SetTag(TagId tag);

  // Shows or hides the object, and with it every object below it.
  void SetActive(bool shown) {
    if (shown_ != shown) ChangeShown(shown);
  }
  bool activeSelf() const { return shown_; }
  // Shown, and every object above it shown, and not destroyed. Asked many times a frame, so
  // the answer is kept until the platform's objects next change.
  bool activeInHierarchy() const {
    if (activeAt_ != *visibility_) Reactivate();
    return active_;
  }
  bool destroyed() const { return destroyed_; }

  GameObject* parent() const { return parent_; }
  const RecycledVector<GameObject*>& children() const { return children_; }

  // A free word that tells front ends how to lay out this object's children ("header", ...).
  const std::string& layout() const { return layout_; }
  void SetLayout(std::string layout) { layout_ = std::move(layout); }

  virtual WidgetKind widgetKind() const { return WidgetKind::None; }

  // Adds a component made from `args`. Every member of a component has its own initializer
  // (`make test` checks), so it is not zeroed first: a card holds a book of 32 rosters, and
  // zeroing them cost a tenth of a stats run. Outside Release its block comes filled with a
  // pattern, so a slip shows in the tests.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    std::unique_ptr<T> component;
    if constexpr (sizeof...(Args) == 0) {
      component.reset(new T);
    } else {
      component.reset(new T(std::forward<Args>(args)...));
    }
    T& ref = *component;
    // Whether the class, or a class between it and Component, has a per-frame step.
    constexpr bool kEveryFrame = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    Attach(std::move(component), KindOf<T>(), kEveryFrame, CopierOf<T>());
    return ref;
  }

  // The component of exactly this kind, or nothing.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->kind() == KindOf<T>()) return static_cast<T*>(c.get());
    }
    return nullptr;
  }

  const RecycledVector<std::unique_ptr<Component>>& components() const { return components_; }
  Platform& platform() const { return *platform_; }
  // Creation order across the whole run: lower was made earlier.
  unsigned long serial() const { return serial_; }

 protected:
  // Made by the platform only (Platform::Create), named once and for good.
  explicit GameObject(std::string_view name) : name_(name) {}
  // Marks the widgets as changed so that front ends redraw. Said on every text a ball
  // changes, so it counts on the platform's revision directly.
  void Touch() { ++*revision_; }

 private:
  friend class Platform;
  void Attach(std::unique_ptr<Component> component, ComponentKind kind, bool everyFrame,
              const ComponentCopier* copier);
  // What a widget holds beyond the object (its text, caption, options or colour), as it
  // stands, and putting it back: what a scene kept for reuse needs to start again as built. A
  // plain object holds nothing of its own.
  virtual std::unique_ptr<WidgetState> SaveWidget() const { return nullptr; }
  virtual void LoadWidget(const WidgetState&) {}
  void Reactivate() const;
  void ChangeShown(bool shown);

  Platform* platform_ = nullptr;
  std::string name_;
  TagId tagId_ = kUntaggedId;
  std::string layout_;
  GameObject* parent_ = nullptr;
  RecycledVector<GameObject*> children_;
  RecycledVector<std::unique_ptr<Component>> components_;
  unsigned long serial_ = 0;
  bool shown_ = true;
  bool destroyed_ = false;
  bool keepAlive_ = false;
  // The kept scene whose description built the object, while the platform reuses scenes, and
  // its place among that scene's objects.
  KeptScene* home_ = nullptr;
  std::uint32_t homeIndex_ = 0;
  // The platform's visibility count, and the count at which active_ was worked out.
  const std::uint64_t* visibility_ = &kNeverChanged;
  std::uint64_t* revision_ = nullptr;  // the platform's revision, set when it adopts the object
  mutable std::uint64_t activeAt_ = ~std::uint64_t{0};
  mutable bool active_ = false;
  static constexpr std::uint64_t kNeverChanged = 0;
};

inline Platform& Component::platform() const { return object_->platform(); }

}  // namespace platform
