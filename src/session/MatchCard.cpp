/*
 * Turns a scorebook into plain figures that no longer refer to it. ReadMatchCard takes the team
 * names, has CardOf count each played innings ball by ball, then adds the winner and margin if
 * there is one. The overloads that take a platform look the scorebook up first and return nothing
 * when there is none.
 */
#include "session/MatchCard.h"

#include "result/ScoreFigures.h"
#include "result/Scorebook.h"
#include "session/Cricsheet.h"

namespace session {

namespace {

InningsCard CardOf(const cricket::Scorebook& book, const cricket::InningsSheet& sheet) {
  InningsCard card;
  card.number = sheet.number;
  card.battingSide = sheet.battingSide;
  // One row for each name on the sheet, made before the balls are counted, so that the positions
  // on a ball index straight into the rows.
  card.batting.resize(sheet.batters.size());
  card.bowling.resize(sheet.bowlers.size());
  for (std::size_t i = 0; i < sheet.batters.size(); ++i) card.batting[i].name = sheet.batters[i];
  for (std::size_t i = 0; i < sheet.bowlers.size(); ++i) card.bowling[i].name = sheet.bowlers[i];
  // Straight off the balls, without the scorecard's texts.
  for (const cricket::Delivery& ball : book.DeliveriesOf(sheet.number)) {
    ++card.balls;
    card.runs += ball.runs;
    if (ball.wicket) ++card.wickets;
    // A ball whose striker or bowler has no row still counts in the innings' totals above.
    if (ball.striker < card.batting.size()) {
      BattingFigures& batter = card.batting[ball.striker];
      ++batter.balls;
      batter.runs += ball.runs;
      if (ball.runs == 6) ++batter.sixes;
      if (ball.wicket) batter.out = true;
    }
    if (ball.bowler < card.bowling.size()) {
      BowlingFigures& bowler = card.bowling[ball.bowler];
      ++bowler.balls;
      bowler.runs += ball.runs;
      if (ball.wicket) ++bowler.wickets;
    }
  }
  for (std::size_t i = 0; i < card.batting.size(); ++i) {
    BattingFigures& batter = card.batting[i];
    // Needs the innings' final wickets and the batter's final ball count, so it runs after all
    // balls are counted.
    batter.batted = cricket::figures::Batted(static_cast<int>(i), card.wickets, batter.balls);
  }
  return card;
}

}  // namespace

std::optional<MatchCard> ReadMatchCard(const platform::Platform& platform) {
  const cricket::Scorebook* book = cricket::FindScorebook(platform);
  if (book == nullptr) return std::nullopt;
  return ReadMatchCard(*book);
}

MatchCard ReadMatchCard(const cricket::Scorebook& book) {
  MatchCard card;
  card.teams = {std::string(book.teamName(0)), std::string(book.teamName(1))};
  // The innings played: a fourth innings the match was decided before is no innings of it.
  for (const cricket::InningsSheet& sheet : cricket::figures::PlayedInnings(book)) {
    card.innings.push_back(CardOf(book, sheet));
  }
  // Without a margin the card keeps its defaults, so winnerSide 0 means the first team only when
  // decided is set.
  if (const auto margin = cricket::figures::MarginOf(book)) {
    card.decided = true;
    card.winnerSide = margin->winnerSide;
    card.margin = cricket::figures::MarginText(book, *margin);
    // "Royals won by 3 wickets (14 balls left)" → "by 3 wickets"
    const std::size_t by = card.margin.find(" by ");
    // Here " by " is found at 10, so the text from 11 on is kept; " (" is then at 12, and cutting
    // there leaves "by 3 wickets". A margin without " by " is kept whole.
    card.by = by == std::string::npos ? card.margin : card.margin.substr(by + 1);
    const std::size_t left = card.by.find(" (");
    if (left != std::string::npos) card.by.resize(left);
  }
  return card;
}

std::optional<std::string> MatchCricsheet(const platform::Platform& platform,
                                          const std::string& date) {
  const cricket::Scorebook* book = cricket::FindScorebook(platform);
  if (book == nullptr) return std::nullopt;
  return CricsheetText(*book, date);
}

}  // namespace session
