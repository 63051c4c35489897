sim test 2 3 --seed 11
