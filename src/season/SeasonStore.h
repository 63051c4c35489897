#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace season {

class Campaign;

// What the player's lines call a file of the store, the most of it that is read, and what
// comes after one that is set aside.
struct StoredFile {
  std::string_view noun;        // "the saved season"
  std::string_view saving;      // "save the season"
  std::string_view afterwards;  // "a new season can start"
  std::size_t mostBytes;        // a file longer than this is refused unread
};
// The player's season (the most a save may be is Campaign::kMostSaveBytes).
inline constexpr StoredFile kSeasonFile{"the saved season", "save the season",
                                        "a new season can start", 2 * 1024 * 1024};

// Where the terminal and the driver keep the player's season, and his record book beside it:
// one file in $XDG_DATA_HOME/dicecricket/ (a relative XDG_DATA_HOME is ignored, as the XDG
// rules say), else ~/.local/share/dicecricket/, written whole or not at all.
class SeasonStore {
 public:
  // The folder from the environment; `name` is the file's name in it.
  explicit SeasonStore(const std::string& name = "season.json",
                       const StoredFile& kind = kSeasonFile);
  // A store in a folder of the caller's choosing (tests).
  SeasonStore(std::string folder, const std::string& name, const StoredFile& kind = kSeasonFile);

  const std::string& path() const { return path_; }
  // The store of another file in the same folder: the record book beside the season's save.
  SeasonStore Beside(const std::string& name, const StoredFile& kind) const {
    return SeasonStore(folder_, name, kind);
  }

  // What Load found.
  struct Loaded {
    std::optional<std::string> text;  // the file's text; nothing when there is none
    // One line for the player when the file could not be read and was set aside as
    // NAME.damaged: "the saved season '...' cannot be read; it is kept as '...' and ...".
    std::string notice;
  };
  // Reads the file, up to the kind's most bytes and a byte more. A file that cannot be read is
  // renamed NAME.damaged, never deleted.
  Loaded Read() const;
  // Sets a file that was read but cannot be loaded aside as NAME.damaged (NAME.damaged.2 when
  // that is taken: nothing is ever replaced); the notice line, `why` first.
  std::string SetAside(const std::string& why) const;
  // Writes the save whole (creating the folder); false with `error` set when it cannot.
  bool Write(const std::string& text, std::string& error) const;
  // Removes the save (a finished season the player has left): false when it cannot.
  bool Remove() const;

 private:
  StoredFile kind_;
  std::string folder_;
  std::string path_;
};

// The saved season, loaded: `campaign` null when there is none or it cannot be loaded, and
// then `notice` says so in one line (a file that cannot be loaded is set aside, not lost).
struct SavedSeason {
  std::unique_ptr<Campaign> campaign;
  std::string notice;
  bool stopped = false;  // `stopped` said so before the load was done: the file is as it was
};
// `stopped` is asked as the season is played again (the program's Ctrl-C).
SavedSeason LoadSaved(const SeasonStore& store, const std::function<bool()>& stopped = {});
// Saves `campaign` into `store` now and after every change from now on; a write that fails
// is said once through `warn` and play goes on.
void SaveInto(Campaign& campaign, const SeasonStore& store,
              std::function<void(const std::string& line)> warn);

}  // namespace season
