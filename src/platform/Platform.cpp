#include "platform/Platform.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

#include "platform/KeptScene.h"

namespace platform {

Platform::Platform(RandomSource& random, DebugLog& log) : random_(random), log_(log) {
  tags_.push_back({std::string(kUntagged), {}});
}

Platform::~Platform() {
  routines_.clear();
  objects_.clear();
  kept_.clear();
}

void Platform::RegisterScene(std::string name, SceneBuild build) {
  scenes_[std::move(name)] = std::move(build);
}

bool Platform::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Platform::LoadScene(std::string_view name) {
  if (!HasScene(name)) throw std::invalid_argument("no scene named " + std::string(name));
  pendingLoad_ = std::string(name);
  hasPendingLoad_ = true;
  if (busy_ == 0) ApplyPendingLoad();
}

void Platform::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  object->platform_ = this;
  object->visibility_ = &visibility_;
  object->revision_ = &revision_;
  object->serial_ = nextSerial_++;
  object->parent_ = parent;
  object->home_ = building_;
  if (parent != nullptr) {
    // Rows and groups hold a few widgets each: room for them at once, not one at a time.
    if (parent->children_.empty()) parent->children_.reserve(4);
    parent->children_.push_back(object.get());
  }
  tags_[object->tagId_].objects.push_back(object.get());
  objects_.push_back(std::move(object));
  Reshape();
  Touch();
}

void Platform::OnComponentAdded(Component& component) {
  pendingStart_.push_back(&component);
  updateOrderDirty_ = true;
}

TagId Platform::Tag(std::string_view name) {
  if (const TagBucket* bucket = FindBucket(name)) return static_cast<TagId>(bucket - tags_.data());
  tags_.push_back({std::string(name), {}});
  // Room for a scene's cards of one kind from the start, so that retagging one in play (a
  // batter out, a bowler taking the ball) never waits on the heap, even in a game's first match.
  tags_.back().objects.reserve(kTaggedRoom);
  return static_cast<TagId>(tags_.size() - 1);
}

const Platform::TagBucket* Platform::FindBucket(std::string_view tag) const {
  for (const auto& bucket : tags_) {
    if (bucket.tag == tag) return &bucket;
  }
  return nullptr;
}

void Platform::OnTagChanged(GameObject& object, TagId oldTag) {
  assert(visiting_ == 0 && "a tag changed inside ForEachWithTag");
  ++tags_[oldTag].retagged;
  ++tags_[object.tagId_].retagged;
  // Scenes tag most objects just after making them: look from the newest end, and a newest
  // object joins its new bucket at the end.
  auto& old = tags_[oldTag].objects;
  const auto found = std::find(old.rbegin(), old.rend(), &object);
  if (found != old.rend()) old.erase(std::next(found).base());
  auto& now = tags_[object.tagId_].objects;
  if (now.empty() || now.back()->serial_ < object.serial_) {
    now.push_back(&object);
    return;
  }
  auto at = std::upper_bound(now.begin(), now.end(), &object,
                             [](GameObject* a, GameObject* b) { return a->serial_ < b->serial_; });
  now.insert(at, &object);
}

GameObject* Platform::FirstShown(const TagBucket& bucket) {
  for (GameObject* object : bucket.objects) {
    if (object->activeInHierarchy()) return object;
  }
  return nullptr;
}

ObjectList Platform::AllShown(const TagBucket& bucket) {
  return ObjectList::Of(bucket.objects,
                        [](const GameObject& object) { return object.activeInHierarchy(); });
}

GameObject* Platform::FindWithTag(std::string_view tag) const {
  const TagBucket* bucket = FindBucket(tag);
  return bucket != nullptr ? FirstShown(*bucket) : nullptr;
}

GameObject* Platform::FindWithTag(TagId tag) const {
  return tag < tags_.size() ? FirstShown(tags_[tag]) : nullptr;
}

ObjectList Platform::FindAllWithTag(std::string_view tag) const {
  const TagBucket* bucket = FindBucket(tag);
  return bucket != nullptr ? AllShown(*bucket) : ObjectList();
}

ObjectList Platform::FindAllWithTag(TagId tag) const {
  return tag < tags_.size() ? AllShown(tags_[tag]) : ObjectList();
}

GameObject* Platform::FindByName(std::string_view name) const {
  for (const auto& object : objects_) {
    if (!object->destroyed_ && object->name_ == name) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Platform::Objects() const {
  std::vector<GameObject*> live;
  for (const auto& object : objects_) {
    if (!object->destroyed_) live.push_back(object.get());
  }
  return live;
}

void Platform::KeepAlive(GameObject& object) { object.keepAlive_ = true; }

void Platform::MarkDestroyed(GameObject& object) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  Reshape();
  for (GameObject* child : object.children_) MarkDestroyed(*child);
  // Routines, start and per-frame steps of destroyed objects never run again (see
  // ResumeRoutines, StartPending and RunFrame); they leave their lists when the objects are
  // freed.
  anyDestroyed_ = true;
}

void Platform::Destroy(GameObject& object) {
  if (object.parent_ != nullptr && !object.parent_->destroyed_) {
    auto& siblings = object.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object.parent_ = nullptr;
  }
  MarkDestroyed(object);
  Touch();
  if (busy_ == 0) FreeDestroyed();
}

void Platform::FreeDestroyed() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  // The frame list keeps the others in their places: a woken step still finds its own.
  std::erase_if(updateOrder_, [](const Component* c) { return c->gameObject().destroyed(); });
  std::erase_if(routines_,
                [](const RunningRoutine& r) { return r.owner->gameObject().destroyed(); });
  std::erase_if(pendingStart_, [](const Component* c) { return c->gameObject().destroyed(); });
  // Tag lookups already pass over destroyed objects; a whole scene leaves its buckets in one
  // sweep here rather than one object at a time.
  for (TagBucket& bucket : tags_) {
    std::erase_if(bucket.objects, [](const GameObject* o) { return o->destroyed_; });
  }
  // An object of a kept scene is parked there for the scene's next load.
  std::size_t live = 0;
  for (std::unique_ptr<GameObject>& object : objects_) {
    if (!object->destroyed_) {
      if (&objects_[live] != &object) objects_[live] = std::move(object);
      ++live;
    } else if (KeptScene* home = object->home_) {
      home->parked[object->homeIndex_] = std::move(object);
      ++home->parkedCount;
    } else {
      object.reset();
    }
  }
  objects_.resize(live);
}

void Platform::StartPending() {
  // A start step may add components; those start in the same pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* component = pendingStart_[i];
    if (!component->gameObject().destroyed()) component->Start();
  }
  pendingStart_.clear();
}

void Platform::RebuildUpdateOrder() {
  // By phase, then in creation order of objects and order on the object. The steps come in
  // that creation order, and each moves down past the steps of a later phase only: a scene has
  // a few phases and a score of steps, so this is a short walk, and equal phases keep their order.
  ranked_.clear();
  for (const auto& object : objects_) {
    if (object->destroyed_) continue;
    for (const auto& component : object->components_) {
      if (!component->everyFrame_) continue;
      const int phase = component->Phase().rank;
      ranked_.push_back({phase, component.get()});
      for (std::size_t at = ranked_.size() - 1; at > 0 && ranked_[at - 1].phase > phase; --at) {
        std::swap(ranked_[at], ranked_[at - 1]);
      }
    }
  }
  // Every step keeps its place, so that a sleeping one woken later goes back where it belongs.
  updateOrder_.clear();
  for (std::size_t place = 0; place < ranked_.size(); ++place) {
    Component* component = ranked_[place].component;
    component->place_ = place;
    component->listed_ = !component->asleep_;
    if (component->listed_) updateOrder_.push_back(component);
  }
  updateOrderDirty_ = false;
}

void Platform::OnWoken(Component& component) {
  // A component made since the order was worked out is listed when it is next worked out.
  if (component.listed_ || component.place_ == Component::kUnplaced) return;
  // The list holds only the steps awake (a handful in play): the woken step moves down from
  // the end to its place, past the steps that come after it.
  updateOrder_.push_back(&component);
  std::size_t at = updateOrder_.size() - 1;
  for (; at > 0 && updateOrder_[at - 1]->place_ > component.place_; --at) {
    updateOrder_[at] = updateOrder_[at - 1];
  }
  updateOrder_[at] = &component;
  // Woken behind the frame's current step: it runs from the next frame.
  if (at < nextUpdate_) ++nextUpdate_;
  component.listed_ = true;
}

void Platform::RunFrame() {
  ++busy_;
  StartPending();
  if (updateOrderDirty_) RebuildUpdateOrder();
  // The list is only rebuilt between frames; destroyed objects wait until the frame ends. A
  // component woken during the frame joins the list at its place.
  bool anyAsleep = false;
  for (nextUpdate_ = 0; nextUpdate_ < updateOrder_.size();) {
    Component* component = updateOrder_[nextUpdate_++];
    if (!component->gameObject().activeInHierarchy()) continue;
    component->Update();
    anyAsleep |= component->asleep_;  // asked after every step: no branch
  }
  nextUpdate_ = 0;
  // Components gone to sleep, or found to have no per-frame step, leave the list in place, the
  // order kept.
  if (anyAsleep) {
    std::erase_if(updateOrder_, [](Component* c) {
      if (!c->asleep_) return false;
      c->listed_ = false;
      return true;
    });
  }
  if (!routines_.empty()) ResumeRoutines();
  ++frame_;
  --busy_;
  ApplyPendingLoad();
  FreeDestroyed();
}

void Platform::ResumeRoutines() {
  if (routines_.empty()) return;
  // Resume from a private list: a routine may start another, which joins after this pass.
  resuming_.clear();
  resuming_.swap(routines_);
  for (RunningRoutine& running : resuming_) {
    if (running.owner->gameObject().destroyed()) continue;
    if (running.routine()) routines_.push_back(std::move(running));
  }
  resuming_.clear();
}

void Platform::Press(Button& button) {
  ++busy_;
  button.Invoke();
  --busy_;
  ApplyPendingLoad();
  FreeDestroyed();
}

void Platform::StartRoutine(Component& owner, Routine routine) {
  if (routine()) routines_.push_back({&owner, std::move(routine)});
}

void Platform::ApplyPendingLoad() {
  if (!hasPendingLoad_ || busy_ != 0) return;
  hasPendingLoad_ = false;
  LoadNow(pendingLoad_);
}

void Platform::LoadNow(const std::string& name) {
  ++busy_;
  for (const auto& object : objects_) {
    if (object->parent_ == nullptr && !object->keepAlive_) MarkDestroyed(*object);
  }
  FreeDestroyed();
  sceneName_ = name;
  if (!Restore(name)) Build(name);
  StartPending();
  Touch();
  --busy_;
  // A start step may itself have asked for a load.
  ApplyPendingLoad();
}

void Platform::Build(const std::string& name) {
  const SceneBuild& build = scenes_.at(name);
  if (!reuseScenes_) {
    build(*this);
    return;
  }
  std::unique_ptr<KeptScene>& slot = kept_[name];
  if (slot) Forget(*slot);
  slot = std::make_unique<KeptScene>();
  const std::size_t firstObject = objects_.size();
  const std::size_t firstStart = pendingStart_.size();
  building_ = slot.get();
  try {
    build(*this);
  } catch (...) {
    building_ = nullptr;
    throw;
  }
  building_ = nullptr;
  if (!Keep(*slot, firstObject, firstStart)) {
    Forget(*slot);
    kept_.erase(name);
  }
}

bool Platform::Keep(KeptScene& kept, std::size_t firstObject, std::size_t firstStart) {
  for (std::size_t i = firstObject; i < objects_.size(); ++i) {
    GameObject& object = *objects_[i];
    if (object.home_ != &kept) continue;
    if (object.destroyed_) return false;
    if (object.parent_ != nullptr && object.parent_->home_ != &kept) return false;
    object.homeIndex_ = static_cast<std::uint32_t>(kept.objects.size());
    KeptScene::Built& built = kept.objects.emplace_back();
    built.object = &object;
    built.parent = object.parent_;
    built.tag = object.tagId_;
    built.layout = object.layout_;
    built.shown = object.shown_;
    built.keepAlive = object.keepAlive_;
    built.children = object.children_;
    built.widget = object.SaveWidget();
    for (const auto& component : object.components_) {
      if (component->copier_ == nullptr) return false;
      built.components.emplace_back(component->copier_->copy(*component));
    }
  }
  for (std::size_t i = firstStart; i < pendingStart_.size(); ++i) {
    Component* component = pendingStart_[i];
    if (component->gameObject().home_ != &kept) return false;
    kept.starts.push_back(component);
  }
  kept.parked.resize(kept.objects.size());
  return true;
}

bool Platform::Restore(const std::string& name) {
  if (!reuseScenes_) return false;
  const auto found = kept_.find(name);
  if (found == kept_.end() || !found->second->Whole()) return false;
  KeptScene& kept = *found->second;
  // Components are only ever added: an object with more than its build gave it is not as built.
  for (const KeptScene::Built& built : kept.objects) {
    if (built.object->components_.size() != built.components.size()) {
      Forget(kept);
      kept_.erase(found);
      return false;
    }
  }
  for (std::size_t i = 0; i < kept.objects.size(); ++i) {
    const KeptScene::Built& built = kept.objects[i];
    GameObject& object = *built.object;
    object.destroyed_ = false;
    object.keepAlive_ = built.keepAlive;
    object.shown_ = built.shown;
    object.tagId_ = built.tag;
    if (object.layout_ != built.layout) object.layout_ = built.layout;
    object.parent_ = built.parent;
    object.children_ = built.children;
    object.serial_ = nextSerial_++;
    object.activeAt_ = ~std::uint64_t{0};
    if (built.widget) object.LoadWidget(*built.widget);
    for (std::size_t c = 0; c < built.components.size(); ++c) {
      const Component& copy = *built.components[c];
      copy.copier_->restore(*object.components_[c], copy);
    }
    tags_[object.tagId_].objects.push_back(&object);
    objects_.push_back(std::move(kept.parked[i]));
  }
  kept.parkedCount = 0;
  pendingStart_.insert(pendingStart_.end(), kept.starts.begin(), kept.starts.end());
  updateOrderDirty_ = true;
  Reshape();
  ++scenesReused_;
  return true;
}

void Platform::Forget(KeptScene& kept) {
  for (std::unique_ptr<GameObject>& parked : kept.parked) parked.reset();
  kept.parkedCount = 0;
  for (const auto& object : objects_) {
    if (object->home_ == &kept) object->home_ = nullptr;
  }
}

}  // namespace platform
