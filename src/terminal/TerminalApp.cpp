#include "terminal/TerminalApp.h"

#include <chrono>
#include <deque>
#include <functional>
#include <ostream>

#include <unistd.h>

#include "season/DailyStore.h"
#include "terminal/CursesScreen.h"
#include "terminal/DailyFlow.h"
#include "terminal/StopSignals.h"
#include "terminal/TerminalShell.h"

namespace terminal {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16'667);  // 60 frames a second

// The whole milliseconds until the time, rounded up; 0 once it has passed.
int MillisecondsUntil(Clock::time_point when) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

// Whether the program has a terminal to play in; said on `err` when it has not.
bool HasTerminal(std::ostream& err) {
  if (isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0) return true;
  err << "dicecricket: play needs a terminal; 'dicecricket sim' plays a match without one\n";
  return false;
}

// The frame loop of `game` on the screen until the player quits or a signal ends it. `look`
// tells the game what the screen can show; `shell`, when the game is the shell, is given its
// look at the screen's input while a save loads.
int Loop(Front& game, const std::function<void(bool colours, bool unicode)>& look,
         StopSignals& signals, std::ostream& err, TerminalShell* shell) {
  CursesScreen screen;
  if (!screen.ok()) {
    err << "dicecricket: " << screen.problem() << '\n';
    return 2;
  }
  look(screen.colours(), screen.unicode());
  std::deque<InputEvent> pending;
  bool redraw = true;
  // A save loaded from here (the season opened from the menu) looks at the input now and
  // then: Ctrl-C, a key on this screen, stops it, and whatever else was typed waits its turn.
  if (shell != nullptr) {
    shell->SetStopCheck([&] {
      if (signals.caught() != 0) return true;
      for (auto event = screen.Read(0); event; event = screen.Read(0)) {
        if (event->kind == InputEvent::Kind::Key && IsInterrupt(event->key)) return true;
        if (event->kind == InputEvent::Kind::Resize) {
          redraw = true;
        } else {
          pending.push_back(*event);
        }
      }
      return false;
    });
  }
  struct StopCheckReset {
    TerminalShell* shell;
    ~StopCheckReset() {
      if (shell != nullptr) shell->SetStopCheck({});
    }
  } const reset{shell};
  auto nextFrame = Clock::now();
  while (signals.caught() == 0) {
    if (Clock::now() >= nextFrame) {
      game.RunFrame();
      nextFrame += kFrame;
      if (nextFrame < Clock::now()) nextFrame = Clock::now() + kFrame;  // fell behind
      // The input since the last frame, up to the first key that reached the game: the
      // game sees at most one press a frame, as on a touch screen.
      while (!pending.empty()) {
        const InputEvent event = pending.front();
        pending.pop_front();
        redraw = true;
        const Outcome outcome =
            event.kind == InputEvent::Kind::Click   ? game.OnClick(event.row, event.col)
            : event.kind == InputEvent::Kind::Wheel ? game.OnWheel(event.key.kind)
                                                    : game.OnKey(event.key);
        if (outcome == Outcome::Quit) return signals.caught() != 0 ? 128 + signals.caught() : 0;
        if (outcome == Outcome::Acted) break;
      }
      if (redraw || game.Changed()) {
        Canvas canvas(screen.rows(), screen.cols());
        game.Draw(canvas);
        screen.Show(canvas);
        redraw = false;
      }
    }
    // Sleeps in the terminal's input wait until the next frame is due.
    for (auto event = screen.Read(MillisecondsUntil(nextFrame)); event; event = screen.Read(0)) {
      if (event->kind == InputEvent::Kind::Resize) {
        redraw = true;
      } else {
        pending.push_back(*event);
      }
    }
  }
  return 128 + signals.caught();
}

// The game loop, from the menu or from the season.
int Run(std::uint64_t seed, bool season, const std::optional<NewSeason>& start, std::ostream& err) {
  if (!HasTerminal(err)) return 2;
  // Installed before ncurses starts, so that ncurses leaves these signals to us.
  StopSignals signals;
  // Warnings about the launch settings are written before the screen takes over.
  TerminalShell game(seed, session::Settings::FromEnvironment(err), season, start);
  // A signal while the saved season loaded ended the load: the program ends as it would
  // have on the screen.
  if (signals.caught() != 0) return 128 + signals.caught();
  return Loop(
      game, [&game](bool colours, bool unicode) { game.SetLook(colours, unicode); }, signals, err,
      &game);
}

}  // namespace

int RunTerminal(std::uint64_t seed, std::ostream& err) { return Run(seed, false, {}, err); }

int RunTerminalSeason(const std::optional<NewSeason>& start, std::uint64_t seed,
                      std::ostream& err) {
  return Run(seed, true, start, err);
}

int RunTerminalDaily(const season::CalendarDate& date, std::ostream& out, std::ostream& err) {
  if (!HasTerminal(err)) return 2;
  StopSignals signals;
  const std::string address = season::DailyPageAddress(err);
  DailyFlow daily(date, season::SeasonStore(season::kDailyName, season::kDailyFile), address);
  const int status = Loop(
      daily, [&daily](bool colours, bool unicode) { daily.SetLook(colours, unicode); }, signals,
      err, nullptr);
  // Whole, on the terminal the screen gave back, for the player to copy.
  if (const std::string share = daily.ShareLine(); !share.empty()) out << share << '\n';
  return status;
}

}  // namespace terminal
