// dicecricket: the game's command line.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "app/OptionWords.h"
#include "app/StandardStreams.h"
#include "headless/Merge.h"
#include "headless/QuickMatch.h"
#include "headless/ScriptDriver.h"
#include "headless/Stats.h"
#include "platform/ShownWord.h"
#include "season/CalendarDate.h"
#include "season/CaptainSetting.h"
#include "season/RecordsCommand.h"
#include "season/SeasonCommand.h"
#include "session/CaptainHelp.h"
#include "session/Captains.h"
#include "session/Choices.h"
#include "session/QuickMatch.h"
#include "session/Seed.h"
#include "session/ShardStamp.h"
#ifdef DICECRICKET_TERMINAL
#include "terminal/TerminalApp.h"
// The player's season on the terminal, in a build whose terminal has its screens.
#if __has_include("terminal/SeasonStart.h")
#define DICECRICKET_TERMINAL_SEASON 1
#endif
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace app {
// The git commit the program is built from; written at build time.
extern const char kBuildCommit[];
}  // namespace app

namespace {
// Exit status when what the user gave cannot be used: a bad option or word, a script that cannot
// be opened or read, or a command this build does not have.
constexpr int kUsageError = 2;
// Exit status when an exception escapes a command. CheckedOutput::Finish gives the same 1 when the
// output could not be written.
constexpr int kInternalError = 1;

// Plays the script in FILE, or on standard input for "" or "-". A script that cannot be read
// to its end (a directory, a closed input, a failing disk) is an error, not a short script.
int RunScriptCommand(const std::string& file, std::uint64_t seed) {
  // "-" stands for standard input, so a file really called that has to be given with a path, as
  // "./-".
  const bool fromInput = file.empty() || file == "-";
  const std::string source = fromInput ? std::string("the script from standard input")
                                       : "script '" + platform::ShownWord(file) + "'";
  // Standard input is already open and is used as it is; a named file is opened here and so has to
  // be closed here.
  const int fd = fromInput ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "dicecricket: cannot open " << source << ": " << std::strerror(errno) << '\n';
    return kUsageError;
  }
  app::FdReader reader(fd);
  std::istream in(&reader);
  // The script runner sees a failed read as the end of the data, like any reader of a stream, so
  // its status alone cannot tell a cut-off script from a complete one. The reader's own error is
  // looked at afterwards for that.
  const int status = headless::RunScript(in, std::cout, std::cerr, seed);
  if (!fromInput) ::close(fd);
  // A failure the runner reports itself keeps its status; the read error matters when the run
  // looks like a success. The number is held in the reader, so closing the descriptor first does
  // not lose it.
  if (status == 0 && reader.error() != 0) {
    std::cerr << "dicecricket: cannot read " << source << ": " << std::strerror(reader.error())
              << '\n';
    return kUsageError;
  }
  return status;
}

// Whether standard error is a terminal, for the progress line; under node only node knows.
bool ErrIsTerminal() {
#ifdef __EMSCRIPTEN__
  // 2 is the descriptor of standard error. The script answers with 1 or 0 because the macro hands
  // back an int.
  return EM_ASM_INT({ return require('tty').isatty(2) ? 1 : 0; }) == 1;
#else
  return isatty(STDERR_FILENO) == 1;
#endif
}

// A seed of its own for every launch, unless one is given to replay a match.
std::uint64_t SeedOrFresh(const std::optional<std::uint64_t>& given) {
  // The test is for presence, not value, so a given seed of 0 is used as it is.
  return given ? *given : session::FreshSeed();
}

// A parse error's message with every argument it quotes made safe to show: a long word cut, a
// control character or broken UTF-8 escaped.
std::string ShownMessage(std::string message, int argc, char** argv) {
  // Starts at 1 because argv[0] is the program's name, not an argument.
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const std::string shown = platform::ShownWord(word);
    // An empty word would be found at every position and the replacing could go on without end; a
    // word that is shown as it stands needs no work.
    if (word.empty() || shown == word) continue;
    for (auto at = message.find(word); at != std::string::npos;
         at = message.find(word, at + shown.size())) {
      // The search goes on behind the inserted text, so a shown form that contains the word itself
      // is not replaced again.
      message.replace(at, word.size(), shown);
    }
  }
  // What is left of a word only in part (the value of --seed=VALUE) is made safe word by word.
  std::string safe;
  // Cuts the message at its spaces and puts them back unchanged. For "a bc" the first pass takes
  // "a" and moves to 2; the second finds no more spaces, takes "bc" up to the size of 4 and moves
  // to 5, which ends the loop. The `<=` lets a message that ends in a space have one last, empty
  // piece.
  for (std::size_t from = 0; from <= message.size();) {
    // When no space is left, find gives npos, and the minimum turns that into the end of the
    // message.
    const std::size_t space = std::min(message.find(' ', from), message.size());
    safe += platform::ShownWord(std::string_view(message).substr(from, space - from));
    if (space < message.size()) safe += ' ';
    from = space + 1;
  }
  return safe;
}

// --captain1 and --captain2 on `sim` and `stats`: the computer's captain of each side.
void AddCaptainOptions(CLI::App& command, std::array<std::optional<std::string>, 2>& words) {
  const char* sides[2] = {"--captain1", "--captain2"};
  const char* whose[2] = {"The first team's", "The second team's"};
  // The parser keeps a reference to words[side] and fills it during the parse, so the array must
  // live until then. Index 0 is the side of --captain1. The words are stored unchecked here; Run
  // reads them after the parse, and an entry left empty means dice.
  for (std::size_t side = 0; side < 2; ++side) {
    command
        .add_option(sides[side], words[side],
                    std::string(whose[side]) +
                        " captain: dice (the default: the game as it always was), attack or "
                        "defend (that intent always, Normal plans), steady (a rule of thumb) or "
                        "shrewd (the game's own advice): 'dicecricket captain' says how they "
                        "choose")
        ->type_name("POLICY");
  }
}

// `season COMPETITION --team TEAM` and `season` alone: the player's season in the terminal,
// a new one (with the Captain setting of --captain and --opponent) or the saved one. What only
// a simulated season prints is refused with them.
int RunPlayersSeason(const std::optional<std::string>& competitionWord,
                     const std::optional<std::string>& teamWord,
                     [[maybe_unused]] const std::optional<std::uint64_t>& seed,
                     const season::SeasonCommandOptions& printed, bool captain,
                     const std::optional<std::string>& opponentWord) {
  // Refused first, since these two options describe a season that is about to be created and mean
  // nothing for the saved one. Run also sends 'season ipl --captain' here, without a team, to get
  // this message.
  if ((captain || opponentWord) && !teamWord) {
    std::cerr << "dicecricket: --captain and --opponent set a new season's captains: give a "
                 "COMPETITION and --team\n";
    return kUsageError;
  }
  // Tested before the wider check below, so a shard option gets the message that names it even
  // when --seasons is given as well.
  if (printed.first || printed.tally) {
    std::cerr << "dicecricket: --first and --tally go with --seasons: give a COMPETITION "
                 "without --team\n";
    return kUsageError;
  }
  // Run has already read the numbers by now, so a count out of its range is reported as such
  // before this refusal can be.
  if (printed.json || printed.cricsheetDir || printed.seasons || printed.threads) {
    std::cerr << "dicecricket: --json, --cricsheet, --seasons and --threads print a simulated "
                 "season: give a COMPETITION without --team\n";
    return kUsageError;
  }
  if (teamWord && !competitionWord) {
    std::cerr << "dicecricket: --team needs the COMPETITION it plays in\n";
    return kUsageError;
  }
  // Dice is the level of the other sides unless --opponent names another. A build without the
  // terminal season checks the words but does not use the result, hence the attribute.
  [[maybe_unused]] season::CaptainSetting captains{captain, session::CaptainLevel::Dice};
  if (opponentWord) {
    // The level is checked before the competition and the team, so with several bad words this one
    // is reported first.
    const auto level = session::ParseCaptainLevel(*opponentWord);
    if (!level) {
      std::cerr << "dicecricket: --opponent: unknown level '" << platform::ShownWord(*opponentWord)
                << "'; choose dice, steady or shrewd\n";
      return kUsageError;
    }
    captains.opponent = *level;
  }
  // Stays empty when no competition is given, which stands for going on with the saved season.
  std::optional<std::pair<session::Competition, int>> side;
  if (competitionWord) {
    const auto competition = session::ParseCompetition(*competitionWord);
    if (!competition) {
      std::cerr << "dicecricket: unknown competition '" << platform::ShownWord(*competitionWord)
                << "'; choose test, odi, bbl or ipl\n";
      return kUsageError;
    }
    const session::CompetitionInfo& info = session::InfoOf(*competition);
    // The team is looked up within the competition's own information, so the competition has to be
    // known first. Without a team word the lookup is skipped and the result is empty, which ends
    // in the refusal below instead of reading an empty optional.
    const auto team = teamWord ? session::ParseTeam(info, *teamWord) : std::nullopt;
    if (!team) {
      std::cerr << "dicecricket: " << session::NoSuchTeam(info, teamWord.value_or("")) << '\n';
      return kUsageError;
    }
    side.emplace(*competition, *team);
  }
#ifdef DICECRICKET_TERMINAL_SEASON
  std::optional<terminal::NewSeason> start;
  // A new season is described only when a side was chosen; otherwise `start` is passed on empty.
  if (side) start = terminal::NewSeason{side->first, side->second, SeedOrFresh(seed), captains};
  return terminal::RunTerminalSeason(start, SeedOrFresh(seed), std::cerr);
#else
  // Reached after the words have been checked, so a misspelt team gets the same message here as in
  // a build that has the screens.
  std::cerr << "dicecricket: this build has no terminal season; 'dicecricket season "
               "COMPETITION' prints a simulated one\n";
  return kUsageError;
#endif
}

// `daily [--date YYYY-MM-DD]`: the match of the day in the terminal, today's by the clock (the
// one place the game reads it) unless a date is given.
int RunDaily(const std::optional<std::string>& dateWord) {
  std::optional<season::CalendarDate> date;
  if (dateWord) {
    // A date that cannot be parsed ends the command; it does not fall back to today's match.
    date = season::ParseDate(*dateWord);
    if (!date) {
      std::cerr << "dicecricket: --date: " << season::NoSuchDate(*dateWord) << '\n';
      return kUsageError;
    }
  } else {
    // The day is counted in UTC, so players in different time zones get the same date at the same
    // moment.
    date = season::UtcDateOf(static_cast<std::int64_t>(std::time(nullptr)));
  }
#ifdef DICECRICKET_TERMINAL
  // Both branches above either set the date or return, so it holds a value here; the other build
  // needs it too, for the command it suggests.
  return terminal::RunTerminalDaily(*date, std::cout, std::cerr);
#else
  std::cerr << "dicecricket: this build has no terminal game; 'dicecricket script' plays the "
               "match of the day with 'daily new "
            << season::DateText(*date) << "'\n";
  return kUsageError;
#endif
}

// Works in four steps: describe the options, parse, turn the words into checked values, run the
// one command chosen. The parser holds references to the local variables declared along the way,
// so they have to stay in scope until the parse is done. A usage error returns 2 before any
// command starts; otherwise the status is that of the command.
int Run(int argc, char** argv) {
  CLI::App app{
      "Dice cricket: Test matches, one-day internationals and T20 leagues, one ball at a time.\n"
      "Without a command the game starts in the terminal.",
      // Named, not taken from argv[0], so that the usage reads the same however it is run.
      "dicecricket"};
  app.set_version_flag("--version", std::string("dicecricket ") + DICECRICKET_VERSION +
                                        " (commit " + app::kBuildCommit + ")");
  // None is allowed so that the bare program can start the game; two commands in one run are
  // refused by the parser.
  app.require_subcommand(0, 1);

  // --seed before the command applies to the command, the same as after it. Numbers are taken
  // as words and read in decimal here: the parser would read "010" as octal.
  std::optional<std::string> leadingSeed;
  // An optional tells a missing --seed from one given with an empty word: the first gets a
  // default, the second is an error from ReadSeed.
  app.add_option("--seed", leadingSeed,
                 "Seed for the dice, to replay a match (default: a fresh one)")
      ->type_name("SEED");

  // Each command with a --seed has a variable of its own, so that a seed before the command and
  // one after it can be told apart later.
  std::optional<std::string> playSeed;
  CLI::App* play = app.add_subcommand("play", "Play in the terminal (the default)");
  play->add_option("--seed", playSeed,
                   "Seed for the dice, to replay a match (default: a fresh one)")
      ->type_name("SEED");

  std::optional<std::string> scriptSeed;
  std::string file;
  CLI::App* script = app.add_subcommand(
      "script", "Play a script of frames, presses, selections, dice and dumps headless");
  // The "1" here is text for the help. The value itself comes from value_or(1) where the script is
  // started, so the two must be changed together.
  script->add_option("--seed", scriptSeed, "Seed for the dice once the scripted dice run out")
      ->type_name("SEED")
      ->default_str("1");
  // Not required: `file` stays empty when it is absent, and RunScriptCommand takes that as
  // standard input.
  script->add_option("FILE", file, "Script to read ('-' or absent: standard input)");
  script->footer(
      "Commands, one a line ('#' starts a comment):\n"
      "  frame [N]          run N frames (1 to 10000000; default 1)\n"
      "  press ID           press the visible button ID\n"
      "  select ID INDEX    pick option INDEX (from 0) of dropdown ID\n"
      "  dice V [V ...]     queue dice for the next draws; then the seed takes over\n"
      "  dump               print the game's state as one line of JSON\n"
      "  scorebook          print the match so far as one line of Cricsheet JSON\n"
      "  forecast N [SEED]  print who wins from here as one line of JSON: the match played on\n"
      "                     N times (1 to 100000) with dice of its own from SEED (default:\n"
      "                     from the match seed and the ball), the match itself untouched\n"
      "  captain 1|2|both|none   the sides the player captains (before the match starts)\n"
      "  opponent dice|steady|shrewd   the computer's captain of the others\n"
      "  intent attack|normal|defend    the player's batting side's intent\n"
      "  plan attack|normal|contain     the player's fielding side's plan\n"
      "  bowler N           bowler card N (1 to 6) for the over about to start\n"
      "  hold N             bowler card N (1 to 6) held for the next over while this one\n"
      "                     is bowled, 0 to let the dice choose\n"
      "  advice             print each option's chance of the choice the player may make now\n"
      "                     as one line of JSON (one line for each, when he has two)\n"
      "  journal            print everything done to the match so far (the script's own\n"
      "                     game, or the season's match) as one line of JSON, as a save\n"
      "                     keeps it\n"
      "  season new COMPETITION TEAM [SEED]   start the player's season\n"
      "  season captain on|off   whether the player captains his side in his matches\n"
      "  season opponent dice|steady|shrewd   the computer's captain of every other side\n"
      "                     (both before the season's first match)\n"
      "  season next        simulate up to the player's next match and toss for it\n"
      "  season toss bat|field   call the toss the player's side won; the match opens\n"
      "  season simulate    play the player's next match out at once\n"
      "  season done        record the finished match (or its decided super over)\n"
      "  season bowl        bowl a ball of the super over\n"
      "  season dump|hub|superover   print the season, the hub or the super over as JSON;\n"
      "                     the dump and the hub with the title race worked out first\n"
      "  records            print the record book of the seasons finished in the script as JSON");

  std::string competition, team1, team2;
  std::optional<std::string> simSeed;
  CLI::App* sim = app.add_subcommand(
      "sim",
      "Play a whole match headless and print the scorecards, the result and the player of the "
      "match");
  sim->add_option("COMPETITION", competition, "test, odi, bbl or ipl")->required();
  sim->add_option("TEAM1", team1, "The side batting first: team index 0-7 or name")->required();
  sim->add_option("TEAM2", team2, "The other side: team index 0-7 or name")->required();
  sim->add_option("--seed", simSeed, "Seed for the dice, to replay a match (default: a fresh one)")
      ->type_name("SEED");
  std::optional<std::string> cricsheetFile;
  // The word is handed to the match runner as it is, "-" included; an empty optional means that no
  // JSON was asked for.
  sim->add_option("--cricsheet", cricsheetFile,
                  "Also write the match to FILE as Cricsheet JSON, whole or not at all ('-': "
                  "print the JSON alone instead of the scorecard; dated by SOURCE_DATE_EPOCH "
                  "when set, else today in UTC)")
      ->type_name("FILE");
  bool simForecast = false;
  sim->add_flag("--forecast", simForecast,
                "End each over on the cards with who wins from here: the match played on 1000 "
                "times with dice of its own, the same for the same seed");
  sim->footer(
      "The player of the match, under the result: of the winning side (of either side in a\n"
      "tie), the player with the most runs plus 20 for every wicket he took over the whole\n"
      "match (both innings of a Test, no super over); level points go to the one higher in\n"
      "his side's batting order, and in a tie to the first team's player.");
  // The computer's captain of each side; the cards show their choices, over by over.
  std::array<std::optional<std::string>, 2> simCaptains;
  // These accept attack and defend as well, which the --opponent option of a season does not
  // offer.
  AddCaptainOptions(*sim, simCaptains);

  std::string listed;
  CLI::App* teams = app.add_subcommand(
      "teams", "List a competition's teams, one a line in team-index order (0 first)");
  teams->add_option("COMPETITION", listed, "test, odi, bbl or ipl")->required();

  CLI::App* captain = app.add_subcommand(
      "captain",
      "Show how Captain mode's choices change the dice of each format, their odds, and how the "
      "computer's captains and the advice choose");

  std::string statsCompetition, statsTeam1, statsTeam2;
  // Filled from two sides: the parser writes the flag and the tally file straight into it, while
  // the numbers, captains, seed and build are set after the parse. A field whose option is absent
  // keeps the default of the struct.
  headless::StatsOptions statsOptions;
  CLI::App* stats = app.add_subcommand(
      "stats", "Play many whole matches on every core and report who wins and how");
  stats->add_option("COMPETITION", statsCompetition, "test, odi, bbl or ipl")->required();
  stats->add_option("TEAM1", statsTeam1, "The side batting first: team index 0-7 or name")
      ->required();
  stats->add_option("TEAM2", statsTeam2, "The other side: team index 0-7 or name")->required();
  std::optional<std::string> matches, threads, statsSeed;
  // The default in the help is taken from the struct, the same value that stays in force when
  // --matches is absent, so the help cannot drift from it.
  stats->add_option("--matches", matches, "Matches to play (1 to 10000000)")
      ->type_name("N")
      ->default_str(std::to_string(statsOptions.matches));
  stats->add_option("--seed", statsSeed, "Seed of the run, to repeat it (default: fresh)")
      ->type_name("SEED");
  stats->add_option("--threads", threads, "Threads to play on (default: every core)")
      ->type_name("N");
  stats->add_flag("--json", statsOptions.json, "Print the report as one JSON document");
  // The options of a shard of a long run: where it starts, and its tally for `merge`.
  const auto addShardOptions = [](CLI::App* command, std::optional<std::string>& first,
                                  std::optional<std::string>& tally, const std::string& items) {
    command
        ->add_option("--first", first,
                     "Play " + items + " K to K+N-1 of the run (from 0), a shard of it")
        ->type_name("K");
    command
        ->add_option("--tally", tally,
                     "Also write what the report is counted from to FILE, whole or not at all, "
                     "for 'dicecricket merge' ('-': print it alone instead of the report)")
        ->type_name("FILE");
  };
  std::optional<std::string> statsFirst;
  // The tally goes straight into the options, but --first is kept as a word because it still has
  // to be read as a decimal and checked against its range.
  addShardOptions(stats, statsFirst, statsOptions.tally, "matches");
  std::array<std::optional<std::string>, 2> statsCaptains;
  AddCaptainOptions(*stats, statsCaptains);

  // Both are optional because their presence chooses what runs: 'season ipl' simulates, 'season
  // ipl --team 3' starts a season in the terminal, and 'season' alone continues the saved one.
  std::optional<std::string> seasonCompetition, seasonTeam;
  season::SeasonCommandOptions seasonOptions;
  CLI::App* seasonCommand = app.add_subcommand(
      "season", "Play a whole season: the league, the table, the play-offs and the leaders");
  seasonCommand->add_option("COMPETITION", seasonCompetition,
                            "test, odi, bbl or ipl (absent: continue the saved season in the "
                            "terminal)");
  seasonCommand
      ->add_option("--team", seasonTeam,
                   "Play the season as this side in the terminal (team index 0-7 or name), saved "
                   "in $XDG_DATA_HOME/dicecricket/ after every match, toss and press")
      ->type_name("TEAM");
  std::optional<std::string> seasonSeed, seasons, seasonThreads;
  seasonCommand
      ->add_option("--seed", seasonSeed, "Seed of the season, to replay it (default: fresh)")
      ->type_name("SEED");
  // Flags and words for a simulated season are accepted by the parser in any mix; RunPlayersSeason
  // refuses them when the season turns out to be the player's.
  seasonCommand->add_flag("--json", seasonOptions.json, "Print the season as one JSON document");
  seasonCommand
      ->add_option("--cricsheet", seasonOptions.cricsheetDir,
                   "Also write every match into DIR as Cricsheet JSON, COMPETITION-SEED-N.json "
                   "by match number (ipl-7-1.json, ...), each file whole or not at all")
      ->type_name("DIR");
  seasonCommand
      ->add_option("--seasons", seasons,
                   "Play N seasons (1 to 1000000) and print each side's title and play-off odds")
      ->type_name("N");
  seasonCommand
      ->add_option("--threads", seasonThreads,
                   "Threads to play the seasons on (default: every core)")
      ->type_name("N");
  std::optional<std::string> seasonFirst;
  addShardOptions(seasonCommand, seasonFirst, seasonOptions.tally, "seasons (with --seasons)");
  seasonCommand->footer(
      "Your season's hub shows the title race from here: each side's chance of the title and of\n"
      "the play-offs, the rest of the season played on 1000 times from the matches played, with\n"
      "dice of its own and the season's rules, worked out off the screen; t opens it with the\n"
      "season's story (the table after each round, your title chance after each match).");
  // A plain flag, since false and absent mean the same; the opponent below needs an optional so
  // that naming the default level still counts as giving the option.
  bool seasonCaptain = false;
  std::optional<std::string> seasonOpponent;
  seasonCommand->add_flag("--captain", seasonCaptain,
                          "With --team: captain the side in the matches you play (its intent, "
                          "its plan and its bowlers: 'dicecricket captain' says how)");
  seasonCommand
      ->add_option("--opponent", seasonOpponent,
                   "With --team: the computer's captain of every other side of the season, and "
                   "of yours where you do not captain it: dice (the default: the game as it "
                   "always was), steady or shrewd")
      ->type_name("LEVEL");

  std::optional<std::string> dailyDate;
  CLI::App* daily = app.add_subcommand(
      "daily",
      "Play the match of the day in the terminal: the same chase for everyone on a date, its "
      "last four overs yours to captain; its streak is kept in $XDG_DATA_HOME/dicecricket/");
  daily->add_option("--date", dailyDate, "The date's match (default: today's, in UTC)")
      ->type_name("YYYY-MM-DD");

  std::vector<std::string> tallies;
  bool mergeJson = false;
  CLI::App* merge = app.add_subcommand(
      "merge", "Print the report of a stats or --seasons run from the tallies of its shards");
  // Takes any number of files, but required() asks for at least one.
  merge->add_option("TALLY", tallies, "The tally files of the shards, in any order")->required();
  merge->add_flag("--json", mergeJson, "Print the report as one JSON document");

  bool recordsJson = false;
  CLI::App* records = app.add_subcommand(
      "records",
      "Print your record book: every season you finished, the all-time records of each "
      "competition, your sides against every opponent and the titles");
  records->add_flag("--json", recordsJson, "Print the records as one JSON document");
  records->footer(
      "The book is kept in $XDG_DATA_HOME/dicecricket/records.json; a season enters it when you\n"
      "play it to its end with a side of yours ('season COMPETITION --team TEAM'); a season\n"
      "played without a side of yours ('season COMPETITION') does not.");

  try {
    // Fills the variables bound above. It has a try block of its own so that a bad command line
    // ends with the usage status and not as an internal error.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help and version arrive as exceptions although nothing went wrong; exit prints the text and
    // gives status 0. Both derive from ParseError, so their handlers must stand before the general
    // one, or asking for help would be reported as an error.
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // The rewording goes first because its patterns expect the parser's own text; escaping
    // beforehand could change the message so that none of them fits.
    std::cerr << "dicecricket: " << ShownMessage(app::InOwnWords(e), argc, argv) << '\n';
    return kUsageError;
  }

  // The seed of the command: given before it or after it, not both.
  const std::optional<std::string>& commandSeed = *script          ? scriptSeed
                                                  : *sim           ? simSeed
                                                  : *stats         ? statsSeed
                                                  : *seasonCommand ? seasonSeed
                                                                   : playSeed;
  // The parser sees two different options here, one of the program and one of the command, so it
  // does not notice the repeat itself: '--seed 5 play --seed 6' is caught by this test.
  if (leadingSeed && commandSeed) {
    std::cerr << "dicecricket: --seed is given twice; give it once\n";
    return kUsageError;
  }
  // These commands have no --seed, so theirs could only come from before the command. It is
  // refused rather than dropped in silence.
  if (leadingSeed && (*teams || *merge || *records || *captain || *daily)) {
    std::cerr << "dicecricket: --seed has no effect on '"
              << (*teams     ? "teams"
                  : *merge   ? "merge"
                  : *records ? "records"
                  : *daily   ? "daily"
                             : "captain")
              << "'\n";
    return kUsageError;
  }
  // The numbers, read in decimal; the first that cannot be used ends the run.
  std::string error;
  // Prints what the last failed read left in `error`, which it holds by reference; call it
  // straight after that read.
  const auto refuse = [&error] {
    std::cerr << "dicecricket: " << error << '\n';
    return kUsageError;
  };
  std::optional<std::uint64_t> seed;
  const std::optional<std::string>& seedWord = leadingSeed ? leadingSeed : commandSeed;
  // The assignment is tested for an empty optional, not for zero, so '--seed 0' is a valid seed.
  // Without a word `seed` stays empty, and each command decides what that means.
  if (seedWord && !(seed = app::ReadSeed(*seedWord, error))) return refuse();
  if (matches) {
    // The limit comes from the code that plays the matches, and it is also the upper number in the
    // error message.
    const auto count = app::ReadCount("--matches", *matches, 1, headless::kMostStatsMatches, error);
    if (!count) return refuse();
    statsOptions.matches = *count;
  }
  if (threads) {
    const auto count = app::ReadCount("--threads", *threads, 1, headless::kMostStatsThreads, error);
    if (!count) return refuse();
    // The cast comes after the range check, which has already held the count to the most threads
    // allowed.
    statsOptions.threads = static_cast<int>(*count);
  }

  // --first of either command: a match or season of the run, from 0.
  const auto readFirst = [&error](const std::string& word) {
    // Items are counted from 0, so the last one of the longest run is its length less one: a run
    // of 10 would have 0 to 9.
    return app::ReadCount("--first", word, 0, static_cast<long long>(session::kMostRunLength) - 1,
                          error);
  };
  if (statsFirst) {
    const auto first = readFirst(*statsFirst);
    // A first item of 0 passes, since this asks whether there is a value and not what it is.
    if (!first) return refuse();
    statsOptions.first = static_cast<std::uint64_t>(*first);
  }
  if (seasonFirst) {
    const auto first = readFirst(*seasonFirst);
    if (!first) return refuse();
    seasonOptions.first = *first;
  }
  std::array<session::PolicyName, 2> captains{session::PolicyName::Dice, session::PolicyName::Dice};
  for (std::size_t side = 0; side < 2; ++side) {
    // Commands other than stats look at the words of sim, which are empty unless sim itself was
    // given, so for them both sides stay on dice.
    const std::optional<std::string>& word = *stats ? statsCaptains[side] : simCaptains[side];
    if (!word) continue;
    const auto name =
        headless::ReadCaptainWord(side == 0 ? "--captain1" : "--captain2", *word, std::cerr);
    // The reader is handed std::cerr for its message, so `refuse` is not used: `error` holds
    // nothing about this word.
    if (!name) return kUsageError;
    captains[side] = *name;
  }
  statsOptions.captains = captains;

  if (seasons) {
    const auto count = app::ReadCount("--seasons", *seasons, 1, season::kMostSeasons, error);
    if (!count) return refuse();
    seasonOptions.seasons = *count;
  }
  if (seasonThreads) {
    // Has its own limit and its own variable, apart from the --threads of stats, though the option
    // and its message look the same.
    const auto count =
        app::ReadCount("--threads", *seasonThreads, 1, season::kMostSeasonThreads, error);
    if (!count) return refuse();
    seasonOptions.threads = static_cast<int>(*count);
  }

  // From here on an exception is a failure of the program and not of the command line. It is
  // turned into a status, so main still gets to flush and check the output.
  try {
    // Without a seed a script runs on 1 and not on a fresh one, so the same script gives the same
    // game each time.
    if (*script) return RunScriptCommand(file, seed.value_or(1));
    if (*teams) return headless::RunTeamList(listed, std::cout, std::cerr);
    const session::BuildStamp build{DICECRICKET_VERSION, app::kBuildCommit};
    if (*merge) return headless::RunMerge(tallies, mergeJson, std::cout, std::cerr);
    if (*records) return season::RunRecordsCommand(recordsJson, std::cout, std::cerr);
    if (*captain) {
      // The text is written to std::cout, so a failure to write it still shows up in the check
      // that main makes at the end.
      std::cout << session::CaptainHelp();
      return 0;
    }
    if (*stats) {
      // Passed on even when empty; no fresh seed is drawn here, unlike for sim.
      statsOptions.seed = seed;
      statsOptions.build = build;
      return headless::RunStats(statsCompetition, statsTeam1, statsTeam2, statsOptions, std::cout,
                                std::cerr, ErrIsTerminal());
    }
    // A competition with none of the player's options is the simulated season. With any of them,
    // or without a competition, control goes on to RunPlayersSeason, which sorts out the
    // combinations that make no sense. This test must therefore stand before the plain one for the
    // season command.
    if (*seasonCommand && seasonCompetition && !seasonTeam && !seasonCaptain && !seasonOpponent) {
      seasonOptions.seed = seed;
      seasonOptions.build = build;
      seasonOptions.showProgress = ErrIsTerminal();
      return season::RunSeasonCommand(*seasonCompetition, seasonOptions, std::cout, std::cerr);
    }
    if (*seasonCommand) {
      return RunPlayersSeason(seasonCompetition, seasonTeam, seed, seasonOptions, seasonCaptain,
                              seasonOpponent);
    }
    // Gets no seed: the date alone picks the match, and a leading --seed was refused above.
    if (*daily) return RunDaily(dailyDate);
    if (*sim) {
      // The seed is settled before the match starts, so the runner gets a definite number whether
      // or not one was given.
      return headless::RunQuickMatch(competition, team1, team2, SeedOrFresh(seed), std::cout,
                                     std::cerr, cricsheetFile, simForecast, captains);
    }
#ifdef DICECRICKET_TERMINAL
    // Reached by 'play' and by no command at all, which is why 'play' is not tested for by name. A
    // new command needs its own test above, or it would start the terminal game.
    return terminal::RunTerminal(SeedOrFresh(seed), std::cerr);
#else
    std::cerr << "dicecricket: this build has no terminal game; 'dicecricket sim' plays a match\n";
    return kUsageError;
#endif
  } catch (const std::exception& e) {
    // Nothing the game does should get here; if it does, say so in one line.
    std::cerr << "dicecricket: internal error: " << e.what() << '\n';
    return kInternalError;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Every command's output is checked once it is all written.
  app::CheckedOutput output;
  // The argument is evaluated first, so the command has written everything before Finish flushes
  // and checks it. A command that succeeded can still end with 1 here, for example on a full disk.
  return output.Finish(Run(argc, argv), std::cerr);
}
