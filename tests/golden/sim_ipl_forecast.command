sim ipl 3 6 --seed 77 --forecast
