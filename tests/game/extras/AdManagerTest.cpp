#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extras/AdManager.h"
#include "extras/DiscordButton.h"
#include "platform/AdService.h"
#include "platform/Platform.h"

namespace cricket {
namespace {

// Records every call; a placement turns ready on a given frame.
class RecordingAds : public platform::AdService {
 public:
  explicit RecordingAds(const platform::Platform& p) : platform_(p) {}
  void Initialise(std::string_view gameId, bool testMode) override {
    calls.push_back("init " + std::string(gameId) + (testMode ? " test" : ""));
  }
  bool IsReady(std::string_view placement) override {
    // A placement with no entry gets frame 0 from operator[] and so counts as ready from the
    // start. Once its frame has come, a placement stays ready.
    return platform_.frame() >= readyAt[std::string(placement)];
  }
  void Show(std::string_view placement) override {
    calls.push_back("show " + std::string(placement) + " @" + std::to_string(platform_.frame()));
  }
  void SetBannerPosition(platform::BannerPosition) override { calls.push_back("bottom-right"); }
  void ShowBanner(std::string_view placement) override {
    calls.push_back("banner " + std::string(placement) + " @" + std::to_string(platform_.frame()));
  }
  std::map<std::string, std::uint64_t> readyAt;
  std::vector<std::string> calls;

 private:
  // Read for its frame counter at each call, so the platform must outlive the recorder.
  const platform::Platform& platform_;
};

struct AdCase {
  const char* name;
  bool banner, video;
  // Frame counter values from which each placement is ready. The switches alone decide what is
  // shown: Neither has both at 0 and still expects no calls.
  std::uint64_t bannerReady, videoReady;
  std::vector<std::string> calls;
  // The routine's step at scene start and after each of the following frames; the frame
  // counter reads k while the routine is resumed in the (k+1)th frame.
  std::vector<int> steps;
};

class AdRoutine : public ::testing::TestWithParam<AdCase> {};

TEST_P(AdRoutine, FollowsItsStepsAndWaitsForEachPlacement) {
  const AdCase& c = GetParam();
  platform::SeededRandom random(1);
  platform::NullLog log;
  platform::Platform p(random, log);
  RecordingAds ads(p);
  // Must be set before the scene loads: the routine takes its first step at scene start, and a
  // placement ready at 0 is shown there, before any frame has run.
  ads.readyAt = {{"banner", c.bannerReady}, {"video", c.videoReady}};
  p.SetAdService(&ads);
  AdManager* manager = nullptr;
  p.RegisterScene("Menu", [&](platform::Platform& q) {
    manager = &q.Create("ads").AddComponent<AdManager>("7654321");
    manager->banner = c.banner;
    manager->ad = c.video;
  });
  p.RegisterScene("Other", [](platform::Platform&) {});
  p.LoadScene("Menu");
  std::vector<int> steps{manager->step()};
  // The length of steps sets how many frames run. BannerOnly has four entries: one read after
  // LoadScene and three after frames. The third frame runs with the counter at 2, so the banner
  // goes up and the step turns to -1.
  for (std::size_t i = 1; i < c.steps.size(); ++i) {
    p.RunFrame();
    steps.push_back(manager->step());
  }
  EXPECT_EQ(ads.calls, c.calls);
  EXPECT_EQ(steps, c.steps);
  // Leaving the scene ends a waiting routine: nothing more is shown.
  p.LoadScene("Other");
  // A copy, so that a call recorded in the next five frames shows up as a difference.
  const auto before = ads.calls;
  for (int i = 0; i < 5; ++i) p.RunFrame();
  EXPECT_EQ(ads.calls, before);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, AdRoutine,
    ::testing::Values(
        AdCase{"Neither", false, false, 0, 0, {}, {-1, -1}},
        AdCase{"BannerOnly",
               true,
               false,
               2,
               0,
               {"init 7654321 test", "bottom-right", "banner banner @2"},
               {1, 1, 1, -1}},
        AdCase{"VideoOnly",
               false,
               true,
               0,
               3,
               {"init 7654321 test", "show video @3"},
               {2, 2, 2, 2, -1}},
        // The video waits for the banner even though it was ready first; two initialisations.
        AdCase{"BothVideoReadyFirst",
               true,
               true,
               2,
               0,
               {"init 7654321 test", "bottom-right", "banner banner @2", "init 7654321 test",
                "show video @2"},
               {1, 1, 1, -1}},
        AdCase{"BothReadyAtOnce",
               true,
               true,
               0,
               0,
               {"init 7654321 test", "bottom-right", "banner banner @0", "init 7654321 test",
                "show video @0"},
               {-1, -1}},
        AdCase{"BothVideoLate",
               true,
               true,
               1,
               4,
               {"init 7654321 test", "bottom-right", "banner banner @1", "init 7654321 test",
                "show video @4"},
               {1, 1, 2, 2, 2, -1}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StandInAdService, PlacementsTurnReadyAfterTheSetFramesAndTheVideoCloses) {
  platform::SeededRandom random(1);
  platform::NullLog log;
  platform::Platform p(random, log);
  platform::StandInAdService ads(p, 3, cricket::StandInAdTexts());
  p.RegisterScene("S", [](platform::Platform&) {});
  p.LoadScene("S");
  EXPECT_FALSE(ads.IsReady("video"));  // not before initialisation
  ads.Initialise("1234567", true);
  // With a wait of 3, two frames after Initialise are too few and the third is enough.
  p.RunFrame();
  p.RunFrame();
  EXPECT_FALSE(ads.IsReady("video"));
  p.RunFrame();
  EXPECT_TRUE(ads.IsReady("video"));
  ads.ShowBanner("banner");
  ads.Show("video");
  auto* banner = static_cast<platform::Label*>(p.FindByName("ad.banner"));
  ASSERT_NE(banner, nullptr);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(banner->text().rfind("Test ad", 0), 0u);
  EXPECT_EQ(banner->parent()->layout(), "banner");
  auto* close = static_cast<platform::Button*>(p.FindByName("ad.close"));
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(p.FindByName("ad.video")->activeInHierarchy());
  p.Press(*close);
  // Closing takes away the video and its button but leaves the banner. Both are looked up again by
  // name, because the old pointer is of no use after the press.
  EXPECT_EQ(p.FindByName("ad.video"), nullptr);
  EXPECT_EQ(p.FindByName("ad.close"), nullptr);
  EXPECT_NE(p.FindByName("ad.banner"), nullptr);
}

TEST(DiscordButton, HidesTheLinkAtStartAndShowsItFromTheFirstPress) {
  platform::SeededRandom random(1);
  platform::NullLog log;
  platform::Platform p(random, log);
  DiscordButton* button = nullptr;
  platform::Label* link = nullptr;
  p.RegisterScene("Menu", [&](platform::Platform& q) {
    link = &q.Create<platform::Label>("community.link");  // shown as the scene left it
    button = &q.Create("community").AddComponent<DiscordButton>();
    button->text = link;
  });
  p.LoadScene("Menu");
  EXPECT_FALSE(link->activeInHierarchy());
  button->OnClick();
  EXPECT_TRUE(link->activeInHierarchy());
  // A second press leaves the link shown: the button does not toggle.
  button->OnClick();
  EXPECT_TRUE(link->activeInHierarchy());
}

}  // namespace
}  // namespace cricket
