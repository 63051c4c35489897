#pragma once

#include <string>

#include "season/Hub.h"
#include "terminal/DrawContext.h"

// The season's title race on a page of its own, from the hub as it describes itself: every
// side's chance of the title and of the play-offs from here, and the season's story: where each
// side stood after every round, the player's side marked, with his title chance before the
// season and after each of his matches under it.
namespace terminal::sheet {

// Words while the race is still being worked out off the frame.
inline constexpr const char* kRacePending = "Title race: working it out";

void DrawTitleRace(view::DrawContext& context, const season::HubView& hub);

// A side's mark in the story's columns: a name of one word by its first three letters
// ("Royals": "Roy"), of more by their initials ("Super Kings": "SK", "New Zealand": "NZ").
std::string TeamCode(const std::string& team);

// The stage of a play-off in a column of the story: "Q1", "E", "Q2", "F", "SF", ...
std::string StageCode(const std::string& stage);

}  // namespace terminal::sheet
