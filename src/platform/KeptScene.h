#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace platform {

// One scene's objects as its description built them, kept by a platform that reuses scenes
// (Platform::ReuseScenes): for every object its place, tag, flags, children and a copy of its
// widget state and components as the build left them, and the object itself while the scene
// is not shown. The platform alone makes and reads it.
struct KeptScene {
  struct Built {
    GameObject* object = nullptr;
    GameObject* parent = nullptr;
    TagId tag = kUntaggedId;
    std::string layout;
    bool shown = true;
    bool keepAlive = false;
    RecycledVector<GameObject*> children;
    std::unique_ptr<WidgetState> widget;                 // nothing for a plain object
    std::vector<std::unique_ptr<Component>> components;  // copies, in the object's order
  };
  std::vector<Built> objects;      // in creation order
  std::vector<Component*> starts;  // the components, in the order their start steps run
  // Each object while it is off the platform, by its place; the scene can be given back once
  // every one is here.
  std::vector<std::unique_ptr<GameObject>> parked;
  std::size_t parkedCount = 0;

  bool Whole() const { return parkedCount == objects.size(); }
};

}  // namespace platform
