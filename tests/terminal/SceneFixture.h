#pragma once

#include <functional>
#include <string>
#include <vector>

#include "match/SceneLayout.h"
#include "platform/Platform.h"
#include "terminal/Canvas.h"
#include "terminal/SceneView.h"

namespace terminal_testing {

// A platform holding one hand-built scene, so that screens can be checked line by line
// without depending on the game's rosters or scenes.
class SceneFixture {
 public:
  using Build = std::function<void(platform::Platform&)>;

  explicit SceneFixture(Build build) : platform_(random_, log_) {
    platform_.RegisterScene("Fixture", std::move(build));
    platform_.LoadScene("Fixture");
  }

  platform::Platform& platform() { return platform_; }

  template <class T>
  T& Widget(const std::string& id) {
    return static_cast<T&>(*platform_.FindByName(id));
  }

  // The scene drawn into a canvas of the given size.
  std::vector<std::string> Draw(int rows, int cols, const terminal::ViewState& state = {}) {
    terminal::Canvas canvas(rows, cols);
    map_ = terminal::DrawScene(platform_, state, canvas);
    return canvas.Lines();
  }
  const terminal::ViewMap& map() const { return map_; }

 private:
  platform::SeededRandom random_{1};
  platform::NullLog log_;
  platform::Platform platform_;
  terminal::ViewMap map_;
};

inline platform::GameObject& Group(platform::Platform& p, const std::string& name,
                                   std::string_view word, platform::GameObject* parent = nullptr) {
  platform::GameObject& group = p.Create(name, parent);
  group.SetLayout(std::string(word));
  return group;
}

inline platform::Label& Text(platform::Platform& p, const std::string& id,
                             platform::GameObject& parent, const std::string& text) {
  auto& label = p.Create<platform::Label>(id, &parent);
  label.SetText(text);
  return label;
}

inline platform::Button& Key(platform::Platform& p, const std::string& id,
                             platform::GameObject& parent, const std::string& caption,
                             char shortcut) {
  auto& button = p.Create<platform::Button>(id, &parent);
  button.SetCaption(caption, shortcut);
  return button;
}

struct BatterLine {
  std::string name, figures, out;  // out: the dismissing bowler, empty while not out
  platform::Color color;
};

struct BowlerLine {
  std::string name, figures;
  bool current;
};

inline constexpr platform::Color kYellow{1.0f, 0.92f, 0.015f, 1.0f};
inline constexpr platform::Color kWhite{1, 1, 1, 1};
inline constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A scoreboard laid out as the game's scoreboard scenes are, with the given cards: the chase
// of a T20 second innings, the chase hidden and the margin shown once there is a result.
inline SceneFixture::Build Scoreboard(std::vector<BatterLine> batters,
                                      std::vector<BowlerLine> bowlers,
                                      std::vector<std::string> balls, std::string result = {}) {
  namespace layout = cricket::layout;
  return [=](platform::Platform& p) {
    auto& header = Group(p, "header", layout::kHeader);
    Text(p, "teams", header, "Heat v Strikers");
    Text(p, "team.batting", header, "Strikers");
    Text(p, "team.bowling", header, "Heat");
    Text(p, "scoreline", header, "2/45 (5.3)");
    Text(p, "target", header, "1/160 (20.0)");
    Text(p, "chase", header, "Target 161: need 116 runs from 87 balls").SetActive(result.empty());
    Text(p, "rates", header, "CRR 8.18  RRR 8.00");
    auto& timeline = Group(p, "timeline", layout::kTimeline);
    for (std::size_t i = 0; i < 12; ++i) {
      Text(p, "timeline" + std::to_string(i + 1), timeline, i < balls.size() ? balls[i] : "");
    }
    auto& situation = Group(p, "situation", "situation");
    Text(p, "thisOver", situation, "This over: 1 - W");
    Text(p, "partnership", situation, "Partnership 4 (9)");
    Text(p, "commentary", situation, "5.3 G. Cloverdale to J. Tallowby, no run");
    auto& batting = Group(p, "battingCard", layout::kBattingCard);
    for (std::size_t i = 0; i < batters.size(); ++i) {
      const std::string id = "batter" + std::to_string(i + 1);
      auto& row = Group(p, id, layout::kBatterRow, &batting);
      p.Create<platform::Image>(id + ".background", &row).SetColor(batters[i].color);
      Text(p, id + ".name", row, batters[i].name);
      Text(p, id + ".figures", row, batters[i].figures);
      auto& out = Text(p, id + ".out", row, batters[i].out);
      out.SetActive(!batters[i].out.empty());
    }
    auto& bowling = Group(p, "bowlingCard", layout::kBowlingCard);
    for (std::size_t i = 0; i < bowlers.size(); ++i) {
      const std::string id = "bowler" + std::to_string(i + 1);
      auto& row = Group(p, id, layout::kBowlerRow, &bowling);
      row.SetTag(bowlers[i].current ? "CurrentBowler" : "Bowler");
      Text(p, id + ".name", row, bowlers[i].name);
      Text(p, id + ".figures", row, bowlers[i].figures);
    }
    auto& panel = Group(p, "winningPanel", layout::kResult);
    Text(p, "result", panel, result).SetActive(!result.empty());
    Text(p, "result.margin", panel, result.empty() ? "" : "Heat won by 115 runs")
        .SetActive(!result.empty());
    auto& bar = Group(p, "buttonBar", layout::kButtons);
    Key(p, "bowl", bar, "Bowl", 'b');
    Key(p, "simulate", bar, "Simulate", 's');
  };
}

// The scoreboard most screen checks use: a striker, a non-striker, a dismissed batter with a
// long name, one waiting batter, and two bowlers, the second with the ball.
inline SceneFixture::Build SmallScoreboard(std::string result = {}) {
  return Scoreboard({{"J. Tallowby", "23 (18)", "", kYellow},
                     {"R. Pemberley", "4 (9)", "", kWhite},
                     {"Bartholomew Fitzwilliam-Smythe", "12 (10)", "N. Quenby", kGrey},
                     {"T. Nettleford", "0 (0)", "", kGrey}},
                    {{"N. Quenby", "1/20 (3.0)", false}, {"G. Cloverdale", "1/25 (2.3)", true}},
                    {"4", "W", "-", "1"}, std::move(result));
}

// A mode menu like the game's: a title, a column of choices, a footer and a banner.
inline SceneFixture::Build Menu() {
  namespace layout = cricket::layout;
  return [](platform::Platform& p) {
    auto& title = Group(p, "titleGroup", layout::kTitle);
    Text(p, "title", title, "Dice Cricket");
    Text(p, "subtitle", title, "Choose a competition");
    auto& choices = Group(p, "choices", layout::kMenu);
    Key(p, "test", choices, "Test match", 't');
    Key(p, "t20", choices, "T20 leagues", '2');
    auto& footer = Group(p, "footer", layout::kFooter);
    Key(p, "community", footer, "Community", 'c');
    auto& banner = Group(p, "adBanner", layout::kBanner);
    Text(p, "ad.banner", banner, "Ad: Dice Cricket Pro");
  };
}

// A team selection screen: two captioned dropdowns and a continue button.
inline SceneFixture::Build Selection() {
  namespace layout = cricket::layout;
  return [](platform::Platform& p) {
    auto& pickers = Group(p, "pickers", layout::kSelection);
    const std::vector<std::string> teams{"Strikers", "Heat", "Hurricanes", "Stars", "Sixers"};
    Text(p, "team1.caption", pickers, "First team (bats first)");
    p.Create<platform::Dropdown>("team1", &pickers).SetOptions(teams);
    Text(p, "team2.caption", pickers, "Second team");
    p.Create<platform::Dropdown>("team2", &pickers).SetOptions(teams);
    auto& bar = Group(p, "buttonBar", layout::kButtons);
    Key(p, "continue", bar, "Continue", 'c');
  };
}

}  // namespace terminal_testing
