/*
 * Lays out one innings' scorecard, and the margin of a decided match, as fixed-width text on a
 * stream. WriteScorecard asks the session for a view of the innings, passes it to the batting and
 * bowling tables, then turns the wickets and partnerships into strings for WriteList to wrap.
 * Nothing is kept between calls, so the order of output is simply the order of the calls.
 */
#include "headless/ScorecardText.h"

#include <ostream>
#include <string>

#include "platform/Ordinal.h"
#include "session/ScorebookView.h"

namespace headless {

namespace {

constexpr std::size_t kNameWidth = 18;
constexpr std::size_t kHowOutWidth = 22;
constexpr std::size_t kListWidth = 92;  // where a list of wickets or stands wraps

// The text padded with spaces to the width, on the right or on the left.
std::string Pad(std::string text, std::size_t width, bool right = false) {
  // Text already at the width comes back whole, never cut: a long name pushes its row to the
  // right. The early return also keeps the unsigned subtraction below from wrapping round.
  if (text.size() >= width) return text;
  const std::string fill(width - text.size(), ' ');
  return right ? fill + text : text + fill;
}

// Numbers right-aligned in columns of the width.
std::string Column(const std::string& text, std::size_t width) { return Pad(text, width, true); }
std::string Column(int value, std::size_t width) { return Column(std::to_string(value), width); }

// Writes the items after the heading, separated by commas and wrapped under it.
void WriteList(const std::string& heading, const std::vector<std::string>& items,
               std::ostream& out) {
  std::string line = "  " + heading + ":";
  if (items.empty()) line += " none";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
    // The 1 is the space before the item, and the item's comma is already counted. A line of 80
    // takes an item of 11 (80 + 1 + 11 = 92) but wraps before one of 12. An item too long for any
    // line is not split.
    if (line.size() + 1 + item.size() > kListWidth) {
      out << line << '\n';
      line = "   ";
    }
    line += " " + item;
  }
  out << line << '\n';
}

// Heading and rows must use the same widths to line up: 2 + 18 + 22 + 4 * 5 + 8 = 70 characters
// for a full row.
void WriteBatting(const session::ScorecardInnings& card, std::ostream& out) {
  out << "  " << Pad("Batter", kNameWidth) << Pad("How out", kHowOutWidth) << Column("R", 5)
      << Column("B", 5) << Column("4s", 5) << Column("6s", 5) << Column("SR", 8) << '\n';
  for (const auto& line : card.batting) {
    std::string row = "  " + Pad(line.name, kNameWidth) + Pad(line.howOut, kHowOutWidth);
    // A player who has not batted gets blank figures, not zeros; the loop below then strips the
    // padding left at the end of the row.
    if (line.batted) {
      row += Column(line.runs, 5) + Column(line.balls, 5) + Column(line.fours, 5) +
             Column(line.sixes, 5) + Column(line.strikeRate, 8);
    }
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out << row << '\n';
  }
  out << "  Total: " << card.totalText << '\n';
}

void WriteBowling(const session::ScorecardInnings& card, std::ostream& out) {
  out << "  " << Pad("Bowler", kNameWidth) << Column("O", 6) << Column("M", 4) << Column("R", 5)
      << Column("W", 4) << Column("Econ", 8) << '\n';
  for (const auto& line : card.bowling) {
    out << "  " << Pad(line.name, kNameWidth) << Column(line.overs, 6) << Column(line.maidens, 4)
        << Column(line.runs, 5) << Column(line.wickets, 4) << Column(line.economy, 8) << '\n';
  }
}

}  // namespace

void WriteScorecard(const cricket::Scorebook& book, int innings, std::ostream& out) {
  const auto card = session::ScorecardOf(book, innings);
  if (!card) return;
  out << '\n' << platform::Ordinal(innings) << " innings: " << card->team << " batting\n";
  WriteBatting(*card, out);
  WriteBowling(*card, out);
  std::vector<std::string> falls;
  for (const auto& fall : card->fallOfWickets) falls.push_back(fall.text);
  WriteList("Fall of wickets", falls, out);
  std::vector<std::string> stands;
  for (const auto& pair : card->partnerships) {
    stands.push_back(platform::Ordinal(pair.wicket) + " " + std::to_string(pair.runs) + " (" +
                     std::to_string(pair.balls) + ")" + (pair.unbroken ? "*" : ""));
  }
  WriteList("Partnerships", stands, out);
}

void WriteMargin(const cricket::Scorebook& book, std::ostream& out) {
  if (const auto margin = session::MarginTextOf(book)) out << *margin << '\n';
}

}  // namespace headless
