// A platform that reuses scenes gives a scene's objects back, when it is loaded again, exactly
// as its description built them, and builds afresh whatever it cannot give back so.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"

namespace platform {
namespace {

void WriteCount(const int& count, std::string& text) { text = "count " + std::to_string(count); }

// The widget `object` is, by its kind (the WebAssembly build has no run-time type information).
template <class W>
const W* As(const GameObject& object) {
  return object.widgetKind() == W::kKind ? static_cast<const W*>(&object) : nullptr;
}

// Counts its frames, shows the count on a label through a feed, and records its starts.
class Counter : public Component {
 public:
  explicit Counter(std::vector<std::string>& journal) : journal_(journal) {}
  void Start() override { journal_.push_back("start " + std::to_string(frames)); }
  void Update() override {
    ++frames;
    if (shown != nullptr) feed_.Feed(*shown, frames);
  }
  std::string_view ClassName() const override { return "Counter"; }

  int frames = 0;
  Label* shown = nullptr;

 private:
  std::vector<std::string>& journal_;
  TextFeed<int, &WriteCount> feed_;
};

// Holds something that cannot be copied.
class Unique : public Component {
 public:
  std::string_view ClassName() const override { return "Unique"; }
  std::unique_ptr<int> held = std::make_unique<int>(1);
};

class SceneReuse : public ::testing::Test {
 protected:
  SceneReuse() : random(1), platform(random, log) {
    platform.ReuseScenes();
    platform.RegisterScene("Match", [this](Platform& p) {
      ++builds;
      GameObject& card = p.Create("card");
      card.SetTag("Card");
      Label& line = p.Create<Label>("line", &card);
      line.SetText("built");
      Counter& counter = card.AddComponent<Counter>(journal);
      counter.shown = &line;
      Button& press = p.Create<Button>("press");
      press.SetCaption("Press", 'p');
      press.Bind([this] { journal.push_back("pressed"); });
      Dropdown& pick = p.Create<Dropdown>("pick");
      pick.SetOptions({"one", "two"});
      p.Create<Image>("back").SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    });
    platform.RegisterScene("Menu", [](Platform& p) { p.Create("menu"); });
  }

  // What a player could tell of the scene: every object with its tag, shown flag, parent and
  // widget state, and the counter.
  std::vector<std::string> Shown() const {
    std::vector<std::string> seen;
    platform.ForEachObject([&seen](const GameObject& object) {
      std::string line =
          object.name() + " " + object.tag() + (object.activeSelf() ? "" : " hidden");
      if (object.parent() != nullptr) line += " in " + object.parent()->name();
      if (const auto* label = As<Label>(object)) line += " '" + label->text() + "'";
      if (const auto* button = As<Button>(object)) line += " " + button->caption();
      if (const auto* pick = As<Dropdown>(object)) {
        line += " " + std::to_string(pick->options().size()) + "@" + std::to_string(pick->value());
      }
      if (const auto* image = As<Image>(object)) {
        line += " " + std::to_string(image->color().r);
      }
      if (const auto* counter = object.GetComponent<Counter>()) {
        line += " frames " + std::to_string(counter->frames);
      }
      seen.push_back(line);
    });
    return seen;
  }

  SeededRandom random;
  MemoryLog log;
  Platform platform;
  std::vector<std::string> journal;
  int builds = 0;
};

TEST_F(SceneReuse, ASceneLoadedAgainIsGivenBackAsItWasBuilt) {
  platform.LoadScene("Match");
  const std::vector<std::string> built = Shown();
  const GameObject* card = platform.FindByName("card");
  // Play changes everything a scene holds, and makes objects of its own.
  platform.RunFrame();
  platform.RunFrame();
  auto& line = *platform.FindWidget<Label>("line");
  auto& press = *platform.FindWidget<Button>("press");
  press.Bind([this] { journal.push_back("bound in play"); });
  press.SetCaption("Again", 'a');
  platform.FindWidget<Dropdown>("pick")->SetOptions({"three"});
  platform.FindWidget<Image>("back")->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  platform.FindByName("card")->SetTag("Out");
  platform.Create<Label>("made in play", platform.FindByName("card"));
  platform.Create("banner");
  line.SetActive(false);
  ASSERT_NE(Shown(), built);

  platform.LoadScene("Menu");
  journal.clear();
  platform.LoadScene("Match");
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(platform.scenesReused(), 1u);
  EXPECT_EQ(platform.FindByName("card"), card);
  EXPECT_EQ(Shown(), built);
  EXPECT_EQ(journal, (std::vector<std::string>{"start 0"}));
  EXPECT_EQ(platform.FindWithTag("Card"), card);
  EXPECT_EQ(platform.FindWithTag("Out"), nullptr);
  // Only the binding the scene made is left, and the label reads the counter again.
  platform.Press(press);
  platform.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"start 0", "pressed"}));
  EXPECT_EQ(line.text(), "count 1");
}

TEST_F(SceneReuse, AnObjectKeptAliveMakesItsSceneBuildAfreshUntilItComesBack) {
  platform.LoadScene("Match");
  platform.KeepAlive(*platform.FindByName("card"));
  platform.LoadScene("Menu");
  platform.LoadScene("Match");
  EXPECT_EQ(builds, 2);
  // The old card moves on beside the new scene until it goes; then the new scene is kept.
  platform.Destroy(*platform.FindWithTag("Card"));
  ASSERT_NE(platform.FindWithTag("Card"), nullptr);
  platform.LoadScene("Menu");
  platform.LoadScene("Match");
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(platform.FindAllWithTag("Card").size(), 1u);
}

TEST_F(SceneReuse, ASceneThatCannotBeGivenBackIsBuiltEveryTime) {
  int uniqueBuilds = 0;
  platform.RegisterScene("Unique", [&uniqueBuilds](Platform& p) {
    ++uniqueBuilds;
    p.Create("held").AddComponent<Unique>();
  });
  for (int load = 0; load < 3; ++load) {
    platform.LoadScene("Unique");
    platform.LoadScene("Menu");
  }
  EXPECT_EQ(uniqueBuilds, 3);
  // A component added after the build is not the scene as built either.
  platform.LoadScene("Match");
  platform.FindByName("card")->AddComponent<Counter>(journal);
  platform.LoadScene("Menu");
  platform.LoadScene("Match");
  EXPECT_EQ(builds, 2);
  ASSERT_NE(platform.FindByName("card"), nullptr);
  EXPECT_EQ(platform.FindByName("card")->components().size(), 1u);
}

}  // namespace
}  // namespace platform
