/*
 * Checks the JSON view of a session scene by scene. Each table entry plays a new session to some
 * point, and the shared test takes one view there and looks up nodes by id in its tree of groups,
 * comparing each with the JSON expected or with null for a node that must be absent. A separate
 * test covers what groups themselves carry and the order in which they stand. The helpers that
 * reach the team pickers and the scoreboard build on each other and expect a session still at the
 * opening menu.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "session/Session.h"

namespace {

using Json = nlohmann::ordered_json;
using session::Session;

// The node of that id anywhere in the view, or null.
Json FindNode(const Json& nodes, const std::string& id) {
  for (const Json& node : nodes) {
    if (node.at("id") == id) return node;
    if (node.contains("children")) {
      // The search goes depth first and returns the first node with the id. A null result from one
      // branch means only that the id is not below it, so the loop goes on to the next sibling.
      if (Json found = FindNode(node.at("children"), id); !found.is_null()) return found;
    }
  }
  return nullptr;
}

// One row of the table: play takes a session fresh from its constructor to the point to be viewed,
// and scene is the name the view must then give.
struct ViewCase {
  std::string name;
  std::function<void(Session&)> play;
  std::string scene;
  // Nodes expected whole, by id; null: the node must not be in the view.
  std::vector<std::pair<std::string, Json>> nodes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ViewCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

void ToBblSelection(Session& s) {
  s.Press("t20");
  s.Press("bbl");
}

void ToScoreboard(Session& s) {
  ToBblSelection(s);
  s.Select("team1", 4);
  s.Select("team2", 6);
  s.Press("continue");
  s.RunFrames(2);
}

class SceneView : public testing::TestWithParam<ViewCase> {};

TEST_P(SceneView, ShowsTheShownWidgetsInTheirGroups) {
  const ViewCase& c = GetParam();
  Session game(7);
  c.play(game);
  const Json view = game.View();
  EXPECT_EQ(view.at("scene"), c.scene);
  EXPECT_EQ(view.at("frame"), game.scene().frame());
  EXPECT_EQ(view.at("revision"), game.revision());
  for (const auto& [id, expected] : c.nodes) {
    // Nodes are compared whole, children and key order included, so a key added to the view fails
    // here until the expected text has it too.
    EXPECT_EQ(FindNode(view.at("groups"), id), expected) << id;
  }
}

// Colours are compared exactly. The long decimals are single-precision values widened to double,
// 235/255 and 4/255 in the batter's background, so shortening them to 0.9216 or 0.0157 would fail
// the case.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneView,
    testing::Values(
        ViewCase{"ModeMenu",
                 [](Session&) {},
                 "GameMode",
                 {{"choices", Json::parse(R"j({"id": "choices", "layout": "menu", "children": [
                      {"id": "test", "kind": "button", "caption": "Test match", "key": "t"},
                      {"id": "t20", "kind": "button", "caption": "T20 leagues", "key": "2"},
                      {"id": "odi", "kind": "button", "caption": "One-day international",
                       "key": "o"}]})j")},
                  {"subtitle", Json::parse(R"j({"id": "subtitle", "kind": "label",
                                               "text": "Choose a competition"})j")},
                  // Hidden until the community button is pressed; no banner before it is ready.
                  {"community.link", nullptr},
                  {"adBanner", nullptr}}},
        ViewCase{"CommunityLinkAndBanner",
                 [](Session& s) {
                   // Pressing reveals the link, but the banner needs frames to pass, which is why
                   // the case above, running none, expects no banner.
                   s.Press("community");
                   s.RunFrames(40);
                 },
                 "GameMode",
                 {{"community.link", Json::parse(R"j({"id": "community.link", "kind": "label",
                                   "text": "Community: discord.gg/dicecricket"})j")},
                  {"adBanner", Json::parse(R"j({"id": "adBanner", "layout": "banner", "children": [
                      {"id": "ad.banner", "kind": "label", "text": "Test ad: Dice Cricket Pro"}]})j")}}},
        ViewCase{"TeamPickers",
                 [](Session& s) {
                   ToBblSelection(s);
                   s.Select("team2", 5);
                 },
                 "BBL",
                 {{"team2", Json::parse(R"j({"id": "team2", "kind": "dropdown", "options": [
                      "Strikers", "Heat", "Hurricanes", "Renegades", "Stars", "Scorchers",
                      "Sixers", "Thunder"], "selected": 5})j")}}},
        ViewCase{
            "Scoreboard",
            ToScoreboard,
            "Scoreboard",
            {{"scoreline",
              Json::parse(R"j({"id": "scoreline", "kind": "label", "text": "0/0 (0.0)"})j")},
             {"batter1.background", Json::parse(R"j({"id": "batter1.background", "kind": "image",
                                   "color": [1.0, 0.9215686321258545, 0.01568627543747425, 1.0]})j")},
             {"bowl", Json::parse(R"j({"id": "bowl", "kind": "button", "caption": "Bowl",
                                           "key": "b"})j")},
             // A batter yet to come in shows no dismissal, and the next innings waits.
             {"batter3.out", nullptr},
             {"next", nullptr},
             {"result", nullptr}}}));

// A group carries its layout word and its tag, which tells a card's state.
TEST(SceneViewGroups, CarryLayoutAndTag) {
  Session game(7);
  ToScoreboard(game);
  const Json view = game.View();
  const Json opener = FindNode(view.at("groups"), "batter1");
  EXPECT_EQ(opener.at("layout"), "batterRow");
  EXPECT_EQ(opener.at("tag"), "CurrentBatter");
  EXPECT_EQ(FindNode(view.at("groups"), "batter3").at("tag"), "Batter");
  // A group without a tag leaves the key out altogether instead of carrying an empty one.
  EXPECT_EQ(FindNode(view.at("groups"), "header").count("tag"), 0u);
  std::vector<std::string> top;
  for (const Json& group : view.at("groups")) top.push_back(group.at("id"));
  // Only the outermost groups are listed, and their order counts; batter1 is found above but is
  // missing here because it sits inside another group.
  EXPECT_EQ(top, (std::vector<std::string>{"header", "timeline", "situation", "battingCard",
                                           "bowlingCard", "winningPanel", "buttonBar"}));
}

}  // namespace
