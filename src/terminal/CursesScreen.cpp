#include "terminal/CursesScreen.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <curses.h>
#include <langinfo.h>
#include <term.h>

#include "platform/ShownWord.h"

namespace terminal {

namespace {

constexpr int kEscapeDelayMs = 25;
// The mouse wheel, as ncurses reports its notches: buttons 4 (up) and 5 (down).
constexpr mmask_t kWheelUp = BUTTON4_PRESSED;
constexpr mmask_t kWheelDown = BUTTON5_PRESSED;

// Whether the NO_COLOR convention asks for a screen without colours.
bool NoColorAsked() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

// The key an ncurses key code stands for.
Key KeyOf(int code) {
  switch (code) {
    case KEY_UP:
      return {KeyKind::Up};
    case KEY_DOWN:
      return {KeyKind::Down};
    case KEY_LEFT:
      return {KeyKind::Left};
    case KEY_RIGHT:
      return {KeyKind::Right};
    case '\t':
      return {KeyKind::Tab};
    case KEY_BTAB:
      return {KeyKind::BackTab};
    case '\n':
    case '\r':
    case KEY_ENTER:
      return {KeyKind::Enter};
    case 27:
      return {KeyKind::Escape};
    case KEY_HOME:
      return {KeyKind::Home};
    case KEY_END:
      return {KeyKind::End};
    case KEY_PPAGE:
      return {KeyKind::PageUp};
    case KEY_NPAGE:
      return {KeyKind::PageDown};
    case 3:
      return {KeyKind::Interrupt};
    default:
      if (code >= ' ' && code < 127) return {KeyKind::Char, code};
      return {KeyKind::Other, code};
  }
}

// What keeps the game from drawing on this terminal, from its terminfo entry: nothing when it
// can be used. The scoreboard is drawn cell by cell, so the cursor must be movable.
std::string TerminalProblem() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || term[0] == '\0') {
    return "TERM is not set; set it to the terminal's type, for example TERM=xterm-256color";
  }
  int status = 0;
  if (setupterm(term, fileno(stdout), &status) != OK) {
    return "the terminal type '" + platform::ShownWord(term) +
           "' is unknown here; install ncurses-term or use TERM=xterm-256color";
  }
  // "cup" is a string capability, so it is there or absent (null), never the -1 of a wrong name.
  const bool canMove = tigetstr("cup") != nullptr;
  del_curterm(cur_term);
  if (!canMove) {
    return "the terminal type '" + platform::ShownWord(term) +
           "' cannot move the cursor; use a full-screen terminal (for example "
           "TERM=xterm-256color), or 'dicecricket sim' for a match without one";
  }
  return {};
}

}  // namespace

CursesScreen::CursesScreen() {
  std::setlocale(LC_ALL, "");
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  problem_ = TerminalProblem();
  if (!problem_.empty()) return;
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    problem_ = "cannot open the terminal";
    return;
  }
  set_term(screen_);
  raw();  // Ctrl-C arrives as a key, so that quitting always goes through endwin
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  set_escdelay(kEscapeDelayMs);
  mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED | kWheelUp | kWheelDown, nullptr);
  mouseinterval(0);
  colours_ = has_colors() && !NoColorAsked();
  if (colours_) {
    start_color();
    use_default_colors();
  }
}

CursesScreen::~CursesScreen() {
  if (screen_ == nullptr) return;
  endwin();
  delscreen(screen_);
}

int CursesScreen::rows() const { return getmaxy(stdscr); }
int CursesScreen::cols() const { return getmaxx(stdscr); }

short CursesScreen::PairOf(Hue fg, Hue bg) {
  const auto key = std::make_pair(fg, bg);
  if (const auto found = pairs_.find(key); found != pairs_.end()) return found->second;
  const auto colour = [](Hue hue, bool background) -> short {
    switch (hue) {
      case Hue::Black:
        return COLOR_BLACK;
      case Hue::Red:
        return COLOR_RED;
      case Hue::Green:
        return COLOR_GREEN;
      case Hue::Yellow:
        return COLOR_YELLOW;
      case Hue::Blue:
        return COLOR_BLUE;
      case Hue::Magenta:
        return COLOR_MAGENTA;
      case Hue::Cyan:
        return COLOR_CYAN;
      case Hue::White:
        return COLOR_WHITE;
      case Hue::Grey:
        // Bright black where the terminal has it; else the nearest of the eight.
        if (COLORS >= 16) return 8;
        return background ? COLOR_BLACK : COLOR_WHITE;
      default:
        return -1;
    }
  };
  const short pair = static_cast<short>(pairs_.size() + 1);
  if (pair >= COLOR_PAIRS) return 0;
  init_pair(pair, colour(fg, false), colour(bg, true));
  pairs_.emplace(key, pair);
  return pair;
}

int CursesScreen::Attributes(const Style& style) {
  int attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.reverse) attributes |= A_REVERSE;
  if (style.dim) attributes |= A_DIM;
  if (style.underline) attributes |= A_UNDERLINE;
  if (colours_ && (style.fg != Hue::Default || style.bg != Hue::Default)) {
    attributes |= static_cast<int>(COLOR_PAIR(PairOf(style.fg, style.bg)));
  }
  return attributes;
}

void CursesScreen::Show(const Canvas& canvas) {
  erase();
  const int rows = std::min(canvas.rows(), getmaxy(stdscr));
  const int cols = std::min(canvas.cols(), getmaxx(stdscr));
  for (int r = 0; r < rows; ++r) {
    int c = 0;
    while (c < cols) {
      const Style style = canvas.At(r, c).style;
      std::string run;
      const int start = c;
      while (c < cols && canvas.At(r, c).style == style) run += canvas.At(r, c++).glyph;
      attrset(Attributes(style));
      // The very last cell of the screen cannot move the cursor on; ncurses says so, harmlessly.
      mvaddstr(r, start, run.c_str());
    }
  }
  attrset(A_NORMAL);
  refresh();
}

std::optional<InputEvent> CursesScreen::Read(int timeoutMs) {
  timeout(timeoutMs);
  const int code = getch();
  if (code == ERR) return std::nullopt;
  if (code == KEY_RESIZE) return InputEvent{InputEvent::Kind::Resize, {}, 0, 0};
  if (code == KEY_MOUSE) {
    MEVENT event;
    if (getmouse(&event) != OK) return InputEvent{InputEvent::Kind::Key, {KeyKind::Other}, 0, 0};
    if ((event.bstate & (kWheelUp | kWheelDown)) != 0) {
      const KeyKind way = (event.bstate & kWheelUp) != 0 ? KeyKind::Up : KeyKind::Down;
      return InputEvent{InputEvent::Kind::Wheel, {way}, event.y, event.x};
    }
    if ((event.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) == 0) {
      return Read(0);  // a release or another button: nothing to act on
    }
    return InputEvent{InputEvent::Kind::Click, {}, event.y, event.x};
  }
  return InputEvent{InputEvent::Kind::Key, KeyOf(code), 0, 0};
}

}  // namespace terminal
