/*
 * Turns the words of a command line into a competition or a team, and captains and failed lookups
 * back into words. Names are compared after folding both the typed word and the known name.
 */
#include "session/QuickMatch.h"

#include <cctype>
#include <string>

#include "platform/ShownWord.h"

namespace session {

namespace {

// The word in lower case without spaces, for comparing names as typed.
std::string Folded(std::string_view word) {
  std::string folded;
  for (char c : word) {
    if (c != ' ') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

}  // namespace

std::string CaptainWords(const std::array<PolicyName, 2>& captains) {
  if (!HasCaptains(captains)) return {};
  return " --captain1 " + std::string(NameOf(captains[0])) + " --captain2 " +
         std::string(NameOf(captains[1]));
}

std::optional<session::Competition> ParseCompetition(std::string_view word) {
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    if (Folded(info.name) == Folded(word)) return info.id;
  }
  return std::nullopt;
}

std::optional<int> ParseTeam(const session::CompetitionInfo& info, std::string_view word) {
  // One digit below kTeamsPerCompetition is an index; any other word, such as "12", goes on to be
  // compared with the names.
  if (word.size() == 1 && word[0] >= '0' && word[0] < '0' + session::kTeamsPerCompetition) {
    return word[0] - '0';
  }
  const std::string folded = Folded(word);
  // An empty or all-space word is refused before it is compared with the names.
  if (folded.empty()) return std::nullopt;
  for (int k = 0; k < session::kTeamsPerCompetition; ++k) {
    if (Folded(info.displayNames[static_cast<std::size_t>(k)]) == folded) return k;
  }
  return std::nullopt;
}

std::string NoSuchTeam(const session::CompetitionInfo& info, std::string_view word) {
  std::string known;
  for (const auto& name : info.displayNames)
    known += (known.empty() ? "" : ", ") + std::string(name);
  // The range 0-7 is fixed text, so it has to change together with kTeamsPerCompetition.
  return "no team '" + platform::ShownWord(word) + "' in " + std::string(info.name) +
         "; give 0-7 or one of " + known;
}

}  // namespace session
