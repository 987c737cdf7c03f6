# Sourced by the benchmark scripts: a working folder, a display of their own (Xvfb on a
# 1280 x 1024 screen) and no audio device, all gone at exit. The script sets `running` to
# the pid of the program it measures, so that an interrupted run kills it too.
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-bench.XXXXXX")
xvfb_pid=""
running=""
cleanup() {
    [ -z "$running" ] || kill -9 "$running" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
# An output name OpenAL Soft does not know leaves the programs without an audio device.
export ALSOFT_DRIVERS=${VELMORA_BENCH_AUDIO:-none}
