stats odi 0 1 --matches 300 --seed 9 --threads 2 --captain1 steady --captain2 defend
