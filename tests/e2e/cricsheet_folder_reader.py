#!/usr/bin/env python3
"""Loads a folder of the program's Cricsheet exports as the analytics readers of the archive do.

Usage: cricsheet_folder_reader.py PROGRAM

Writes a `sim` match and several seasons, two of them of one competition, into one folder, then
reads every file the way a folder reader builds its tables from the archive: one match a file,
keyed by the file's name, every required field taken by its key (a missing one is the reader's
KeyError), and the archive's conventions for the event, the toss and the player of the match.
Prints what it could not read and exits 1, or prints the matches read and exits 0.
"""

import json
import os
import subprocess
import sys
import tempfile

# The play-off stages as the archive words them.
ARCHIVE_STAGES = {
    "Qualifier 1", "Eliminator", "Qualifier 2", "Final", "Qualifier", "Knockout", "Challenger",
    "Semi Final",
}

# What is written into the folder, and how many files each leaves there.
EXPORTS = [
    (["sim", "bbl", "0", "1", "--seed", "3", "--cricsheet", "{dir}/bbl-match.json"], 1),
    (["sim", "test", "0", "1", "--seed", "31", "--cricsheet", "{dir}/test-match.json"], 1),
    (["season", "ipl", "--seed", "7", "--cricsheet", "{dir}"], 60),
    (["season", "ipl", "--seed", "8", "--cricsheet", "{dir}"], 60),
    (["season", "bbl", "--seed", "7", "--cricsheet", "{dir}"], 44),
    (["season", "odi", "--seed", "7", "--cricsheet", "{dir}"], 15),
    (["season", "test", "--seed", "7", "--cricsheet", "{dir}"], 29),
]


def winners(info):
    """The sides the player of the match may come from: the winner, or both in a tie."""
    outcome = info["outcome"]
    return [outcome["winner"]] if "winner" in outcome else list(info["teams"])


def read_match(match_id, match):
    """The match's row of the matches table, or raises what a reader would raise."""
    info = match["info"]
    teams = info["teams"]
    toss = info["toss"]
    if toss["winner"] not in teams or toss["decision"] not in ("bat", "field"):
        raise ValueError(f"a toss of neither side or no decision: {toss}")
    event = info["event"]
    if "stage" in event:
        if event["stage"] not in ARCHIVE_STAGES:
            raise ValueError(f"a stage the archive does not write: {event['stage']!r}")
        if "match_number" in event:
            raise ValueError(f"a play-off with a match number: {event}")
    elif "match_number" in event and not isinstance(event["match_number"], int):
        raise ValueError(f"a match number that is no number: {event}")
    named = info["player_of_match"]
    if len(named) != 1:
        raise ValueError(f"not one player of the match: {named}")
    if not any(named[0] in info["players"][team] for team in winners(info)):
        raise ValueError(f"{named[0]} played for no side that won: {info['outcome']}")
    balls = sum(len(over["deliveries"]) for innings in match["innings"]
                for over in innings["overs"])
    return {
        "match_id": match_id,
        "season": info["season"],
        "event": event["name"],
        "stage": event.get("stage", ""),
        "match_number": event.get("match_number"),
        "city": info["city"],
        "venue": info["venue"],
        "date": info["dates"][0],
        "toss_winner": toss["winner"],
        "toss_decision": toss["decision"],
        "player_of_match": named[0],
        "balls": balls,
    }


def main():
    program = sys.argv[1]
    env = dict(os.environ, SOURCE_DATE_EPOCH="1766448000")
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        expected = 0
        for words, files in EXPORTS:
            command = [program] + [word.format(dir=folder) for word in words]
            run = subprocess.run(command, env=env, capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{' '.join(words)}: exit {run.returncode}: {run.stderr.strip()}")
            expected += files
        names = sorted(os.listdir(folder))
        rows = {}
        for name in names:
            with open(os.path.join(folder, name), encoding="utf-8") as file:
                match = json.load(file)
            try:
                rows[os.path.splitext(name)[0]] = read_match(name, match)
            except (KeyError, TypeError, ValueError) as error:
                problems.append(f"{name}: {type(error).__name__}: {error}")
        if len(names) != expected:
            problems.append(f"{len(names)} files where {expected} matches were written: "
                            "a season's file took the place of another's")
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(rows)} matches read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
