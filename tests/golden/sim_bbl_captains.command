sim bbl 5 6 --seed 2024 --captain1 steady --captain2 attack
