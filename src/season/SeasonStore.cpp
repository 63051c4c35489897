#include "season/SeasonStore.h"

#include "season/Campaign.h"

namespace season {

SeasonStore::SeasonStore(std::string name) : SeasonStore(".", std::move(name)) {}
SeasonStore::SeasonStore(std::string folder, std::string name)
    : folder_(std::move(folder)), path_(folder_ + "/" + name) {}

SeasonStore::Loaded SeasonStore::Read() const { return {}; }
std::string SeasonStore::SetAside(const std::string&) const { return {}; }
bool SeasonStore::Write(const std::string&, std::string& error) const {
  error = "not built yet";
  return false;
}
bool SeasonStore::Remove() const { return false; }

SavedSeason LoadSaved(const SeasonStore&) { return {nullptr, "there is no saved season"}; }
void SaveInto(Campaign&, const SeasonStore&, std::function<void(const std::string&)>) {}

}  // namespace season
