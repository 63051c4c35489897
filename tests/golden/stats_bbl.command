stats bbl 0 5 --matches 400 --seed 77 --threads 3
