#include <algorithm>
#include <string>
#include <vector>

#include "platform/Ordinal.h"
#include "result/ScoreFigures.h"
#include "result/Scorebook.h"
#include "session/InningsState.h"
#include "terminal/MatchPages.h"
#include "terminal/Text.h"

namespace terminal::view {

namespace {

namespace figures = cricket::figures;

// One row of a page's text.
struct PageLine {
  std::string text;
  Style style;
};

constexpr int kMinColumn = 6;

// "9/124 (20.0)": wickets first, as the scoreboard writes a score.
std::string ScoreOf(const figures::InningsFigures& card) {
  return std::to_string(card.wickets) + "/" + std::to_string(card.runs) + " (" +
         figures::OversText(card.balls) + ")";
}

// The two name columns narrowed, the wider first, until the line fits the width.
void Narrow(int& first, int& second, int room) {
  while (first + second > room && (first > kMinColumn || second > kMinColumn)) {
    int& wider = first >= second ? first : second;
    if (wider <= kMinColumn) break;
    --wider;
  }
}

std::string Right(const std::string& text, int width) { return Fit(text, width, Align::Right); }

// The texts side by side, three spaces apart, wrapping at the width, each row indented.
void AddPacked(const std::vector<std::string>& texts, int width, std::vector<PageLine>& lines) {
  std::string row = " ";
  for (const std::string& text : texts) {
    if (Columns(row) > 1 && Columns(row) + 3 + Columns(text) > width) {
      lines.push_back({row, {}});
      row.assign(1, ' ');
    }
    row += Columns(row) > 1 ? "   " : " ";
    row += text;
  }
  lines.push_back({Columns(row) > 1 ? row : "  none", {}});
}

// The card of the innings as rows of text, in the order a scorer's book keeps them.
std::vector<PageLine> CardLines(const figures::InningsFigures& card, int width) {
  const Style heading{.bold = true, .underline = true};
  std::vector<PageLine> lines;
  int name = kMinColumn, how = 7;
  for (const auto& batter : card.batting) {
    name = std::max(name, Columns(batter.name));
    how = std::max(how, Columns(batter.howOut));
  }
  Narrow(name, how, width - 2 - 30);
  lines.push_back({std::string(" ").append(Fit("Batter", name)) + " " + Fit("How out", how) +
                       Right("R", 5) + Right("B", 5) + Right("4s", 5) + Right("6s", 5) +
                       Right("SR", 8),
                   heading});
  for (const auto& batter : card.batting) {
    std::string line =
        std::string(" ").append(Fit(batter.name, name)) + " " + Fit(batter.howOut, how);
    if (batter.batted) {
      line += Right(std::to_string(batter.runs), 5) + Right(std::to_string(batter.balls), 5) +
              Right(std::to_string(batter.fours), 5) + Right(std::to_string(batter.sixes), 5) +
              Right(figures::StrikeRateText(batter.runs, batter.balls), 8);
    }
    lines.push_back({line, {}});
  }
  std::string total = " Total " + std::to_string(card.wickets) + "/" + std::to_string(card.runs) +
                      " (" + figures::OversText(card.balls) + " ov";
  if (card.balls > 0) total += ", RR " + figures::EconomyText(card.runs, card.balls);
  lines.push_back({total + ")", Style{.bold = true}});
  lines.push_back({});

  int bowler = kMinColumn, unused = 0;
  for (const auto& line : card.bowling) bowler = std::max(bowler, Columns(line.name));
  Narrow(bowler, unused, width - 2 - 26);
  lines.push_back({std::string(" ").append(Fit("Bowler", bowler)) + Right("O", 7) + Right("M", 4) +
                       Right("R", 5) + Right("W", 4) + Right("Econ", 7),
                   heading});
  for (const auto& line : card.bowling) {
    lines.push_back(
        {std::string(" ").append(Fit(line.name, bowler)) +
             Right(figures::OversText(line.balls), 7) + Right(std::to_string(line.maidens), 4) +
             Right(std::to_string(line.runs), 5) + Right(std::to_string(line.wickets), 4) +
             Right(figures::EconomyText(line.runs, line.balls), 7),
         {}});
  }
  if (card.bowling.empty()) lines.push_back({"  no ball bowled yet", {}});
  lines.push_back({});

  lines.push_back({" Fall of wickets", heading});
  std::vector<std::string> falls;
  for (const auto& fall : card.fallOfWickets) falls.push_back(figures::FallOfWicketText(fall));
  AddPacked(falls, width, lines);
  lines.push_back({});
  lines.push_back({" Partnerships", heading});
  std::vector<std::string> stands;
  for (const auto& stand : card.partnerships) {
    stands.push_back(platform::Ordinal(stand.wicket) + " " + std::to_string(stand.runs) + " (" +
                     std::to_string(stand.balls) + ")" + (stand.unbroken ? " unbroken" : ""));
  }
  AddPacked(stands, width, lines);
  return lines;
}

}  // namespace

int PageInnings(const cricket::Scorebook& book, int asked) {
  const int count = static_cast<int>(book.innings().size());
  return asked >= 1 && asked <= count ? asked : count;
}

int DrawPageTitle(DrawContext& context, const cricket::Scorebook& book, int innings,
                  const std::string& title) {
  const int count = static_cast<int>(book.innings().size());
  context.map.innings = count;
  std::string text = title;
  if (innings > 0) {
    const figures::InningsFigures card = figures::FiguresOf(book, innings);
    text += ": " + platform::Ordinal(innings) + " innings, " +
            std::string(book.teamName(card.battingSide)) + " " + ScoreOf(card);
  }
  context.canvas.Write(0, context.left, text, Headline(context.state.colours), context.width);
  // The innings to choose from, at the right; a click on one shows it.
  int col = context.left + context.width;
  for (int n = count; n >= 1 && count > 1; --n) {
    const std::string chip = std::string(" ").append(std::to_string(n)) + " ";
    col -= Columns(chip);
    const Style style = n == innings ? Focused(Style{}) : Style{};
    context.canvas.Write(0, col, chip, style);
    context.map.hits.push_back({0, col, Columns(chip), HitKind::Key, {}, '0' + n});
  }
  return 1;
}

void DrawScorecard(DrawContext& context, const cricket::Scorebook& book, int innings) {
  DrawPageTitle(context, book, innings, "Scorecard");
  if (innings == 0) {
    context.canvas.Write(2, context.left, " No ball has been bowled yet.");
    return;
  }
  figures::InningsFigures card = figures::FiguresOf(book, innings);
  // Batters still to come in an innings in play are yet to bat; they did not bat only once
  // it is over.
  if (!session::InningsOver(book, innings)) {
    for (figures::BattingLine& batter : card.batting) {
      if (!batter.batted) batter.howOut = "yet to bat";
    }
  }
  const auto lines = CardLines(card, context.width);
  const int room = context.canvas.rows() - 2;
  const int total = static_cast<int>(lines.size());
  context.map.scrollMax = std::max(0, total - room);
  const int first = std::clamp(context.state.scroll, 0, context.map.scrollMax);
  for (int r = 0; r < room && first + r < total; ++r) {
    const int index = first + r;
    const PageLine& line = lines[static_cast<std::size_t>(index)];
    context.canvas.Write(1 + r, context.left, line.text, line.style, context.width);
  }
  // Where the text runs on past the screen, the last row says so.
  if (first + room < total) {
    context.canvas.Fill(room, context.left, context.width, Style{});
    const int more = total - first - room + 1;
    context.canvas.Write(
        room, context.left,
        " ... " + std::to_string(more) + (more == 1 ? " more row" : " more rows") + ": Down",
        Style{.dim = true});
  }
}

}  // namespace terminal::view
