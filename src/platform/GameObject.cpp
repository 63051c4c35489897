#include "platform/GameObject.h"

#include "platform/Platform.h"

namespace platform {

void Component::WakeUp() {
  asleep_ = false;
  platform().OnWoken(*this);
}

GameObject::~GameObject() = default;

const std::string& GameObject::tag() const { return platform_->TagName(tagId_); }

void GameObject::SetTag(std::string_view tag) { SetTag(platform_->Tag(tag)); }

void GameObject::SetTag(TagId tag) {
  if (tagId_ == tag) return;
  const TagId old = tagId_;
  tagId_ = tag;
  if (destroyed_) return;
  platform_->OnTagChanged(*this, old);
  // A tag is state (a card's tag says whether its batter bats): what the object shows may
  // change, so front ends hear of it and its components wake.
  Touch();
  for (const auto& component : components_) component->Wake();
}

void GameObject::ChangeShown(bool shown) {
  shown_ = shown;
  platform_->ShowOrHide();
  Touch();
}

void GameObject::Reactivate() const {
  activeAt_ = *visibility_;
  active_ = true;
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->shown_ || o->destroyed_) active_ = false;
  }
}

void GameObject::Attach(std::unique_ptr<Component> component, ComponentKind kind, bool everyFrame,
                        const ComponentCopier* copier) {
  component->object_ = this;
  component->kind_ = kind;
  component->everyFrame_ = everyFrame;
  component->copier_ = copier;
  components_.push_back(std::move(component));
  platform_->OnComponentAdded(*components_.back());
}

}  // namespace platform
