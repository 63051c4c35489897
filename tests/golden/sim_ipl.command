sim ipl 6 7 --seed 14
