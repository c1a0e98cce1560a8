# The monkey at length, with restarts: some 11,000 taps.
SEEDS="2 3" RUNS=3 TAPS=100 exec bash "$(dirname "$0")/monkey.sh"
