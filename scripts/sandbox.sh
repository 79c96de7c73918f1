# Sourced by the scripts that need the sandbox market: start_sandbox PROGRAM WORK [ARGUMENTS...]
# starts it in the background with its request log and manifest in WORK, waits until it prints
# its port, and sets sandbox (its process id) and proxy (its address). The caller's EXIT trap
# should run stop_sandbox.

start_sandbox() {
    local program=$1 work=$2 port=""
    shift 2
    "$program" --port 0 --log "$work/requests.log" --manifest "$work/manifest.json" "$@" \
        >"$work/sandbox.out" &
    sandbox=$!
    for _ in $(seq 100); do
        port=$(head -n 1 "$work/sandbox.out" 2>/dev/null || true)
        [ -n "$port" ] && break
        kill -0 "$sandbox" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$port" ]; then
        echo "the sandbox market did not start" >&2
        return 1
    fi
    proxy="http://127.0.0.1:$port"
}

stop_sandbox() {
    if [ -n "${sandbox:-}" ]; then
        kill "$sandbox" 2>/dev/null || true
        wait "$sandbox" 2>/dev/null || true
    fi
}
