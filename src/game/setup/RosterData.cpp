// The fixed team sheets of all 32 sides. Each sheet lists its batting order (plus a twelfth
// man for a side that names one) and picks its six bowlers by where they bat, so a bowler's
// name is the very same text as his batting entry. Players who turn out for their country in
// both Tests and one-dayers, or for a franchise as well, carry exactly the same name everywhere.
#include <cstddef>

#include "setup/Rosters.h"

namespace cricket {
namespace {

// Batting position used for a twelfth man, who is listed after the XI and never bats.
constexpr int kTwelfthMan = kBatters + 1;

struct TeamSheet {
  // The XI in batting order, then the twelfth man (left empty when a side names none).
  std::array<std::string_view, kBatters + 1> players;
  // Bowlers 1 to 6 as batting positions (1-based), or kTwelfthMan.
  std::array<int, kBowlers> bowlerAt{};
};

// Sides in RosterId order.
constexpr std::array<TeamSheet, kRosterCount> kSheets{{
    // Big Bash League
    // Strikers (Adelaide)
    {{"J. Tallowby", "R. Pemberley", "H. Dunvegan", "T. Nettleford", "S. Oakhampton",
      "B. Rudderham", "K. Lattergood", "A. Stallworth", "M. Featherst...", "D. Underhay",
      "P. Vanstone"},
     {6, 7, 8, 9, 10, 11}},
    // Heat (Brisbane)
    {{"L. Whitlowe", "C. Yeovale", "M.R. Brackwell", "F. Gondalzai", "N. Abbotsleigh",
      "T. Bannerdale", "G. Cloverdale", "R. Dromley", "N. Quenby", "H. Eastwick", "S. Farrowdale"},
     {7, 8, 3, 9, 10, 11}},
    // Hurricanes (Hobart)
    {{"D. Glenmorgan", "W. Haverley", "E. Gallowhill", "B. Inchcombe", "T. Haddingley",
      "J. Jarrold", "K. Kestrell", "M. Lockyer-Hale", "A. Marlowby", "P. Norrington",
      "S. Ollerhead"},
     {2, 7, 8, 9, 10, 11}},
    // Renegades (Melbourne)
    {{"T. Pittwater", "B. Kinloch", "R. Quillan", "C. Mardlow", "J. Rossingham", "L. Sandilands",
      "G. Tindalby", "H. Upwood", "D. Valentyne", "F. Winterbourne", "N. Yarraby"},
     {6, 7, 8, 9, 10, 11}},
    // Stars (Melbourne)
    {{"H. Corrigall", "M. Bellweather", "D. Kruithof", "A. Colquist", "P. Deverell",
      "R. Everingham", "J. Fairlight", "S. Goldthorpe", "B. Hawksmoor", "K. Ironbark",
      "T. Jessamy"},
     {4, 5, 8, 9, 10, 11}},
    // Scorchers (Perth)
    {{"C. Kilbride", "N. Thackerley", "D. Larkhill", "G. Mossvale", "A. Nunnerley", "R. Orbell",
      "S. Penwarden", "P. Wexcombe", "T. Rickaby", "L. Sherbrooke", "M. Tregarthen"},
     {5, 7, 8, 9, 10, 11}},
    // Sixers (Sydney)
    {{"B. Ulverston", "S. Fennimore", "R. Amarapala", "K. Wickersley", "J. Ambleside",
      "T. Birtwhistle", "D. Carnaby", "H. Dowerin", "F. Elsmore", "A. Fotheringay",
      "N. Greythorne"},
     {5, 7, 8, 9, 10, 11}},
    // Thunder (Sydney)
    {{"P. Hollowell", "R. Ivybridge", "K. Bascombe", "L. Kellerby", "M. Lindisfarne",
      "A.J. Dunnicliff", "S. Moorcroft", "G. Netherby", "C. Pendleford", "J. Ravenscar",
      "W. Soomrani"},
     {6, 7, 8, 9, 10, 11}},
    // Indian Premier League
    // Super Kings (Chennai)
    {{"N. Subbaiyan", "C. Glentanner", "M. Arumugasamy", "K. Edathil", "A. Kathirvel",
      "S. Ponnambalam", "J. Vaithilingam", "L. Mabuzane", "D. Meenakshi...", "P. Chellappan",
      "G. Alagappan"},
     {6, 8, 9, 7, 10, 11}},
    // Capitals (Delhi)
    {{"R. Chaturvedi", "K. Ahluwalia", "N. Tamhankar", "O. Cressingham", "T. Bajpayee",
      "D. Awasthi", "W. Quashiebo", "M. Dwivedi", "Y. Pasupuleti", "S. Pannuwal", "A. Lohchab"},
     {3, 7, 8, 9, 10, 11}},
    // Punjab
    {{"G. Dhindsa", "R.K. Pallavkar", "J.S. Johal", "T. Ashgrove", "B. Hundal", "H. Aujla",
      "P. Oosthoek", "K. Boparai", "M. Chatha", "A. Basra", "D. Dhesi"},
     {3, 7, 8, 9, 10, 11}},
    // Knight Riders (Kolkata)
    {{"S. Bhattacha...", "D. Laborde", "I. Mukhopadhyay", "V. Ilangovan", "R. Saikia",
      "P. Chattoraj", "F. Bramshott", "T. Borgohain", "N. Senapati", "U. Kadambi",
      "K. Bandyopad..."},
     {4, 7, 8, 9, 10, 11}},
    // Indians (Mumbai)
    {{"S. Dhondekar", "A. Mhatrekar", "K. Kalupahana", "R. Ghodkekar", "P. Vaidyakar",
      "M. Tukairangi", "V. Kulthekar", "H. Bhusarkar", "K. Sawantwad...", "D. Lakdawala",
      "J. Bhanushali"},
     {5, 6, 8, 9, 10, 11}},
    // Royals (Rajasthan)
    {{"V. Chundawat", "S. Kachhwaha", "J. Wolmarans", "G. Yalamanchili", "R. Ravelston",
      "D. Ranawat", "A. Bhati", "M. Thiruvenkat", "P. Kunjumon", "N. Panicker", "T. Vadakkel"},
     {2, 7, 9, 11, 10, 8}},
    // Challengers (Bengaluru)
    {{"R. Hegdekar", "K. Raychaudhuri", "B. Strathallan", "V. Nagarkatte", "G. Kindersby",
      "T. Karkera", "P. Belavadi", "M. Fontenelle", "C. Bhimavarapu", "Y. Honnavar",
      "L. Venkatasu..."},
     {5, 7, 8, 9, 10, 11}},
    // Hyderabad
    {{"T. Venkatapathi", "W. Kirkstall", "R. Kandukuri", "N. Khumalondo", "V. Pasunoori",
      "G. Eluri", "P.N. Gollapudi", "B. Scarrott", "J. Kandregula", "M. Nallamothu", "K. Duvvuri"},
     {6, 7, 8, 9, 10, 11}},
    // Test sides
    // Australia
    {{"J. Tallowby", "H. Corrigall", "M.R. Brackwell", "T. Ashgrove", "S. Fennimore",
      "L. Pellingham", "C. Mardlow", "P. Wexcombe", "D. Yarrowby", "N. Quenby", "B. Scarrott"},
     {3, 6, 8, 9, 10, 11}},
    // England
    {{"T. Haddingley", "A. Wolverham...", "O. Cressingham", "J. Ashendon", "R. Fiddlestone",
      "H. Tadcaster", "F. Bramshott", "N. Thackerley", "G. Maplethorpe", "S. Swaffham",
      "D. Buckenham"},
     {2, 7, 8, 9, 10, 11}},
    // India
    {{"R.K. Pallavkar", "M. Thiruvenkat", "V. Ilangovan", "S. Dhondekar", "K. Raychaudhuri",
      "A. Kathirvel", "P.N. Gollapudi", "D. Shanbhag", "H. Bhusarkar", "Y. Pasupuleti",
      "J. Kandregula"},
     {2, 7, 8, 9, 10, 11}},
    // New Zealand
    {{"H. Dunvegan", "R. Lammermuir", "B. Strathallan", "C. Glentanner", "T. Waihaoru",
      "J. Ruddington", "M. Tukairangi", "S. Otterburn", "K. Matekino", "D. Brackenbury",
      "P. Kaiwharaw..."},
     {3, 7, 8, 9, 10, 11}},
    // South Africa
    {{"J. Wolmarans", "T. Jonkerhuis", "D. Kruithof", "N. Khumalondo", "H. Fairbridge",
      "P. Oosthoek", "S. Mthembuza", "L. Mabuzane", "K. Bezuidenk...", "A. Ndlovukazi",
      "G. Qwabeni"},
     {6, 7, 8, 9, 10, 11}},
    // Sri Lanka: J. Weerasooriya is twelfth man and does not bat
    {{"K. Kalupahana", "T. Wickramas...", "D. Rathnapala", "S. Dissawardena", "M. Hettiarac...",
      "N. Pathirage", "R. Amarapala", "C. Ekanayakage", "L. Wanigasekera", "P. Samarakkody",
      "H.M. Liyanap...", "J. Weerasooriya"},
     {kTwelfthMan, 7, 8, 9, 10, 11}},
    // Pakistan
    {{"F. Gondalzai", "I. Marwatkhel", "U. Tareenzai", "A. Kundiwal", "S. Jamotkhel",
      "Z. Sheranzai", "H. Khokharzai", "W. Soomrani", "N. Mirbaharani", "R. Chandiwal",
      "M. Qalandarzai"},
     {3, 5, 8, 9, 10, 11}},
    // West Indies
    {{"K. Bascombe", "D. Laborde", "A. Tavernier", "S. Marchmont", "R. Thorneycroft",
      "J. Nurseford", "W. Quashiebo", "M. Fontenelle", "T. Gittensby", "C. Boissiere",
      "L. Pilgrimson"},
     {3, 7, 8, 9, 10, 11}},
    // One-day international sides
    // Australia
    {{"J. Tallowby", "R. Ravelston", "A.J. Dunnicliff", "S. Fennimore", "M.R. Brackwell",
      "G. Kindersby", "E. Gallowhill", "P. Wexcombe", "K. Lattergood", "D. Yarrowby",
      "W. Merriwell"},
     {5, 3, 8, 9, 10, 11}},
    // England
    {{"T. Haddingley", "W. Kirkstall", "B. Hartlebury", "O. Cressingham", "C. Gislingham",
      "P. Chiddingfold", "F. Bramshott", "N. Thackerley", "E. Bletchingley", "S. Swaffham",
      "M. Rothwellby"},
     {3, 7, 8, 9, 10, 11}},
    // India
    {{"V. Ilangovan", "N. Tamhankar", "R.K. Pallavkar", "S. Dhondekar", "A. Kathirvel",
      "T. Vakharia", "P.N. Gollapudi", "H. Bhusarkar", "U. Kadambi", "B. Thekkumpuram",
      "L. Venkatasu..."},
     {6, 7, 8, 9, 10, 11}},
    // New Zealand
    {{"C. Glentanner", "H. Dunvegan", "A. Ferndale", "B. Kinloch", "G. Balfourie", "M. Tukairangi",
      "L. Coldharbour", "S. Otterburn", "W. Rongonui", "D. Brackenbury", "F. McTavendale"},
     {6, 7, 8, 9, 10, 11}},
    // South Africa
    {{"T. Jonkerhuis", "J. Wolmarans", "D. Kruithof", "W. Harrowsmith", "C. Kingswell",
      "P. Oosthoek", "M. Dlaminiso", "L. Mabuzane", "E. Rademaker", "A. Ndlovukazi",
      "F. Sithebelo"},
     {6, 7, 8, 9, 10, 11}},
    // Sri Lanka
    {{"T. Wickramas...", "K. Kalupahana", "A. Kumarasinghe", "D. Rathnapala", "B. Gunawardhane",
      "S. Dissawardena", "R. Amarapala", "I. Thilakawa...", "L. Wanigasekera", "U. Hewawitha...",
      "J. Weerasooriya"},
     {6, 7, 8, 9, 10, 11}},
    // Pakistan
    {{"I. Marwatkhel", "F. Gondalzai", "B. Rindkhel", "A. Kundiwal", "K. Wattoowal", "S. Jamotkhel",
      "Y. Bughtiwal", "W. Soomrani", "J. Hashmatzai", "R. Chandiwal", "Q. Samejozai"},
     {6, 7, 8, 9, 10, 11}},
    // West Indies
    {{"D. Laborde", "E. Sealyford", "K. Bascombe", "S. Marchmont", "W. Quashiebo", "V. Cudjoe-Hart",
      "N. Mapp-Lewis", "M. Fontenelle", "G. Trotterby", "C. Boissiere", "B. Carenage"},
     {5, 7, 8, 9, 10, 11}},
}};

constexpr bool SheetIsSound(const TeamSheet& sheet) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(kBatters); ++i) {
    if (sheet.players[i].empty()) return false;
  }
  for (std::size_t i = 0; i < sheet.players.size(); ++i) {
    if (sheet.players[i].size() > kLongestName) return false;
  }
  for (int at : sheet.bowlerAt) {
    const bool batsman = at >= 1 && at <= kBatters;
    const bool twelfth = at == kTwelfthMan && !sheet.players[kBatters].empty();
    if (!batsman && !twelfth) return false;
  }
  return true;
}

constexpr bool AllSheetsSound() {
  for (const TeamSheet& sheet : kSheets) {
    if (!SheetIsSound(sheet)) return false;
  }
  return true;
}
static_assert(AllSheetsSound(),
              "every side needs a full XI, names of at most kLongestName characters and bowlers "
              "who are on its sheet");

constexpr RosterTexts TextsFrom(const TeamSheet& sheet) {
  RosterTexts texts{};
  for (std::size_t i = 0; i < texts.batters.size(); ++i) texts.batters[i] = sheet.players[i];
  for (std::size_t b = 0; b < texts.bowlers.size(); ++b) {
    texts.bowlers[b] = sheet.players[static_cast<std::size_t>(sheet.bowlerAt[b] - 1)];
  }
  return texts;
}

constexpr std::array<RosterTexts, kRosterCount> BuildTexts() {
  std::array<RosterTexts, kRosterCount> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = TextsFrom(kSheets[i]);
  return all;
}

}  // namespace

constexpr std::array<RosterTexts, kRosterCount> kRosterTexts = BuildTexts();

}  // namespace cricket
