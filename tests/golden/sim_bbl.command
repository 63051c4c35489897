sim bbl 0 1 --seed 12
