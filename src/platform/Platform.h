#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/ObjectList.h"
#include "platform/Random.h"
#include "platform/Widgets.h"

namespace platform {

class AdService;

// A resumable routine: runs once when started, then once per frame while it returns true
// ("paused, resume me on the next frame"); returning false finishes it.
using Routine = std::function<bool()>;

// The game's platform: scenes by name, the frame loop, tags, widgets, dice, the debug log.
//
// The frame loop. RunFrame runs, in this order:
//   1. the scene-start step of every component added since the last frame (normally none:
//      a scene load starts its components at once);
//   2. the per-frame step of every awake component whose object is shown, ordered by
//      FramePhase, then by the object's creation order, then by the component's order on the
//      object (a sleeping component is passed by until it is woken);
//   3. every paused routine, in the order they were started;
//   4. a scene load asked for during the frame, if any.
// A press (Press) calls the button's bound operations in binding order, then carries out a
// scene load asked for during the press. Outside a frame or a press a load happens at once.
//
// A scene load destroys every object that was not kept alive, builds the new scene from its
// description, and then runs the scene-start step of every new component, in creation order,
// before any per-frame step. Kept-alive objects move on unchanged and never start again.
// Destroyed objects vanish from lookups at once and are freed after the current frame, press
// or load.
//
// A platform asked to reuse scenes (ReuseScenes) keeps the objects a scene's description
// built when they go, and a later load of that scene gives them back instead of building
// again: each object, widget and component as the build left it (with new places in the
// creation order, after every object made before), and then the start steps run as after a
// build. Objects made after the build (an ad's panel) are destroyed as ever. A scene whose
// objects are not all back (one is kept alive), or that cannot be put back as built (a
// component that cannot be copied, one added to an object after the build, an object whose
// parent the build did not make), is built afresh.
class Platform {
 public:
  using SceneBuild = std::function<void(Platform&)>;

  Platform(RandomSource& random, DebugLog& log);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  void RegisterScene(std::string name, SceneBuild build);
  bool HasScene(std::string_view name) const;
  // Asks for the scene to be loaded; see the class comment for when it takes effect.
  void LoadScene(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }

  // Creates an object (or a widget) in the current scene, under `parent` when given. Every
  // member of an object has its own initializer (`make test` checks), so the object is not
  // zeroed first; outside Release its block comes filled with a pattern, so a slip shows.
  template <class T = GameObject>
  T& Create(std::string_view name, GameObject* parent = nullptr) {
    auto object = std::unique_ptr<T>(new T(name));
    T& ref = *object;
    Adopt(std::move(object), parent);
    return ref;
  }
  // Keeps a top-level object, and everything below it, across every later scene load.
  void KeepAlive(GameObject& object);
  // Destroys an object and everything below it.
  void Destroy(GameObject& object);

  // The id of a tag, numbered on first use; a component that searches by a tag every frame
  // takes its id once.
  TagId Tag(std::string_view name);
  const std::string& TagName(TagId tag) const { return tags_[tag].tag; }

  // The first shown object bearing the tag, in creation order, or nothing.
  GameObject* FindWithTag(std::string_view tag) const;
  GameObject* FindWithTag(TagId tag) const;
  // Every shown object bearing the tag, in creation order.
  ObjectList FindAllWithTag(std::string_view tag) const;
  ObjectList FindAllWithTag(TagId tag) const;
  // Calls `visit(object)` for every shown object bearing the tag, in creation order, without
  // taking a snapshot: `visit` must not change any object's tag.
  template <class Visit>
  void ForEachWithTag(TagId tag, Visit&& visit) const {
    if (tag >= tags_.size()) return;
    ++visiting_;
    for (GameObject* object : tags_[tag].objects) {
      if (object->activeInHierarchy()) visit(*object);
    }
    --visiting_;
  }
  template <class Visit>
  void ForEachWithTag(std::string_view tag, Visit&& visit) const {
    if (const TagBucket* bucket = FindBucket(tag)) {
      ForEachWithTag(static_cast<TagId>(bucket - tags_.data()), std::forward<Visit>(visit));
    }
  }
  // The live object of that name (widget ids are object names), shown or not, or nothing.
  GameObject* FindByName(std::string_view name) const;
  // The live widget of that id and kind (Label, Button, ...), shown or not, or nothing.
  template <class W>
  W* FindWidget(std::string_view id) const {
    GameObject* object = FindByName(id);
    return object != nullptr && object->widgetKind() == W::kKind ? static_cast<W*>(object)
                                                                 : nullptr;
  }
  // Every live object, in creation order.
  std::vector<GameObject*> Objects() const;
  // Calls `visit(object)` for every live object, in creation order, without making a list:
  // `visit` must not make or destroy objects.
  template <class Visit>
  void ForEachObject(Visit&& visit) const {
    for (const auto& object : objects_) {
      if (!object->destroyed_) visit(*object);
    }
  }

  // From now on scenes are kept and given back, as the class comment says: for a game played
  // match after match, where every load would build the same objects again.
  void ReuseScenes() { reuseScenes_ = true; }
  // Loads that gave a kept scene back instead of building it.
  std::uint64_t scenesReused() const { return scenesReused_; }

  void RunFrame();
  void Press(Button& button);
  void StartRoutine(Component& owner, Routine routine);

  RandomSource& random() const { return random_; }
  DebugLog& log() const { return log_; }
  void SetAdService(AdService* ads) { ads_ = ads; }
  AdService* ads() const { return ads_; }

  // Frames run since the platform was made.
  std::uint64_t frame() const { return frame_; }
  // Goes up whenever a widget, an object's shown flag or its tag changes; front ends redraw
  // on change.
  std::uint64_t revision() const { return revision_; }
  // Goes up whenever an object is made or destroyed: a pointer to an object stays good, and a
  // lookup by name finds the same, until it changes.
  std::uint64_t structure() const { return structure_; }
  // Goes up with structure() and whenever an object is shown or hidden: a lookup by tag finds
  // the same until it changes, so whoever keeps what it found looks again on change.
  std::uint64_t visibility() const { return visibility_; }
  // Goes up whenever an object takes the tag or gives it up: with visibility(), a lookup by
  // that tag finds the same until either moves.
  std::uint64_t retagged(TagId tag) const { return tag < tags_.size() ? tags_[tag].retagged : 0; }

 private:
  friend class GameObject;
  friend class Component;
  struct TagBucket {
    std::string tag;
    std::vector<GameObject*> objects;  // in creation order
    std::uint64_t retagged = 0;        // objects that took or gave up the tag
  };
  static constexpr std::size_t kTaggedRoom = 16;
  static GameObject* FirstShown(const TagBucket& bucket);
  static ObjectList AllShown(const TagBucket& bucket);
  struct Ranked {  // a component's place in the frame order, while it is worked out
    int phase;
    Component* component;
  };
  struct RunningRoutine {
    Component* owner;
    Routine routine;
  };

  void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  void OnComponentAdded(Component& component);
  void OnTagChanged(GameObject& object, TagId oldTag);
  void OnWoken(Component& component);
  void Touch() { ++revision_; }
  void Reshape() {
    ++structure_;
    ++visibility_;
  }
  void ShowOrHide() { ++visibility_; }
  const TagBucket* FindBucket(std::string_view tag) const;
  void MarkDestroyed(GameObject& object);
  void StartPending();
  void ApplyPendingLoad();
  void LoadNow(const std::string& name);
  // Builds the scene from its description, keeping what it built where scenes are reused.
  void Build(const std::string& name);
  // Notes what the build just made, from `firstObject` in the objects and `firstStart` in the
  // start steps, as `kept`; false where it cannot be put back as built.
  bool Keep(KeptScene& kept, std::size_t firstObject, std::size_t firstStart);
  // Gives the kept scene back as built, if it is whole and can be; false otherwise.
  bool Restore(const std::string& name);
  // Lets a kept scene go: its parked objects are freed and its live ones are freed as others.
  void Forget(KeptScene& kept);
  void FreeDestroyed();
  void RebuildUpdateOrder();
  void ResumeRoutines();

  RandomSource& random_;
  DebugLog& log_;
  AdService* ads_ = nullptr;
  std::map<std::string, SceneBuild, std::less<>> scenes_;
  std::string sceneName_;
  std::string pendingLoad_;
  bool hasPendingLoad_ = false;
  int busy_ = 0;  // inside a frame or a press: loads wait until it ends
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<TagBucket> tags_;  // by id; "Untagged" first
  std::vector<Component*> pendingStart_;
  // The awake components with a per-frame step, in frame order.
  std::vector<Component*> updateOrder_;
  std::size_t nextUpdate_ = 0;  // during a frame: the next step on the list to run
  bool updateOrderDirty_ = false;
  std::vector<Ranked> ranked_;  // kept for its room
  std::vector<RunningRoutine> routines_;
  std::vector<RunningRoutine> resuming_;
  bool anyDestroyed_ = false;
  unsigned long nextSerial_ = 1;
  std::uint64_t frame_ = 0;
  std::uint64_t revision_ = 0;
  std::uint64_t structure_ = 0;
  std::uint64_t visibility_ = 0;
  mutable int visiting_ = 0;  // inside ForEachWithTag, where tags must stay put
  bool reuseScenes_ = false;
  std::map<std::string, std::unique_ptr<KeptScene>, std::less<>> kept_;  // by scene name
  KeptScene* building_ = nullptr;  // the scene whose description is building, where kept
  std::uint64_t scenesReused_ = 0;
};

}  // namespace platform
