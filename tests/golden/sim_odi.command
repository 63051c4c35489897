sim odi 4 5 --seed 13
