#include "session/CricsheetInfo.h"

#include <array>
#include <cstdio>

#include "setup/Competition.h"

namespace session {

namespace {

using Grounds = std::array<HomeGround, cricket::kTeamsPerCompetition>;

// Each side's home ground, in team index order, competition by competition (BBL, IPL, Test,
// ODI, as the competitions are numbered).
constexpr std::array<Grounds, 4> kHomeGrounds{{
    {{
        {"Adelaide Oval", "Adelaide"},              // Strikers
        {"Brisbane Cricket Ground", "Brisbane"},    // Heat
        {"Bellerive Oval", "Hobart"},               // Hurricanes
        {"Docklands Stadium", "Melbourne"},         // Renegades
        {"Melbourne Cricket Ground", "Melbourne"},  // Stars
        {"Perth Stadium", "Perth"},                 // Scorchers
        {"Sydney Cricket Ground", "Sydney"},        // Sixers
        {"Sydney Showground Stadium", "Sydney"},    // Thunder
    }},
    {{
        {"MA Chidambaram Stadium", "Chennai"},                // Super Kings
        {"Arun Jaitley Stadium", "Delhi"},                    // Capitals
        {"Punjab Cricket Association Stadium", "Mohali"},     // Punjab
        {"Eden Gardens", "Kolkata"},                          // Riders
        {"Wankhede Stadium", "Mumbai"},                       // Indians
        {"Sawai Mansingh Stadium", "Jaipur"},                 // Royals
        {"M Chinnaswamy Stadium", "Bengaluru"},               // Challengers
        {"Rajiv Gandhi International Stadium", "Hyderabad"},  // Hyderabad
    }},
    {{
        {"Melbourne Cricket Ground", "Melbourne"},  // Australia
        {"Lord's", "London"},                       // England
        {"Narendra Modi Stadium", "Ahmedabad"},     // India
        {"Basin Reserve", "Wellington"},            // New Zealand
        {"Newlands", "Cape Town"},                  // South Africa
        {"Galle International Stadium", "Galle"},   // Sri Lanka
        {"Gaddafi Stadium", "Lahore"},              // Pakistan
        {"Kensington Oval", "Bridgetown"},          // West Indies
    }},
    {{
        {"Sydney Cricket Ground", "Sydney"},        // Australia
        {"Kennington Oval", "London"},              // England
        {"Wankhede Stadium", "Mumbai"},             // India
        {"Eden Park", "Auckland"},                  // New Zealand
        {"New Wanderers Stadium", "Johannesburg"},  // South Africa
        {"R Premadasa Stadium", "Colombo"},         // Sri Lanka
        {"National Stadium", "Karachi"},            // Pakistan
        {"Queen's Park Oval", "Port of Spain"},     // West Indies
    }},
}};

}  // namespace

const HomeGround& HomeGroundOf(cricket::Competition competition, int team) {
  const Grounds& grounds = kHomeGrounds[static_cast<std::size_t>(competition)];
  const auto at = static_cast<std::size_t>(team);
  return at < grounds.size() ? grounds[at] : grounds[0];
}

std::uint32_t Fnv1a32(std::string_view bytes, std::uint32_t hash) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

std::string PersonId(std::string_view competition, std::string_view team, std::string_view name) {
  constexpr std::string_view kEnd("\0", 1);
  std::uint32_t hash = Fnv1a32(kEnd, Fnv1a32(competition));
  hash = Fnv1a32(kEnd, Fnv1a32(team, hash));
  hash = Fnv1a32(kEnd, Fnv1a32(name, hash));
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(hash));
  return text;
}

}  // namespace session
