/*
 * Prints the view of the record book as plain text in aligned columns. WriteRecords goes from the
 * seasons to the competitions, and each competition prints its titles, its opponents and then its
 * lists through WriteList. It only lays out what the view holds: names, cells, order and ranks
 * arrive ready.
 */
#include "season/RecordsText.h"

#include <algorithm>
#include <ostream>

#include "platform/Format.h"

namespace season {

namespace {

using platform::Format;

// The gap goes before every word but the first: three words get two gaps, and an empty list gives
// "".
std::string Joined(const std::vector<std::string>& words, const char* gap) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : gap) + word;
  return text;
}

std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

void WriteSeasonLine(const SeasonLine& s, std::ostream& out) {
  out << Format("  %3d  ", s.number) << s.name << " season, seed " << s.seed << ": " << s.finish
      << "; " << (s.champions.size() > 1 ? "joint champions " : "champion ")
      << Joined(s.champions, " and ") << '\n';
  for (const HubRow& row : s.table) {
    // The two spaces belong to the group, so a table without groups has no empty column.
    const std::string group = row.group != 0 ? std::string(1, row.group) + "  " : "";
    out << Format("     %s%3d  %s%-14s %3d %3d %3d %3d %4d %8s\n", row.yours ? ">" : " ",
                  row.position, group.c_str(), row.team.c_str(), row.played, row.won, row.lost,
                  row.tied, row.points, row.rate.c_str());
  }
}

void WriteList(const RecordList& list, std::ostream& out) {
  out << '\n' << list.title;
  if (!list.rule.empty()) out << " (" << list.rule << ")";
  out << '\n';
  if (list.rows.empty()) {
    out << "  none yet\n";
    return;
  }
  // Each figure's column as wide as its widest, and at least seven.
  std::vector<int> widths;
  // Starts from the titles, so a heading is not wider than its column; the cells can only widen it
  // further.
  for (const RecordColumn& column : list.columns) {
    widths.push_back(std::max<int>(7, static_cast<int>(column.title.size())));
  }
  for (const RecordRow& row : list.rows) {
    // Cells pair with columns by position, and the second test keeps a row with more cells than
    // columns inside `widths`.
    for (std::size_t i = 0; i < row.cells.size() && i < widths.size(); ++i) {
      const int shown =
          row.cells[i] == kUndefinedFigure ? 1 : static_cast<int>(row.cells[i].size());
      widths[i] = std::max(widths[i], shown);
    }
  }
  out << Format("  %2s  %-22s %-16s", "", "", "");
  for (std::size_t i = 0; i < list.columns.size(); ++i) {
    out << Format(" %*s", widths[i], list.columns[i].title.c_str());
  }
  out << '\n';
  for (const RecordRow& row : list.rows) {
    // Totals name the opponent here, because their row's name is already the side; player rows
    // name the team.
    const std::string detail = row.against.empty() ? row.team : "v " + row.against;
    out << Format("  %2d  %-22s %-16s", row.rank, row.name.c_str(), detail.c_str());
    for (std::size_t i = 0; i < row.cells.size() && i < widths.size(); ++i) {
      // "–" is one column but three bytes.
      const bool dash = row.cells[i] == kUndefinedFigure;
      // The width given to Format counts bytes, so in a column of 7 the dash asks for 9: six
      // spaces and its three bytes, seven columns on screen.
      out << Format(" %*s", widths[i] + (dash ? 2 : 0), row.cells[i].c_str());
    }
    out << "  season " << row.season << ", match " << row.match << ": " << row.replay << '\n';
  }
}

void WriteCompetition(const CompetitionRecords& c, std::ostream& out) {
  out << "\n" << c.name << ": " << Plural(c.seasons, "season", "seasons") << "\n";
  std::vector<std::string> titles;
  for (const TitleLine& t : c.titles) titles.push_back(t.team + " " + std::to_string(t.titles));
  out << "Titles: " << Joined(titles, ", ") << '\n';
  out << "\nYour sides against each opponent\n"
      << Format("  %-30s %3s %3s %3s %3s\n", "", "P", "W", "L", "T");
  for (const OpponentLine& o : c.opponents) {
    const std::string pair = o.side + " v " + o.opponent;
    out << Format("  %-30s %3d %3d %3d %3d\n", pair.c_str(), o.played, o.won, o.lost, o.tied);
  }
  for (const RecordList& list : c.lists) WriteList(list, out);
}

}  // namespace

void WriteRecords(const RecordsView& view, std::ostream& out) {
  out << "Records: " << Plural(view.played, "season", "seasons") << " played\n";
  if (view.played == 0) {
    out << "\nNo season is finished yet: a season played to its end with a side of yours\n"
           "('dicecricket season COMPETITION --team TEAM') enters the book.\n";
    return;
  }
  out << "\nSeasons, newest first";
  // The book lists only its newest seasons, so the heading says so when more were played than are
  // shown.
  if (static_cast<int>(view.seasons.size()) < view.played) {
    out << " (the newest " << view.seasons.size() << "; every season counts in the records)";
  }
  out << '\n';
  for (const SeasonLine& s : view.seasons) WriteSeasonLine(s, out);
  for (const CompetitionRecords& c : view.competitions) WriteCompetition(c, out);
}

}  // namespace season
