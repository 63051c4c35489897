sim bbl 2 5 --seed 77 --captain1 shrewd --captain2 steady
