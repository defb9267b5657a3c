# Waiting without a fixed time, for the end-to-end scripts: every wait polls its
# condition until a deadline.

note() { echo "-- [${SECONDS}s] $*"; }

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
wait_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
