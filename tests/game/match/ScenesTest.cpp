#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Player.h"
#include "match/Settings.h"
#include "platform/Widgets.h"

namespace {

using testing_support::Player;

// What a shown object of a menu offers: "button id caption", "dropdown id option,option,...",
// or "label id" for a line that is only read.
std::vector<std::string> Offered(platform::Platform& p) {
  std::vector<std::string> offered;
  p.ForEachObject([&](platform::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    switch (object.widgetKind()) {
      case platform::WidgetKind::Button:
        offered.push_back("button " + object.name() + " " +
                          static_cast<platform::Button&>(object).caption());
        break;
      case platform::WidgetKind::Dropdown: {
        std::string line = "dropdown " + object.name() + " ";
        for (const std::string& option : static_cast<platform::Dropdown&>(object).options()) {
          line += option + ",";
        }
        offered.push_back(line);
        break;
      }
      case platform::WidgetKind::Label:
        offered.push_back("label " + object.name());
        break;
      default:
        break;
    }
  });
  return offered;
}

std::vector<std::string> Without(std::vector<std::string> lines, const std::string& prefix) {
  std::erase_if(lines, [&](const std::string& line) { return line.starts_with(prefix); });
  return lines;
}

struct MenuCase {
  const char* name;
  std::vector<std::string> presses;  // from the mode menu
};

class UnwatchedMenus : public ::testing::TestWithParam<MenuCase> {};

// A menu nobody watches has no headings, captions or community link, and every button and
// picker of the watched menu but the community button, saying the same.
TEST_P(UnwatchedMenus, KeepEveryButtonAndPickerAndNoLineToRead) {
  cricket::GameSettings unwatchedSettings;
  unwatchedSettings.boardWatched = false;
  Player watched(7);
  Player unwatched(7, unwatchedSettings);
  for (const std::string& id : GetParam().presses) {
    ASSERT_TRUE(watched.Press(id)) << id;
    ASSERT_TRUE(unwatched.Press(id)) << id;
  }
  const std::vector<std::string> seen = Offered(watched.platform());
  const std::vector<std::string> offered = Offered(unwatched.platform());
  EXPECT_NE(Without(seen, "label"), seen) << "the watched menu shows lines to read";
  EXPECT_EQ(Without(offered, "label"), offered);
  EXPECT_EQ(offered, Without(Without(seen, "label"), "button community "));
}

INSTANTIATE_TEST_SUITE_P(Menus, UnwatchedMenus,
                         ::testing::Values(MenuCase{"mode", {}}, MenuCase{"t20", {"t20"}},
                                           MenuCase{"test", {"test"}}, MenuCase{"odi", {"odi"}},
                                           MenuCase{"bbl", {"t20", "bbl"}},
                                           MenuCase{"ipl", {"t20", "ipl"}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
