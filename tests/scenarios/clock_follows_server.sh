# The game clock follows the date header of a real web server on the loopback, whatever the device's clock says.
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || skip "python3 serves the time"

python3 - >port <<'END' &
import http.server, sys

class Handler(http.server.BaseHTTPRequestHandler):
    def do_HEAD(self):
        self.send_response(200)
        self.end_headers()

    def date_time_string(self, timestamp=None):
        return "Wed, 08 Jul 2026 10:00:00 GMT"

    def log_message(self, *args):
        pass

server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print(server.server_port, flush=True)
server.serve_forever()
END
for _ in $(seq 50); do [[ -s port ]] && break; sleep 0.1; done
[[ -s port ]] || fail "the time server did not start"

echo "{\"developerCode\": \"SESAME\", \"timeUrl\": \"http://127.0.0.1:$(cat port)/\"}" >settings.json
run() { "$BIN/zizovaza-drive" --now 2026-01-05T10:00:00Z --data-dir phone --settings settings.json --unattended -; }

run <<<$'until level_tile\nwait 3\nsolve\nuntil modal_win'
expect_equal "$(run <<END | clock_day
$open_cheat_panel
tap tabs/time
wait 1
tree
END
)" 08/07/2026
