stats bbl 0 1 --matches 2000 --seed 1 --threads 2 --captain1 shrewd --captain2 dice
