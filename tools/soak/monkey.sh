#!/usr/bin/env bash
# Lets the monkey loose from every start with several seeds, while the outside services fail, stay silent and answer
# late in turns, and prints a line for each game. Any error the game logs, a screen it cannot leave, a negative
# balance, a save that does not load, or a sanitizer report fails the game; the script fails if any game did.
#   tools/soak/monkey.sh [--build FOLDER] [--actions N] [--seeds N] [--jobs N] [--starts "new farm midgame full"]
# Use the sanitize build (the default), and keep --jobs at or below the cores you may take: each game is one thread.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

build=build-sanitize actions=5000 seeds=5 jobs=4 starts="new farm midgame full"
while (($#)); do
    case $1 in
    --build) build=$2 ;;
    --actions) actions=$2 ;;
    --seeds) seeds=$2 ;;
    --jobs) jobs=$2 ;;
    --starts) starts=$2 ;;
    *) echo "Unknown option $1; see the top of $0." >&2 && exit 2 ;;
    esac
    shift 2
done

# Each turn names how the services answer while a fifth of the actions are played.
turns=(
    "ads late|store fail|cloud late"
    "ads fail|signin fail|social fail|share fail"
    "ads silent|store late|push fail|analytics fail|attribution fail"
    "ads late|store silent|cloud fail|network fail|http fail|device late"
    "ads ok|store ok|cloud ok|signin ok|social ok|share ok|push ok|analytics ok|attribution ok|"\
"network ok|http ok|device ok"
)

logs=$(mktemp -d /tmp/cloverfold-soak.XXXXXX)
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_stack_use_after_return=1"

play() {
    local start=$1 seed=$2 name=$1-$2 turn service
    {
        for turn in "${turns[@]}"; do
            IFS='|' read -ra services <<<"$turn"
            for service in "${services[@]}"; do echo "service $service"; done
            echo "monkey $((actions / ${#turns[@]}))"
        done
    } >"$logs/$name.play"
    local began=$SECONDS status=0
    "$build/playtest" --start "$start" --seed "$seed" "$logs/$name.play" >"$logs/$name.log" 2>&1 || status=$?
    if ((status == 0)) && grep -q "ERROR: \(Address\|Leak\)Sanitizer\|runtime error:" "$logs/$name.log"; then
        status=99
    fi
    printf '%-8s seed %s  %4ss  %s\n' "$start" "$seed" "$((SECONDS - began))" \
        "$( ((status == 0)) && echo ok || echo "FAILED ($status), see $logs/$name.log")"
    return "$status"
}
echo "$actions actions a game, $seeds seeds, from: $starts. Logs in $logs"

began=$SECONDS
failed=0
for start in $starts; do
    for seed in $(seq "$seeds"); do
        echo "$start $seed"
    done
done | {
    running=0
    while read -r start seed; do
        play "$start" "$seed" &
        if ((++running >= jobs)); then
            wait -n || failed=$((failed + 1))
            running=$((running - 1))
        fi
    done
    while ((running > 0)); do
        wait -n || failed=$((failed + 1))
        running=$((running - 1))
    done
    echo "$failed failed; $((SECONDS - began)) s in all"
    ((failed == 0))
}
