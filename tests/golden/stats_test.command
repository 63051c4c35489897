stats test 1 6 --matches 24 --seed 5 --threads 2 --json
