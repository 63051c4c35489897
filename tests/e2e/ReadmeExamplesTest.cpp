// The README's examples of what the program prints (a block that starts with "$ command",
// then the output, a line of "..." where lines are left out) are what the program prints.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Example {
  int line = 0;  // where its block starts in the README
  std::string command;
  std::vector<std::string> shown;
};

std::vector<Example> ReadmeExamples() {
  std::ifstream in(DICECRICKET_README);
  std::vector<Example> examples;
  bool inBlock = false;  // inside a fenced block
  bool opening = false;  // at its first line
  bool example = false;  // in a block that opened with "$ "
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      inBlock = !inBlock;
      opening = inBlock;
      example = false;
    } else if (opening) {
      opening = false;
      example = line.rfind("$ ", 0) == 0;
      if (example) examples.push_back({number, line.substr(2), {}});
    } else if (example) {
      examples.back().shown.push_back(line);
    }
  }
  return examples;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The example's command, with the README's `./build/dicecricket` the program under test.
std::string Printed(std::string command) {
  const std::string name = "./build/dicecricket";
  for (auto at = command.find(name); at != std::string::npos; at = command.find(name, at)) {
    command.replace(at, name.size(), DICECRICKET_BINARY);
    at += std::string(DICECRICKET_BINARY).size();
  }
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

bool Elided(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first != std::string::npos && line.substr(first) == "...";
}

// Whether the shown lines are the printed ones, each "..." standing for any lines left out:
// the runs of lines between them are found in order, the first at the start and the last at
// the end unless a "..." stands there.
bool Shows(const std::vector<std::string>& shown, const std::vector<std::string>& printed) {
  std::vector<std::vector<std::string>> runs(1);
  for (const std::string& line : shown) {
    if (Elided(line)) {
      runs.emplace_back();
    } else {
      runs.back().push_back(line);
    }
  }
  const auto at = [&](std::size_t from, const std::vector<std::string>& run) {
    return from + run.size() <= printed.size() &&
           std::equal(run.begin(), run.end(), printed.begin() + static_cast<long>(from));
  };
  if (!at(0, runs.front())) return false;
  std::size_t next = runs.front().size();
  if (runs.size() == 1) return next == printed.size();
  for (std::size_t r = 1; r + 1 < runs.size(); ++r) {
    while (next + runs[r].size() <= printed.size() && !at(next, runs[r])) ++next;
    if (!at(next, runs[r])) return false;
    next += runs[r].size();
  }
  const std::vector<std::string>& last = runs.back();
  return printed.size() >= next + last.size() && at(printed.size() - last.size(), last);
}

TEST(Readme, EveryExampleIsWhatTheProgramPrints) {
  const std::vector<Example> examples = ReadmeExamples();
  ASSERT_GE(examples.size(), 2u) << "the README's examples were not found";
  for (const Example& example : examples) {
    const std::string printed = Printed(example.command);
    EXPECT_TRUE(Shows(example.shown, Lines(printed)))
        << "README.md:" << example.line << ": $ " << example.command << "\nprints:\n"
        << printed;
  }
}

// The matching itself, on a small printout: "..." stands for any lines, none included.
TEST(Readme, ALineOfDotsStandsForTheLinesLeftOut) {
  const std::vector<std::string> printed = {"a", "b", "c", "d"};
  const struct {
    std::vector<std::string> shown;
    bool shows;
  } cases[] = {
      {{"a", "b", "c", "d"}, true},
      {{"a", "  ...", "d"}, true},
      {{"a", "...", "c", "d"}, true},
      {{"...", "d"}, true},
      {{"a", "..."}, true},
      {{"a", "...", "b", "...", "d"}, true},
      {{"a", "c", "...", "d"}, false},
      {{"a", "b", "c"}, false},
      {{"b", "...", "d"}, false},
      {{"a", "...", "c"}, false},
      {{"a", "...", "e"}, false},
  };
  for (const auto& c : cases) {
    std::string text;
    for (const auto& line : c.shown) text += line + "|";
    EXPECT_EQ(Shows(c.shown, printed), c.shows) << text;
  }
}

}  // namespace
