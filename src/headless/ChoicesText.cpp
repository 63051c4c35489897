/*
 * Filters a match's choices down to one innings and prints them as a single block. A choice at
 * ball 0 opens an over's line and later ones are appended to it, so the list must come in playing
 * order.
 */
#include "headless/ChoicesText.h"

#include <optional>
#include <ostream>

#include "session/Record.h"

namespace headless {

void WriteChoices(const cricket::Scorebook& book, int innings,
                  const std::vector<session::ChoiceMade>& choices, std::ostream& out) {
  const std::optional<session::InningsNumbers> numbers = session::NumbersOf(book, innings);
  if (!numbers) return;
  const std::string_view batting = session::TeamNameOf(book, numbers->battingSide);
  const std::string_view fielding = session::TeamNameOf(book, 1 - numbers->battingSide);
  bool any = false;
  for (const session::ChoiceMade& choice : choices) {
    if (choice.innings != innings) continue;
    if (!any) out << "  Choices (" << batting << " bat, " << fielding << " field):";
    any = true;
    const std::string_view intent = session::NameOf(choice.intent);
    const std::string_view plan = session::NameOf(choice.plan);
    if (choice.ball == 0) {
      // Overs count from 0 but are headed from 1: over 1, ball 0 opens "Over 2", and a change at
      // ball 4 of it reads "after 1.4".
      out << "\n    Over " << choice.over + 1 << ": " << intent << ", " << plan;
      if (choice.bowler > 0) {
        out << ", " << numbers->bowlers[static_cast<std::size_t>(choice.bowler - 1)].name
            << " picked";
      }
    } else {
      out << "; after " << choice.over << '.' << choice.ball << ": " << intent << ", " << plan;
    }
  }
  if (any) out << '\n';
}

}  // namespace headless
