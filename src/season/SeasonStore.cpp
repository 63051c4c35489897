/*
 * Keeps one text file in the user's data folder and ties a running campaign to it. LoadSaved reads
 * the text and hands it to Campaign::Load; a text that Load rejects is renamed out of the way, so
 * the next save does not overwrite it. SaveInto writes the campaign at once and then registers the
 * same writer for later saves. An empty path stands for having nowhere to save: Read then finds
 * nothing, and Write and Remove fail.
 */
#include "season/SeasonStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/WholeFile.h"
#include "season/Campaign.h"

namespace season {

namespace {

// $XDG_DATA_HOME/dicecricket, an absolute XDG_DATA_HOME only; else ~/.local/share/dicecricket;
// "" without a home to save in.
std::string DataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return std::string(data) + "/dicecricket";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/dicecricket";
  return {};
}

// Makes the folder and those above it, as `mkdir -p` does; false with errno set.
bool MakeFolders(const std::string& folder) {
  // The search starts at 1 to skip the leading slash: "/a/b" makes "/a", then, with no slash left,
  // substr takes the whole of "/a/b" and the loop ends.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // EEXIST is accepted above for whatever has the name, a plain file too, so the last part is
  // checked to be a directory.
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

}  // namespace

// The header only forward-declares Campaign and has to spell the limit out as a number; this stops
// the build if the two drift apart.
static_assert(kSeasonFile.mostBytes == Campaign::kMostSaveBytes);

SeasonStore::SeasonStore(const std::string& name, const StoredFile& kind)
    : SeasonStore(DataFolder(), name, kind) {}

// path_ is built from folder_, since the argument has been moved from by then, so folder_ must
// stay declared before path_.
SeasonStore::SeasonStore(std::string folder, const std::string& name, const StoredFile& kind)
    : kind_(kind),
      folder_(std::move(folder)),
      path_(folder_.empty() ? std::string() : folder_ + "/" + name) {}

SeasonStore::Loaded SeasonStore::Read() const {
  if (path_.empty()) return {};
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) {
    // No file yet is the ordinary first start, so there is no notice.
    if (errno == ENOENT) return {};
    return {std::nullopt, SetAside(std::string(kind_.noun) + " '" + path_ + "' cannot be read (" +
                                   std::strerror(errno) + ")")};
  }
  if (!S_ISREG(info.st_mode)) {
    // What is not a file of ours is neither read nor moved.
    return {std::nullopt, std::string(kind_.noun) + " '" + path_ +
                              "' is not a regular file: it is left as it is"};
  }
  // No more than such a file may be is read: what is longer is refused, however long it is.
  std::ifstream in(path_, std::ios::binary);
  // The extra byte shows that a file is too long: its text comes back with mostBytes + 1 bytes,
  // and Read itself does not reject it.
  std::string text(kind_.mostBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read with both eof and fail set, which is the normal
  // case; only a failure without eof counts as an error.
  if (!in.is_open() || (!in.good() && !in.eof())) {
    return {std::nullopt, SetAside(std::string(kind_.noun) + " '" + path_ + "' cannot be read")};
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  return {std::move(text), {}};
}

std::string SeasonStore::SetAside(const std::string& why) const {
  // A damaged file is never lost: the first free name of NAME.damaged, NAME.damaged.2, ...
  std::string aside = path_ + ".damaged";
  struct stat info {};
  // lstat does not follow links, so a dangling link also counts as a taken name; rename would
  // replace it.
  for (int n = 2; ::lstat(aside.c_str(), &info) == 0; ++n) {
    aside = path_ + ".damaged." + std::to_string(n);
  }
  if (::rename(path_.c_str(), aside.c_str()) != 0) {
    return why + "; it cannot be set aside as '" + aside + "' (" + std::strerror(errno) + ")";
  }
  return why + "; it is kept as '" + aside + "' and " + std::string(kind_.afterwards);
}

bool SeasonStore::Write(const std::string& text, std::string& error) const {
  const std::string cannot = "cannot " + std::string(kind_.saving);
  if (path_.empty()) {
    error = cannot + ": neither XDG_DATA_HOME nor HOME names a folder";
    return false;
  }
  if (!MakeFolders(folder_)) {
    error = cannot + " in '" + folder_ + "': " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  // A failing stat is let through, as there is usually no file before the first save.
  if (::stat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    error = cannot + ": '" + path_ + "' is not a regular file";
    return false;
  }
  platform::WholeFile file(path_);
  if (!file.ok() || !file.Write(text)) {
    error = cannot + ": " + file.error();
    return false;
  }
  return true;
}

bool SeasonStore::Remove() const { return !path_.empty() && ::unlink(path_.c_str()) == 0; }

SavedSeason LoadSaved(const SeasonStore& store, const std::function<bool()>& stopped) {
  SeasonStore::Loaded loaded = store.Read();
  if (!loaded.text) return {nullptr, std::move(loaded.notice)};
  // A CampaignError is about the text, so the file is moved aside. A stop says nothing about the
  // file, which stays in place for the next start.
  try {
    return {Campaign::Load(*loaded.text, {session::Journal::Budget{}, stopped}), {}};
  } catch (const CampaignError& e) {
    return {nullptr, store.SetAside(e.what())};
  } catch (const session::ReplayStopped&) {
    return {nullptr, {}, true};
  }
}

void SaveInto(Campaign& campaign, const SeasonStore& store,
              std::function<void(const std::string& line)> warn) {
  // The writer holds its own copy of the store, so it can outlive the caller's. `said` lives in
  // the lambda and moves with it into OnSave: a failure of the first write below also silences
  // later ones, and a later success does not reset it.
  auto write = [store, warn = std::move(warn), said = false](const std::string& save) mutable {
    std::string error;
    if (!store.Write(save, error) && !said) {
      said = true;
      if (warn) warn(error);
    }
  };
  write(campaign.Save());
  campaign.OnSave(std::move(write));
}

}  // namespace season
