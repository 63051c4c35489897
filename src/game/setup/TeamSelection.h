#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/FramePhases.h"
#include "platform/Component.h"
#include "platform/Widgets.h"
#include "setup/Competition.h"

namespace cricket {

// A forward declaration is enough here because the header only holds a pointer; code that follows
// the pointer has to include match/Teams.h.
class Teams;

// What every team selection component does; the four members differ only in their
// competition and the names of their flags. Carried by the umpire object.
class TeamSelection : public platform::Component {
 public:
  // OnContinue uses this pointer and both dropdowns directly, so all three must be set before it
  // runs.
  Teams* teamSelect = nullptr;              // the umpire object's competition record
  platform::Dropdown* dropdown1 = nullptr;  // the first team, which bats first
  platform::Dropdown* dropdown2 = nullptr;  // the second team

  // Finds the umpire object and asks to keep it across scene loads.
  void Start() override;
  // Asks again on the first frame that the umpire object be kept, which holds for good.
  void Update() override;
  platform::FramePhase Phase() const override { return phase::kMatch; }
  // Marks the competition, records both picks as flags and loads the scoreboard.
  void OnContinue();

  virtual const CompetitionInfo& competition() const = 0;
  // The first-team flag ("isStrikers") and second-team flag ("isStrikersTwo") of a team index.
  virtual bool FirstTeam(int teamIndex) const = 0;
  virtual bool SecondTeam(int teamIndex) const = 0;
  // Of the team indices in `order` picked as the first team (or the second), the last; -1
  // when none is.
  virtual int LastPicked(bool firstTeam, std::span<const int> order) const = 0;

  // Builds the field names from the competition's classNames instead of the C++ members, so that
  // list must keep the order of the flag tables or a value is reported under another team's name.
  // All first-team flags come before the second-team ones.
  void WriteFields(platform::FieldWriter& out) const override;

 protected:
  // Only ever raises a flag; nothing here lowers one again. Having a single pick per side
  // therefore rests on the flags starting false and on OnContinue running once for a component.
  virtual void SetFirstTeam(int teamIndex) = 0;
  virtual void SetSecondTeam(int teamIndex) = 0;

 private:
  // Looked up by tag in Start and not owned. It stays null when no such object exists, and Start
  // and Update then skip the request to keep it.
  platform::GameObject* umpire = nullptr;
};

// The flags of one family member, reached through tables of its own named fields.
template <class Self>
class TeamSelect : public TeamSelection {
 public:
  const CompetitionInfo& competition() const override { return InfoOf(Self::kCompetition); }
  std::string_view ClassName() const override { return Self::kClassName; }
  bool FirstTeam(int k) const override { return self().*Self::FirstTeamFlags()[Index(k)]; }
  bool SecondTeam(int k) const override { return self().*Self::SecondTeamFlags()[Index(k)]; }
  int LastPicked(bool firstTeam, std::span<const int> order) const override {
    // Every card asks this as its scene starts: the tables are made once, not on each call.
    static constexpr auto kFirstTeamFlags = Self::FirstTeamFlags();
    static constexpr auto kSecondTeamFlags = Self::SecondTeamFlags();
    const auto& flags = firstTeam ? kFirstTeamFlags : kSecondTeamFlags;
    for (auto k = order.rbegin(); k != order.rend(); ++k) {
      if (self().*flags[Index(*k)]) return *k;
    }
    return -1;
  }

 protected:
  // Uses the same lookup as FirstTeam, but through the non-const self(), which makes the field
  // assignable.
  void SetFirstTeam(int k) override { self().*Self::FirstTeamFlags()[Index(k)] = true; }
  void SetSecondTeam(int k) override { self().*Self::SecondTeamFlags()[Index(k)] = true; }

 private:
  // std::array takes an unsigned index, so a negative k would turn into a huge one; callers must
  // pass a valid team index.
  static std::size_t Index(int k) { return static_cast<std::size_t>(k); }
  // The downcast is valid only while a class passes itself as Self, as in "class X : public
  // TeamSelect<X>". Naming a different class there would make it undefined behaviour.
  const Self& self() const { return static_cast<const Self&>(*this); }
  Self& self() { return static_cast<Self&>(*this); }
};

// One pointer to a bool member per team index. Too many entries fail to compile, but a missing one
// is silently filled with a null member pointer, which must not be applied, so every table has to
// be complete.
template <class Self>
using TeamFlags = std::array<bool Self::*, kTeamsPerCompetition>;

// Adding or reordering a team here means changing the field pair, both tables and the
// competition's name lists together, since a single index reads all of them. The same holds for
// the other competitions' classes.
class BBLTeamSelect : public TeamSelect<BBLTeamSelect> {
 public:
  static constexpr Competition kCompetition = Competition::BBL;
  static constexpr std::string_view kClassName = "BBLTeamSelect";
  // All false means that nothing has been picked yet. The order of declaration has no effect on
  // the lookup, which goes through the tables below.
  bool isStrikers = false, isHeat = false, isHurricanes = false, isRenegades = false,
       isStars = false, isScorchers = false, isSixers = false, isThunder = false;
  bool isStrikersTwo = false, isHeatTwo = false, isHurricanesTwo = false, isRenegadesTwo = false,
       isStarsTwo = false, isScorchersTwo = false, isSixersTwo = false, isThunderTwo = false;

  // The position is the team index and so the dropdown value: 0 sets isStrikers, 3 isRenegades and
  // 7 isThunder.
  static constexpr TeamFlags<BBLTeamSelect> FirstTeamFlags() {
    return {&BBLTeamSelect::isStrikers,  &BBLTeamSelect::isHeat,   &BBLTeamSelect::isHurricanes,
            &BBLTeamSelect::isRenegades, &BBLTeamSelect::isStars,  &BBLTeamSelect::isScorchers,
            &BBLTeamSelect::isSixers,    &BBLTeamSelect::isThunder};
  }
  // Must list the teams in the same order as FirstTeamFlags, because OnContinue and the readers
  // use one index for both tables.
  static constexpr TeamFlags<BBLTeamSelect> SecondTeamFlags() {
    return {&BBLTeamSelect::isStrikersTwo,   &BBLTeamSelect::isHeatTwo,
            &BBLTeamSelect::isHurricanesTwo, &BBLTeamSelect::isRenegadesTwo,
            &BBLTeamSelect::isStarsTwo,      &BBLTeamSelect::isScorchersTwo,
            &BBLTeamSelect::isSixersTwo,     &BBLTeamSelect::isThunderTwo};
  }
};

class IPLTeamSelect : public TeamSelect<IPLTeamSelect> {
 public:
  static constexpr Competition kCompetition = Competition::IPL;
  static constexpr std::string_view kClassName = "IPLTeamSelect";
  bool isSuperKings = false, isCapitals = false, isPunjab = false, isRiders = false,
       isIndians = false, isRoyals = false, isChallengers = false, isHyderabad = false;
  bool isSuperKingsTwo = false, isCapitalsTwo = false, isPunjabTwo = false, isRidersTwo = false,
       isIndiansTwo = false, isRoyalsTwo = false, isChallengersTwo = false, isHyderabadTwo = false;

  // Dropdown value 0 sets isSuperKings, 4 isIndians and 7 isHyderabad.
  static constexpr TeamFlags<IPLTeamSelect> FirstTeamFlags() {
    return {&IPLTeamSelect::isSuperKings,  &IPLTeamSelect::isCapitals, &IPLTeamSelect::isPunjab,
            &IPLTeamSelect::isRiders,      &IPLTeamSelect::isIndians,  &IPLTeamSelect::isRoyals,
            &IPLTeamSelect::isChallengers, &IPLTeamSelect::isHyderabad};
  }
  static constexpr TeamFlags<IPLTeamSelect> SecondTeamFlags() {
    return {&IPLTeamSelect::isSuperKingsTwo,  &IPLTeamSelect::isCapitalsTwo,
            &IPLTeamSelect::isPunjabTwo,      &IPLTeamSelect::isRidersTwo,
            &IPLTeamSelect::isIndiansTwo,     &IPLTeamSelect::isRoyalsTwo,
            &IPLTeamSelect::isChallengersTwo, &IPLTeamSelect::isHyderabadTwo};
  }
};

class TestTeamSelect : public TeamSelect<TestTeamSelect> {
 public:
  static constexpr Competition kCompetition = Competition::Test;
  static constexpr std::string_view kClassName = "TestTeamSelect";
  bool isAusTest = false, isEnglandTest = false, isIndiaTest = false, isNZTest = false,
       isSATest = false, isSLTest = false, isPakTest = false, isWITest = false;
  bool isAusTestTwo = false, isEnglandTestTwo = false, isIndiaTestTwo = false, isNZTestTwo = false,
       isSATestTwo = false, isSLTestTwo = false, isPakTestTwo = false, isWITestTwo = false;

  // Dropdown value 0 sets isAusTest, 3 isNZTest and 7 isWITest.
  static constexpr TeamFlags<TestTeamSelect> FirstTeamFlags() {
    return {&TestTeamSelect::isAusTest,   &TestTeamSelect::isEnglandTest,
            &TestTeamSelect::isIndiaTest, &TestTeamSelect::isNZTest,
            &TestTeamSelect::isSATest,    &TestTeamSelect::isSLTest,
            &TestTeamSelect::isPakTest,   &TestTeamSelect::isWITest};
  }
  static constexpr TeamFlags<TestTeamSelect> SecondTeamFlags() {
    return {&TestTeamSelect::isAusTestTwo,   &TestTeamSelect::isEnglandTestTwo,
            &TestTeamSelect::isIndiaTestTwo, &TestTeamSelect::isNZTestTwo,
            &TestTeamSelect::isSATestTwo,    &TestTeamSelect::isSLTestTwo,
            &TestTeamSelect::isPakTestTwo,   &TestTeamSelect::isWITestTwo};
  }
};

// Flags work as for the other competitions, but TeamName does not look this component up;
// FindTeamSelection does, after the other three.
class ODITeamSelect : public TeamSelect<ODITeamSelect> {
 public:
  static constexpr Competition kCompetition = Competition::ODI;
  static constexpr std::string_view kClassName = "ODITeamSelect";
  bool isAusODI = false, isEnglandODI = false, isIndiaODI = false, isNZODI = false, isSAODI = false,
       isSLODI = false, isPakODI = false, isWIODI = false;
  bool isAusODITwo = false, isEnglandODITwo = false, isIndiaODITwo = false, isNZODITwo = false,
       isSAODITwo = false, isSLODITwo = false, isPakODITwo = false, isWIODITwo = false;

  // Lists the countries in the same order as TestTeamSelect, so index 3 is isNZODI here and
  // isNZTest there.
  static constexpr TeamFlags<ODITeamSelect> FirstTeamFlags() {
    return {&ODITeamSelect::isAusODI, &ODITeamSelect::isEnglandODI, &ODITeamSelect::isIndiaODI,
            &ODITeamSelect::isNZODI,  &ODITeamSelect::isSAODI,      &ODITeamSelect::isSLODI,
            &ODITeamSelect::isPakODI, &ODITeamSelect::isWIODI};
  }
  static constexpr TeamFlags<ODITeamSelect> SecondTeamFlags() {
    return {&ODITeamSelect::isAusODITwo,   &ODITeamSelect::isEnglandODITwo,
            &ODITeamSelect::isIndiaODITwo, &ODITeamSelect::isNZODITwo,
            &ODITeamSelect::isSAODITwo,    &ODITeamSelect::isSLODITwo,
            &ODITeamSelect::isPakODITwo,   &ODITeamSelect::isWIODITwo};
  }
};

// The team selection component on the umpire object, whichever competition it is for.
TeamSelection* FindTeamSelection(const platform::GameObject& umpire);

}  // namespace cricket
