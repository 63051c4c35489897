#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Platform.h"

namespace platform {
namespace {

int writes = 0;  // how many times a feed has written its text out

void WriteCount(const int& count, std::string& text) {
  ++writes;
  text = std::to_string(count) + " runs";
}

using CountFeed = TextFeed<int, &WriteCount>;

// Feeds a label of another object with its count, as a card feeds its figures.
class Counter : public Component {
 public:
  Label* label = nullptr;
  void Score(int runs) { feed_.Feed(*label, runs); }
  std::string_view ClassName() const override { return "Counter"; }

 private:
  CountFeed feed_;
};

class TextFeedTest : public ::testing::Test {
 protected:
  TextFeedTest() : random(1), platform(random, log) {
    platform.RegisterScene("play", [](Platform& p) {
      Label& score = p.Create<Label>("score");
      p.Create("scorer").AddComponent<Counter>().label = &score;
    });
    platform.RegisterScene("next", [](Platform&) {});
    platform.LoadScene("play");
    label = platform.FindWidget<Label>("score");
    counter = platform.FindByName("scorer")->GetComponent<Counter>();
    writes = 0;
  }

  SeededRandom random;
  MemoryLog log;
  Platform platform;
  Label* label = nullptr;
  Counter* counter = nullptr;
};

// What a label reads once its feed has gone, each way the feed can go: with its scene while
// the label is kept, with its object, on its own; and a label that goes first.
TEST_F(TextFeedTest, ALabelKeepsItsTextWhenItsFeedGoes) {
  struct Case {
    const char* name;
    void (*remove)(Platform& platform, Counter& counter);
  };
  const Case cases[] = {
      {"the feed's scene is unloaded, the label kept",
       [](Platform& p, Counter&) {
         p.KeepAlive(*p.FindByName("score"));
         p.LoadScene("next");
       }},
      {"the feed's object is destroyed",
       [](Platform& p, Counter&) { p.Destroy(*p.FindByName("scorer")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.LoadScene("play");
    label = platform.FindWidget<Label>("score");
    counter = platform.FindByName("scorer")->GetComponent<Counter>();
    counter->Score(3);
    counter->Score(7);
    EXPECT_EQ(writes, 0);  // nothing written while nobody reads
    c.remove(platform, *counter);
    ASSERT_EQ(platform.FindByName("scorer"), nullptr);
    Label* kept = platform.FindWidget<Label>("score");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->text(), "7 runs");
    platform.Destroy(*kept);
    writes = 0;
  }
}

TEST(TextFeed, AFeedOnItsOwnWritesItsTextOutWhenItGoes) {
  SeededRandom random(1);
  MemoryLog log;
  Platform platform(random, log);
  Label& label = platform.Create<Label>("score");
  {
    CountFeed feed;
    feed.Feed(label, 12);
  }
  EXPECT_EQ(label.text(), "12 runs");
}

TEST(TextFeed, AFeedOutlivesItsLabel) {
  SeededRandom random(1);
  MemoryLog log;
  Platform platform(random, log);
  CountFeed feed;
  feed.Feed(platform.Create<Label>("score"), 4);
  platform.Destroy(*platform.FindByName("score"));
  writes = 0;
  feed.Feed(platform.Create<Label>("again"), 5);  // a new label, not the freed one
  EXPECT_EQ(platform.FindWidget<Label>("again")->text(), "5 runs");
  EXPECT_EQ(writes, 1);
}

TEST_F(TextFeedTest, EveryFeedCountsAsAChangeAndTheTextIsWrittenOnceWhenRead) {
  const std::uint64_t changes = label->textChanges();
  const std::uint64_t revision = platform.revision();
  counter->Score(1);
  counter->Score(2);
  counter->Score(2);
  EXPECT_EQ(label->textChanges(), changes + 3);
  EXPECT_EQ(platform.revision(), revision + 3);
  EXPECT_EQ(label->text(), "2 runs");
  EXPECT_EQ(label->text(), "2 runs");
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(label->textChanges(), changes + 3);  // reading changes nothing
}

TEST_F(TextFeedTest, SettingTheTextAfterAFeedReplacesIt) {
  counter->Score(9);
  label->SetText("rain stopped play");
  EXPECT_EQ(label->text(), "rain stopped play");
  // The feed no longer stands for the label's text, even when it goes.
  platform.Destroy(*platform.FindByName("scorer"));
  EXPECT_EQ(label->text(), "rain stopped play");
  EXPECT_EQ(writes, 0);
  // Fed no longer, the same text again changes nothing.
  const std::uint64_t changes = label->textChanges();
  label->SetText("rain stopped play");
  EXPECT_EQ(label->textChanges(), changes);
}

TEST_F(TextFeedTest, AFeedMovedToAnotherLabelLeavesTheFirstItsText) {
  Label& other = platform.Create<Label>("other");
  counter->Score(5);
  CountFeed feed;
  feed.Feed(*label, 6);  // the label now reads from here; the counter's feed lets go
  feed.Feed(other, 8);   // and the first label is written out with what it was fed
  EXPECT_EQ(label->text(), "6 runs");
  EXPECT_EQ(other.text(), "8 runs");
}

TEST_F(TextFeedTest, ShowWritesTheFirstNumbersAsTextAndLaterOnlyChanges) {
  label->SetText("0 runs");
  const std::uint64_t changes = label->textChanges();
  CountFeed feed;
  feed.Show(*label, 0);  // the text the scene already wrote
  EXPECT_EQ(label->textChanges(), changes);
  feed.Show(*label, 4);
  feed.Show(*label, 4);
  EXPECT_EQ(label->textChanges(), changes + 1);
  EXPECT_EQ(label->text(), "4 runs");
}

}  // namespace
}  // namespace platform
