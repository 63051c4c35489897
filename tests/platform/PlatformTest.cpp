#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"

namespace platform {
namespace {

// Phases of this test's own, in the order they run.
constexpr FramePhase kFirst{1}, kSecond{2}, kThird{3}, kFourth{4};

// Records its scene-start and per-frame calls into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name, FramePhase phase)
      : journal_(journal), name_(std::move(name)), phase_(phase) {}
  void Start() override {
    journal_.push_back("start " + name_);
    if (onStart) onStart();
  }
  void Update() override {
    journal_.push_back("update " + name_);
    if (onUpdate) onUpdate();
  }
  FramePhase Phase() const override { return phase_; }
  std::string_view ClassName() const override { return "Recorder"; }
  std::function<void()> onStart;
  std::function<void()> onUpdate;

 private:
  std::vector<std::string>& journal_;
  std::string name_;
  FramePhase phase_;
};

// Has no per-frame step of its own.
class Quiet : public Component {
 public:
  std::string_view ClassName() const override { return "Quiet"; }
};

// Goes to sleep after every step, until something wakes it.
class Sleeper : public Recorder {
 public:
  using Recorder::Recorder;
  void Update() override {
    Recorder::Update();
    Sleep();
  }
};

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() : random(1), platform(random, log) {}

  Recorder& AddRecorder(GameObject& object, std::string name, FramePhase phase = kFourth) {
    return object.AddComponent<Recorder>(journal, std::move(name), phase);
  }

  SeededRandom random;
  MemoryLog log;
  Platform platform;
  std::vector<std::string> journal;
};

// Components with no per-frame step are never on the frame's list; the others keep their order
// on every frame.
TEST_F(PlatformTest, EveryStartRunsBeforeTheFirstFrameInPhaseThenCreationOrder) {
  platform.RegisterScene("A", [&](Platform& p) {
    p.Create("quiet").AddComponent<Quiet>();
    AddRecorder(p.Create("late"), "display", kFourth);
    AddRecorder(p.Create("card"), "card", kFirst);
    GameObject& both = p.Create("both");
    both.AddComponent<Quiet>();
    AddRecorder(both, "innings", kSecond);
    AddRecorder(both, "card2", kFirst);
  });
  platform.LoadScene("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"start display", "start card", "start innings",
                                               "start card2"}));
  journal.clear();
  const std::vector<std::string> frame{"update card", "update card2", "update innings",
                                       "update display"};
  std::vector<std::string> threeFrames;
  for (int i = 0; i < 3; ++i) {
    platform.RunFrame();
    threeFrames.insert(threeFrames.end(), frame.begin(), frame.end());
  }
  EXPECT_EQ(journal, threeFrames);
  EXPECT_EQ(platform.frame(), 3u);
}

// Calls the per-frame step of its bases, and leaves the frame once told to.
class Caller : public Recorder {
 public:
  using Recorder::Recorder;
  bool leave = false;
  void Update() override {
    Component::Update();
    Recorder::Update();
    if (leave) LeaveFrame();
  }
};

// A step that calls its base's keeps running; only leaving the frame, said, ends it for good.
TEST_F(PlatformTest, AStepThatCallsItsBaseRunsUntilItLeavesTheFrame) {
  Caller* caller = nullptr;
  platform.RegisterScene("A", [&](Platform& p) {
    caller = &p.Create("caller").AddComponent<Caller>(journal, "caller", kFourth);
  });
  platform.LoadScene("A");
  journal.clear();
  platform.RunFrame();
  platform.RunFrame();
  caller->leave = true;
  platform.RunFrame();
  caller->Wake();
  platform.RunFrame();
  platform.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"update caller", "update caller", "update caller"}));
}

// A sleeping step is passed by until woken. Woken before its turn in a frame it runs in that
// frame, woken after it from the next; sleepers woken together keep the frame order.
TEST_F(PlatformTest, SleepingStepsRunOnlyOnceWokenAndInTheirPlace) {
  Sleeper* one = nullptr;
  Sleeper* two = nullptr;
  Recorder* early = nullptr;
  Recorder* late = nullptr;
  platform.RegisterScene("A", [&](Platform& p) {
    late = &AddRecorder(p.Create("late"), "late", kFourth);
    one = &p.Create("one").AddComponent<Sleeper>(journal, "one", kSecond);
    two = &p.Create("two").AddComponent<Sleeper>(journal, "two", kSecond);
    early = &AddRecorder(p.Create("early"), "early", kFirst);
  });
  platform.LoadScene("A");
  const auto frame = [&] {
    journal.clear();
    platform.RunFrame();
    return journal;
  };
  using Steps = std::vector<std::string>;
  EXPECT_EQ(frame(), (Steps{"update early", "update one", "update two", "update late"}));
  EXPECT_TRUE(one->asleep());
  EXPECT_EQ(frame(), (Steps{"update early", "update late"}));

  two->Wake();  // between frames, as a press would
  one->Wake();
  EXPECT_EQ(frame(), (Steps{"update early", "update one", "update two", "update late"}));

  early->onUpdate = [&] { two->Wake(); };
  late->onUpdate = [&] { one->Wake(); };
  EXPECT_EQ(frame(), (Steps{"update early", "update two", "update late"}));
  early->onUpdate = nullptr;
  late->onUpdate = nullptr;
  EXPECT_EQ(frame(), (Steps{"update early", "update one", "update late"}));

  // A new tag may change what the object shows.
  two->gameObject().SetTag("Batter");
  EXPECT_EQ(frame(), (Steps{"update early", "update two", "update late"}));
  two->gameObject().SetTag("Batter");
  EXPECT_EQ(frame(), (Steps{"update early", "update late"}));
}

// A start step that destroys an object (one already started, or one still waiting) leaves
// every other new component to start in turn.
TEST_F(PlatformTest, AStartStepThatDestroysAnObjectSkipsNoOtherStart) {
  struct Case {
    const char* destroyer;
    const char* victim;
    std::vector<std::string> starts;
  };
  const Case cases[] = {
      {"b", "a", {"start a", "start b", "start c", "start d"}},  // one already started
      {"b", "c", {"start a", "start b", "start d"}},             // the next one waiting
  };
  for (const Case& c : cases) {
    platform.RegisterScene("A", [&](Platform& p) {
      for (const char* name : {"a", "b", "c", "d"}) {
        auto& recorder = AddRecorder(p.Create(name), name);
        if (std::string_view(name) == c.destroyer) {
          recorder.onStart = [&p, victim = c.victim] { p.Destroy(*p.FindByName(victim)); };
        }
      }
    });
    journal.clear();
    platform.LoadScene("A");
    EXPECT_EQ(journal, c.starts) << c.destroyer << " destroys " << c.victim;
  }
}

TEST_F(PlatformTest, LoadAskedDuringAFrameWaitsForTheFrameToEnd) {
  platform.RegisterScene("A", [&](Platform& p) {
    auto& first = AddRecorder(p.Create("first"), "a1");
    first.onUpdate = [&p] { p.LoadScene("B"); };
    AddRecorder(p.Create("second"), "a2");
  });
  platform.RegisterScene("B", [&](Platform& p) { AddRecorder(p.Create("b"), "b"); });
  platform.LoadScene("A");
  journal.clear();
  platform.RunFrame();
  // The rest of the frame still runs in scene A; B starts when the frame has ended.
  EXPECT_EQ(journal, (std::vector<std::string>{"update a1", "update a2", "start b"}));
  EXPECT_EQ(platform.sceneName(), "B");
  EXPECT_EQ(platform.FindByName("first"), nullptr);
}

TEST_F(PlatformTest, LoadAskedByAPressTakesEffectWhenThePressHasFinished) {
  std::vector<std::string> calls;
  platform.RegisterScene("A", [&](Platform& p) {
    Button& button = p.Create<Button>("go");
    button.Bind([&] {
      calls.push_back("first");
      p.LoadScene("B");
    });
    button.Bind([&] {
      calls.push_back(p.sceneName());  // still A: the load waits for the press
    });
  });
  platform.RegisterScene("B", [&](Platform& p) { AddRecorder(p.Create("b"), "b"); });
  platform.LoadScene("A");
  platform.Press(*static_cast<Button*>(platform.FindByName("go")));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "A"}));
  EXPECT_EQ(platform.sceneName(), "B");
  EXPECT_EQ(journal, (std::vector<std::string>{"start b"}));
}

TEST_F(PlatformTest, KeptObjectsMoveOnWithoutStartingAgain) {
  platform.RegisterScene("A", [&](Platform& p) {
    GameObject& kept = p.Create("kept");
    kept.SetTag("umpire");
    p.Create<Label>("keptLabel", &kept);
    AddRecorder(kept, "kept");
    AddRecorder(p.Create("dropped"), "dropped");
  });
  platform.RegisterScene("B", [&](Platform& p) { AddRecorder(p.Create("b"), "b"); });
  platform.LoadScene("A");
  platform.KeepAlive(*platform.FindByName("kept"));
  platform.LoadScene("B");
  EXPECT_EQ(journal, (std::vector<std::string>{"start kept", "start dropped", "start b"}));
  EXPECT_NE(platform.FindWithTag("umpire"), nullptr);
  EXPECT_NE(platform.FindByName("keptLabel"), nullptr);  // children go along
  EXPECT_EQ(platform.FindByName("dropped"), nullptr);
  journal.clear();
  platform.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"update kept", "update b"}));
  // Kept for good, until destroyed.
  platform.LoadScene("A");
  EXPECT_EQ(platform.FindAllWithTag("umpire").size(), 2u);
}

TEST_F(PlatformTest, TagLookupsSkipHiddenAndDestroyedObjects) {
  platform.RegisterScene("A", [&](Platform& p) {
    GameObject& group = p.Create("group");
    for (const char* name : {"one", "two", "three", "four"})
      p.Create(name, &group).SetTag("Batter");
    p.Create("other").SetTag("Bowler");
  });
  platform.LoadScene("A");
  auto names = [&](std::string_view tag) {
    std::vector<std::string> found;
    for (GameObject* o : platform.FindAllWithTag(tag)) found.push_back(o->name());
    return found;
  };
  EXPECT_EQ(names("Batter"), (std::vector<std::string>{"one", "two", "three", "four"}));
  platform.FindByName("one")->SetActive(false);
  platform.Destroy(*platform.FindByName("two"));
  EXPECT_EQ(names("Batter"), (std::vector<std::string>{"three", "four"}));
  EXPECT_EQ(platform.FindWithTag("Batter")->name(), "three");
  // Retagging moves the object between lookups at once; creation order is kept.
  platform.FindByName("four")->SetTag("Bowler");
  EXPECT_EQ(names("Bowler"), (std::vector<std::string>{"four", "other"}));
  // A hidden parent hides everything below it.
  platform.FindByName("group")->SetActive(false);
  EXPECT_EQ(platform.FindWithTag("Batter"), nullptr);
  EXPECT_EQ(platform.FindWithTag("batter"), nullptr);  // tags are exact
  EXPECT_EQ(platform.FindWithTag("Nobody"), nullptr);
}

// A lookup holds up to 16 objects in place and more on the heap: on either side of that, it
// finds every shown object bearing the tag, in creation order.
TEST_F(PlatformTest, TagLookupsOfManyObjectsFindEveryShownOneInOrder) {
  for (int bearers : {16, 17, 40}) {
    platform.RegisterScene("A", [&](Platform& p) {
      for (int i = 0; i < bearers; ++i) {
        GameObject& card = p.Create("card" + std::to_string(i));
        card.SetTag("Fielder");
        card.SetActive(i % 5 != 3);
      }
    });
    platform.LoadScene("A");
    std::vector<std::string> expected;
    for (int i = 0; i < bearers; ++i) {
      if (i % 5 != 3) expected.push_back("card" + std::to_string(i));
    }
    std::vector<std::string> found;
    for (GameObject* o : platform.FindAllWithTag("Fielder")) found.push_back(o->name());
    EXPECT_EQ(found, expected) << bearers << " bearers";
  }
}

// Wherever an object stands among its old tag's objects, and wherever it lands among its new
// tag's, both lookups keep creation order.
TEST_F(PlatformTest, RetaggingKeepsCreationOrderInBothLookups) {
  using Names = std::vector<std::string>;
  struct Case {
    Names retagged;  // to "Bowler", one after the other
    Names fielders;
    Names bowlers;
  };
  const Case cases[] = {
      {{"a"}, {"b", "c", "e"}, {"a", "d"}},       // the oldest, landing first
      {{"c"}, {"a", "b", "e"}, {"c", "d"}},       // from the middle
      {{"e"}, {"a", "b", "c"}, {"d", "e"}},       // the newest, landing last
      {{"e", "b"}, {"a", "c"}, {"b", "d", "e"}},  // landing between two
  };
  platform.RegisterScene("A", [&](Platform& p) {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      p.Create(name).SetTag(std::string_view(name) == "d" ? "Bowler" : "Fielder");
    }
  });
  auto names = [&](std::string_view tag) {
    Names found;
    for (GameObject* o : platform.FindAllWithTag(tag)) found.push_back(o->name());
    return found;
  };
  for (const Case& c : cases) {
    platform.LoadScene("A");
    for (const std::string& name : c.retagged) platform.FindByName(name)->SetTag("Bowler");
    EXPECT_EQ(names("Fielder"), c.fielders) << c.retagged.back();
    EXPECT_EQ(names("Bowler"), c.bowlers) << c.retagged.back();
    // And back again, to where it was made.
    platform.FindByName(c.retagged.back())->SetTag("Fielder");
    const ObjectList back = platform.FindAllWithTag("Fielder");
    EXPECT_EQ(back.size(), c.fielders.size() + 1);
    EXPECT_TRUE(std::is_sorted(back.begin(), back.end(), [](GameObject* x, GameObject* y) {
      return x->serial() < y->serial();
    }));
  }
}

TEST_F(PlatformTest, ComponentsAreFoundByExactKind) {
  struct Other : Component {
    std::string_view ClassName() const override { return "Other"; }
  };
  platform.RegisterScene("A", [&](Platform& p) { AddRecorder(p.Create("o"), "r"); });
  platform.LoadScene("A");
  GameObject* object = platform.FindByName("o");
  EXPECT_NE(object->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(object->GetComponent<Other>(), nullptr);
}

TEST_F(PlatformTest, DestroyedObjectsStopUpdatingAtOnce) {
  platform.RegisterScene("A", [&](Platform& p) {
    auto& killer = AddRecorder(p.Create("killer"), "killer");
    AddRecorder(p.Create("victim"), "victim");
    killer.onUpdate = [&p] { p.Destroy(*p.FindByName("victim")); };
  });
  platform.LoadScene("A");
  journal.clear();
  platform.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"update killer"}));
}

// Between frames a destroyed object is freed at once; the next frame still runs everything
// left, in phase and then creation order, and nothing of what was freed.
TEST_F(PlatformTest, DestroyedBetweenFramesTheRestKeepTheirOrder) {
  platform.RegisterScene("A", [&](Platform& p) {
    AddRecorder(p.Create("late"), "display", kFourth);
    GameObject& group = p.Create("group");
    AddRecorder(p.Create("gone", &group), "gone", kFirst);
    AddRecorder(p.Create("card"), "card", kFirst);
    AddRecorder(p.Create("scorer"), "innings", kSecond);
  });
  platform.LoadScene("A");
  platform.RunFrame();
  platform.Destroy(*platform.FindByName("group"));
  EXPECT_EQ(platform.FindByName("gone"), nullptr);
  AddRecorder(*platform.FindByName("late"), "result", kThird);
  journal.clear();
  platform.RunFrame();
  platform.RunFrame();
  const std::vector<std::string> frame{"update card", "update innings", "update result",
                                       "update display"};
  std::vector<std::string> twoFrames{"start result"};
  twoFrames.insert(twoFrames.end(), frame.begin(), frame.end());
  twoFrames.insert(twoFrames.end(), frame.begin(), frame.end());
  EXPECT_EQ(journal, twoFrames);
}

TEST_F(PlatformTest, RoutinesRunAtOnceThenOncePerFrameUntilDoneAndDieWithTheirOwner) {
  int runs = 0;
  platform.RegisterScene("A", [&](Platform& p) { AddRecorder(p.Create("owner"), "owner"); });
  platform.RegisterScene("B", [](Platform&) {});
  platform.LoadScene("A");
  auto& owner = *platform.FindByName("owner")->GetComponent<Recorder>();
  platform.StartRoutine(owner, [&] { return ++runs < 3; });
  EXPECT_EQ(runs, 1);
  platform.RunFrame();
  platform.RunFrame();
  platform.RunFrame();
  EXPECT_EQ(runs, 3);  // finished on its third run

  int forever = 0;
  platform.StartRoutine(owner, [&] { return ++forever > 0; });
  platform.RunFrame();
  EXPECT_EQ(forever, 2);
  platform.LoadScene("B");  // the owner goes, and with it the routine
  platform.RunFrame();
  EXPECT_EQ(forever, 2);
}

TEST_F(PlatformTest, WidgetsAreVisibleOnlyWhenEveryObjectAboveIsShown) {
  platform.RegisterScene("A", [&](Platform& p) {
    GameObject& bar = p.Create("bar");
    p.Create<Button>("bowl", &bar);
    p.Create<Label>("text", &bar).SetText("hello");
  });
  platform.LoadScene("A");
  auto* bowl = platform.FindByName("bowl");
  const auto before = platform.revision();
  EXPECT_TRUE(bowl->activeInHierarchy());
  platform.FindByName("bar")->SetActive(false);
  EXPECT_FALSE(bowl->activeInHierarchy());
  EXPECT_TRUE(bowl->activeSelf());
  EXPECT_GT(platform.revision(), before);  // front ends see the change
  auto& label = *static_cast<Label*>(platform.FindByName("text"));
  const auto unchanged = platform.revision();
  label.SetText("hello");
  EXPECT_EQ(platform.revision(), unchanged);  // same text: nothing to redraw
}

// A tag is state a front end may show (which bowler has the ball): changing it is a change.
TEST_F(PlatformTest, ATagChangeMovesTheRevision) {
  platform.RegisterScene("A", [](Platform& p) { p.Create("card").SetTag("Bowler"); });
  platform.LoadScene("A");
  GameObject& card = *platform.FindByName("card");
  const auto before = platform.revision();
  card.SetTag("Bowler");
  EXPECT_EQ(platform.revision(), before);  // the same tag again changes nothing
  card.SetTag("CurrentBowler");
  EXPECT_GT(platform.revision(), before);
}

TEST_F(PlatformTest, UnknownSceneIsRefused) {
  EXPECT_THROW(platform.LoadScene("Nowhere"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
