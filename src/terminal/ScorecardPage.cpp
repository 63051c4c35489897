/*
 * Turns the record of a played or running match into a title row and a scrollable scorecard of
 * plain text rows. A requested innings is first settled by PageInnings, whose answer, counted from
 * 1 or 0 for none, the two drawing functions take as it is. DrawScorecard writes the title, has
 * CardLines build the whole card from the record's JSON view, then copies the window of rows that
 * the scroll position picks. The drawing also fills in the context's map with the innings count,
 * the scroll limit and the click targets, which must match what is on the screen.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Ordinal.h"
#include "session/InningsState.h"
#include "terminal/MatchPages.h"
#include "terminal/Text.h"

namespace terminal::view {

namespace {

using Json = nlohmann::ordered_json;

// One row of a page's text.
struct PageLine {
  std::string text;
  Style style;
};

// Six columns is the width of "Batter" and of "Bowler", so those headings stay whole however far
// the names are narrowed.
constexpr int kMinColumn = 6;

// "9/124 (20.0)": wickets first, as the scoreboard writes a score.
std::string ScoreOf(const Json& card) {
  const Json& total = card["total"];
  return std::to_string(total["wickets"].get<int>()) + "/" +
         std::to_string(total["runs"].get<int>()) + " (" + total["overs"].get<std::string>() + ")";
}

// The two name columns narrowed, the wider first, until the line fits the width.
void Narrow(int& first, int& second, int room) {
  // On a tie the first column gives way. With 20 and 15 columns and room for 30, the first drops
  // to 15 and the second is untouched. When both are down to the minimum the loop ends even though
  // the line is still too wide, so the result can exceed the room.
  while (first + second > room && (first > kMinColumn || second > kMinColumn)) {
    int& wider = first >= second ? first : second;
    if (wider <= kMinColumn) break;
    --wider;
  }
}

std::string Right(const std::string& text, int width) { return Fit(text, width, Align::Right); }

// The texts side by side, three spaces apart, wrapping at the width, each row indented.
void AddPacked(const std::vector<std::string>& texts, int width, std::vector<PageLine>& lines) {
  // A row of one column holds nothing but the indent, which is how the code below tells an empty
  // row from a started one. A text wider than the page therefore gets a row to itself with no
  // blank row before it. At width 20, two texts of 8 columns take two rows, since 10 + 3 + 8 is
  // 21.
  std::string row = " ";
  for (const std::string& text : texts) {
    if (Columns(row) > 1 && Columns(row) + 3 + Columns(text) > width) {
      lines.push_back({row, {}});
      row.assign(1, ' ');
    }
    row += Columns(row) > 1 ? "   " : " ";
    row += text;
  }
  // The last row is still pending when the loop ends; with no texts at all it reads "none"
  // instead.
  lines.push_back({Columns(row) > 1 ? row : "  none", {}});
}

// The card of the innings as rows of text, in the order a scorer's book keeps them. Batters
// still to come in an innings in play are yet to bat; they did not bat only once it is `over`.
std::vector<PageLine> CardLines(const Json& card, bool over, int width) {
  const Style heading{.bold = true, .underline = true};
  // Both the width of the column and its cells go through this one function, so "yet to bat" is
  // measured as it will be shown.
  const auto howOut = [over](const Json& batter) -> std::string {
    return !over && !batter["batted"].get<bool>() ? "yet to bat" : batter["howOut"];
  };
  std::vector<PageLine> lines;
  int name = kMinColumn, how = 7;
  for (const Json& batter : card["batting"]) {
    // Widths are counted in screen columns, not bytes, so that names with accented letters still
    // line up.
    name = std::max(name, Columns(batter["name"].get<std::string>()));
    how = std::max(how, Columns(howOut(batter)));
  }
  // The figures take 4 x 5 + 8 = 28 columns and the two single spaces 2 more, which makes the 30;
  // another 2 are kept free. At width 80 the two columns share 48, so 20 and 35 become 20 and 28.
  Narrow(name, how, width - 2 - 30);
  lines.push_back({std::string(" ").append(Fit("Batter", name)) + " " + Fit("How out", how) +
                       Right("R", 5) + Right("B", 5) + Right("4s", 5) + Right("6s", 5) +
                       Right("SR", 8),
                   heading});
  for (const Json& batter : card["batting"]) {
    std::string line = std::string(" ").append(Fit(batter["name"].get<std::string>(), name)) + " " +
                       Fit(howOut(batter), how);
    // A batter who has not batted gets no figures at all, rather than a row of noughts.
    if (batter["batted"].get<bool>()) {
      for (const char* figure : {"runs", "balls", "fours", "sixes"}) {
        line += Right(std::to_string(batter[figure].get<int>()), 5);
      }
      line += Right(batter["strikeRate"].get<std::string>(), 8);
    }
    lines.push_back({line, {}});
  }
  // The total with the run rate once a ball has been bowled: the view's total text.
  const Json& total = card["total"];
  const std::string sum = total["balls"].get<int>() > 0
                              ? card["totalText"].get<std::string>()
                              : std::to_string(total["wickets"].get<int>()) + "/" +
                                    std::to_string(total["runs"].get<int>()) + " (" +
                                    total["overs"].get<std::string>() + " ov)";
  lines.push_back({" Total " + sum, Style{.bold = true}});
  lines.push_back({});

  // The bowling table has one flexible column, so the second one given to Narrow is zero wide and
  // is never the one shortened. The figures take 27 columns and the indent 1, together the 28
  // taken off the width.
  int bowler = kMinColumn, unused = 0;
  for (const Json& line : card["bowling"]) {
    bowler = std::max(bowler, Columns(line["name"].get<std::string>()));
  }
  Narrow(bowler, unused, width - 2 - 26);
  lines.push_back({std::string(" ").append(Fit("Bowler", bowler)) + Right("O", 7) + Right("M", 4) +
                       Right("R", 5) + Right("W", 4) + Right("Econ", 7),
                   heading});
  for (const Json& line : card["bowling"]) {
    lines.push_back({std::string(" ").append(Fit(line["name"].get<std::string>(), bowler)) +
                         Right(line["overs"].get<std::string>(), 7) +
                         Right(std::to_string(line["maidens"].get<int>()), 4) +
                         Right(std::to_string(line["runs"].get<int>()), 5) +
                         Right(std::to_string(line["wickets"].get<int>()), 4) +
                         Right(line["economy"].get<std::string>(), 7),
                     {}});
  }
  if (card["bowling"].empty()) lines.push_back({"  no ball bowled yet", {}});
  lines.push_back({});

  lines.push_back({" Fall of wickets", heading});
  std::vector<std::string> falls;
  // The view already words each fall, so the texts are packed as they come; the partnerships below
  // are worded here from their numbers.
  for (const Json& fall : card["fallOfWickets"]) falls.push_back(fall["text"]);
  AddPacked(falls, width, lines);
  lines.push_back({});
  lines.push_back({" Partnerships", heading});
  std::vector<std::string> stands;
  for (const Json& stand : card["partnerships"]) {
    stands.push_back(platform::Ordinal(stand["wicket"].get<int>()) + " " +
                     std::to_string(stand["runs"].get<int>()) + " (" +
                     std::to_string(stand["balls"].get<int>()) + ")" +
                     (stand["unbroken"].get<bool>() ? " unbroken" : ""));
  }
  AddPacked(stands, width, lines);
  return lines;
}

}  // namespace

// Zero, a negative number or one past the end falls back to the latest innings: with two innings,
// asking for 5 gives 2. Before the first innings the answer is 0, which callers must check before
// indexing.
int PageInnings(const PageRecord& record, int asked) {
  const int count = static_cast<int>(record.view["innings"].size());
  return asked >= 1 && asked <= count ? asked : count;
}

int DrawPageTitle(DrawContext& context, const PageRecord& record, int innings,
                  const std::string& title) {
  const int count = static_cast<int>(record.view["innings"].size());
  context.map.innings = count;
  std::string text = title;
  if (innings > 0) {
    // Innings are numbered from 1, the JSON array from 0.
    const Json& card = record.view["innings"][static_cast<std::size_t>(innings - 1)];
    text += ": " + platform::Ordinal(innings) + " innings, " + card["team"].get<std::string>() +
            " " + ScoreOf(card);
  }
  context.canvas.Write(0, context.left, text, Headline(context.state.colours), context.width);
  // The innings to choose from, at the right; a click on one shows it.
  int col = context.left + context.width;
  // Laid from the right edge leftwards, so the highest number comes first. With two innings in 80
  // columns from column 0, " 2 " starts at 77 and " 1 " at 74. A single innings leaves nothing to
  // choose and shows no number. They are written after the title and so cover the end of a long
  // one.
  for (int n = count; n >= 1 && count > 1; --n) {
    const std::string chip = std::string(" ").append(std::to_string(n)) + " ";
    col -= Columns(chip);
    const Style style = n == innings ? Focused(Style{}) : Style{};
    context.canvas.Write(0, col, chip, style);
    // The click stands for typing the digit, so mouse and keyboard take the same path.
    context.map.hits.push_back({0, col, Columns(chip), HitKind::Key, {}, '0' + n});
  }
  return 1;
}

void DrawScorecard(DrawContext& context, const PageRecord& record, int innings) {
  DrawPageTitle(context, record, innings, "Scorecard");
  if (innings == 0) {
    context.canvas.Write(2, context.left, " No ball has been bowled yet.");
    return;
  }
  const auto lines = CardLines(record.view["innings"][static_cast<std::size_t>(innings - 1)],
                               session::InningsOver(record.book, innings), context.width);
  // One row is taken by the title and one is left for the bottom row.
  const int room = context.canvas.rows() - 2;
  const int total = static_cast<int>(lines.size());
  context.map.scrollMax = std::max(0, total - room);
  // The stored scroll may be too far for this card, after a change of innings or of window size,
  // so it is limited here for the drawing. The limit is never below 0, as std::clamp needs its
  // bounds in order.
  const int first = std::clamp(context.state.scroll, 0, context.map.scrollMax);
  for (int r = 0; r < room && first + r < total; ++r) {
    const int index = first + r;
    const PageLine& line = lines[static_cast<std::size_t>(index)];
    context.canvas.Write(1 + r, context.left, line.text, line.style, context.width);
  }
  // Where the text runs on past the screen, the last row says so.
  if (first + room < total) {
    context.canvas.Fill(room, context.left, context.width, Style{});
    // The notice covers a row of text, which is why 1 is added: with 40 rows, room for 22 and no
    // scroll, 21 stay readable and 19 are still to come. At the end of the scroll the condition
    // fails and the last row of the card shows.
    const int more = total - first - room + 1;
    context.canvas.Write(
        room, context.left,
        " ... " + std::to_string(more) + (more == 1 ? " more row" : " more rows") + ": Down",
        Style{.dim = true});
  }
}

}  // namespace terminal::view
