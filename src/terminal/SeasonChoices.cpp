/*
 * Builds the lists of choices the season's screens offer, each choice a key and its label. Nothing
 * is kept between calls: a list is made afresh from the view, setting or scene passed in, so a
 * label such as Play can change with the season's step. Drawing and key handling agree as long as
 * both ask here with the same argument.
 */
#include "terminal/SeasonChoices.h"

#include <string>

#include "terminal/CaptainBoard.h"
#include "terminal/ControlKeys.h"
#include "terminal/Text.h"

namespace terminal::sheet {

using season::Step;

std::vector<Choice> HubActions(const season::HubView& hub) {
  if (hub.step == Step::Finished) {
    return {{'n', "New season"}, {'f', "Fixtures/results"}, {'c', "Scorecard"}, {'g', "Charts"},
            {'l', "Leaders"},    {'t', "Title race"},       {'r', "Records"},   {'q', "Quit"}};
  }
  // A match left for the hub waits where it was: Play goes back to it.
  const char* play = hub.step == Step::Playing ? "Back to the match" : "Play";
  return {{'p', play},     {'s', "Simulate"}, {'f', "Fixtures/results"}, {'c', "Scorecard"},
          {'g', "Charts"}, {'l', "Leaders"},  {'t', "Title race"},       {'q', "Quit"}};
}

std::vector<Choice> CompetitionChoices() {
  std::vector<Choice> choices;
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    // The key is the name's first letter in lower case, so names must not be empty and their
    // initials must differ.
    choices.push_back(
        {keys::Lower(static_cast<unsigned char>(info.name[0])), std::string(info.name)});
  }
  return choices;
}

std::vector<Choice> TeamChoices(session::Competition competition) {
  std::vector<Choice> choices;
  const auto& names = session::InfoOf(competition).displayNames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The key is counted up from '1': index 0 gives '1' and index 7 gives '8'. One digit serves
    // nine sides at most.
    choices.push_back({'1' + static_cast<int>(i), std::string(names[i])});
  }
  return choices;
}

std::vector<Choice> SeasonCaptainChoices(const season::CaptainSetting& setting) {
  return {
      {kCaptainedKey, std::string("You captain your side: ") + (setting.captain ? "yes" : "no ")},
      {kLevelKey, "Computer captains: " + Fit(LevelName(setting.opponent), 6)}};
}

std::vector<Choice> FinishedSeasonChoices() {
  return {{'r', "Its records: the final table"}, {'n', "New season"}};
}

std::vector<Choice> TossChoices() { return {{'b', "Bat"}, {'f', "Field"}}; }

std::vector<Choice> SuperOverActions(const season::SuperOverScene& scene) {
  if (scene.over) return {{'h', "Back to the hub"}};
  return {{'b', "Bowl"}, {'s', "Simulate"}};
}

}  // namespace terminal::sheet
