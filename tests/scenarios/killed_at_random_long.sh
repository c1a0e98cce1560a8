# Many kills.
KILLS=40 PURCHASE_KILLS=40 exec bash "$(dirname "$0")/killed_at_random.sh"
