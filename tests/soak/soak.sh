#!/usr/bin/env bash
# Checks that the game holds: random play, kills, rubbish in the stores and damaged files. CI runs each in a short
# form; --long runs the whole of it. Whatever fails keeps its script, log and data folder in the work folder.
#
#   tests/soak/soak.sh DRIVE CHECK [--long] [--work DIR]
#
# DRIVE is build/nuvi-drive; the game itself, nuvi, lies beside it. CHECK is one of:
#   monkey   random play over many seeds, from a new and from an advanced save; each seed ends by finding its way
#            back to the living room, and the monkey's referee fails what a parent would call a fault. What it saw
#            is kept in the work folder's `referee`. SOAK_ASAN_DRIVE names a sanitized nuvi-drive for a part of the
#            seeds.
#   kills    the game killed at random moments, while it plays, buys and saves paintings; each next launch works,
#            no purchase is half made and no painting is damaged. Then killed inside each sequence that grants
#            something, after its grant was shown: the next launch leaves it paid, or offers it again, and leaves
#            clean what care had cleaned.
#   rubbish  every stored key set to rubbish, then play.
#   files    every file of the data folder cut short or scrambled: the game starts and keeps what is readable.
#   twice    one seed and one script give the same stores twice.
# SOAK_JOBS sets how many games run at once; SOAK_SEEDS how many seeds the monkey plays without the sanitizers, from
# SOAK_FIRST_SEED on.
set -Eeuo pipefail
# A step that fails unasked stops the check; it says which, rather than end it without a word.
trap 'echo "FAIL: the check stopped at line $LINENO, where \"$BASH_COMMAND\" failed" >&2' ERR

here=$(cd "$(dirname "$0")" && pwd)
drive=$(realpath "$1")
check=$2
shift 2
long=false
work=
while (($#)); do
    case $1 in
        --long) long=true ;;
        --work) work=$2; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
jobs=${SOAK_JOBS:-3}
if [[ -z $work ]]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/nuvi-soak-XXXXXX")
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
export TZ=UTC
# A game that runs away with memory stops at 6 GB, not at the machine's end. The sanitizers need more address space
# than that and keep their own limit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-hard_rss_limit_mb=4000:detect_leaks=1}
fixture=$here/advanced-save.play
started=$SECONDS

fail() {
    echo "FAIL: $*" >&2
    echo "$*" >>"$work/failures"
}

# Plays a script on a data folder: drive FOLDER SEED SCRIPT-FILE... The files are played one after the other.
play() {
    local folder=$1 seed=$2
    shift 2
    cat "$@" | "$drive" --data-dir "$folder" --seed "$seed" -
}

# The lines of a play that goes on for `events` random events, finding the way home after each thousand.
monkey_lines() {
    local events=$1 chunk
    while ((events > 0)); do
        chunk=$((events < 1000 ? events : 1000))
        printf 'monkey %d\nhome\n' "$chunk"
        events=$((events - chunk))
    done
}

# Why a play failed: the drive's own line, a sanitizer's summary, or else the log's end.
reason() {
    local found
    found=$(grep -v '^pref \|^save ' "$1" | grep -m 2 -E 'SUMMARY|runtime error|ERROR|^[^ ]*:[0-9]+: ') ||
        found=$(tail -n 3 "$1")
    echo "$found" | tr '\n' ' ' | cut -c 1-1500
}

# A whole PNG ends in its IEND chunk.
is_whole_png() {
    [[ $(tail -c 12 "$1" | od -An -tx1 | tr -d ' \n') == 0000000049454e44ae426082 ]]
}

summary() {
    local failed=0
    [[ -f $work/failures ]] && failed=$(wc -l <"$work/failures")
    echo "$check: $*, $((SECONDS - started)) s, $failed failed"
    ((failed == 0))
}

# ---------------------------------------------------------------------------------------------------------------------

# True when a sanitized play failed only for memory that the system's libraries lost at the exit: the software
# renderer's driver is unloaded by then, so its frames have no module. A leak with a frame of the game's own counts.
only_foreign_leaks() {
    local log=$1
    grep -q 'LeakSanitizer: detected memory leaks' "$log" || return 1
    grep -qE 'ERROR: AddressSanitizer: [a-z]|runtime error|^[^ ]*:[0-9]+: ' "$log" && return 1
    # Counted to the end, as a reader that stops at the first line would break the pipe for those before it.
    local own
    own=$(awk '/leak of/ { leak = 1 } /^$/ { leak = 0 } leak && /^ *#[0-9]/' "$log" |
        { grep -vE '<unknown module>|libsanitizer|/usr/lib/|/lib/x86_64-linux-gnu/' || true; } | wc -l)
    ((own == 0))
}

# monkey_seed DRIVE SEED START EVENTS: one seed's play; START is new or advanced.
monkey_seed() {
    local with=$1 seed=$2 start=$3 events=$4
    local dir=$work/monkey-$seed
    mkdir -p "$dir"
    { [[ $start == advanced ]] && cat "$fixture"; monkey_lines "$events"; } >"$dir/script.play"
    if (
        [[ $with == "${SOAK_ASAN_DRIVE:-}" ]] || ulimit -v 6000000
        drive=$with play "$dir/data" "$seed" "$dir/script.play"
    ) >"$dir/log" 2>&1; then
        sed -n "s/^referee: /seed $seed: /p" "$dir/log" >>"$work/referee"
        rm -rf "$dir"
    elif only_foreign_leaks "$dir/log"; then
        echo "seed $seed: the system's libraries lost memory at the exit" >>"$work/notes"
        rm -rf "$dir"
    else
        fail "monkey seed $seed from a $start save: $(reason "$dir/log")"
    fi
}

check_monkey() {
    local seeds=4 events=400 asan_seeds=0 asan_events=0
    if $long; then
        seeds=200 events=5000 asan_seeds=12 asan_events=2500
    fi
    seeds=${SOAK_SEEDS:-$seeds}
    local first=${SOAK_FIRST_SEED:-1}
    [[ -n ${SOAK_ASAN_DRIVE:-} ]] || asan_seeds=0
    {
        for ((seed = first; seed < first + seeds; ++seed)); do
            echo "$drive $seed $([[ $((seed % 2)) == 0 ]] && echo advanced || echo new) $events"
        done
        for ((seed = 10001; seed < 10001 + asan_seeds; ++seed)); do
            echo "${SOAK_ASAN_DRIVE:-} $seed $([[ $((seed % 2)) == 0 ]] && echo advanced || echo new) $asan_events"
        done
    } | xargs -P "$jobs" -L 1 bash -c 'monkey_seed "$@"' monkey
    # What the referee saw in the seeds that passed: each spend with its tap, and the rounds.
    local spends=0 rounds=0
    if [[ -f $work/referee ]]; then
        spends=$(grep -c ' spent at ' "$work/referee" || true)
        rounds=$(sed -n 's/.* \([0-9]*\) rounds ended.*/\1/p' "$work/referee" | paste -sd+ | bc)
    fi
    summary "$((seeds * events + asan_seeds * asan_events)) events over $((seeds + asan_seeds)) seeds" \
        "($((asan_seeds * asan_events)) of them under the sanitizers), ${spends} spends by deliberate taps," \
        "${rounds:-0} rounds ended"
}

# ---------------------------------------------------------------------------------------------------------------------

# The supermarket's first food costs this many coins.
readonly kFoodPrice=5

buy_script() {
    printf 'wait 9\ntap KitchenButton\nwait 1\ntap Supermarket\nwait 1.2\ntap AisleLeft\nwait 0.6\ntap Sign\n'
    printf 'wait 0.5\ntap ToAisle6\nwait 0.6\ntap AisleLeft\nwait 0.6\n'
    for ((i = 0; i < 1000; ++i)); do printf 'tap Food0\nwait 0.05\n'; done
}

paint_script() {
    printf 'wait 9\ntap WallPainting\nwait 4\ntap Select\nwait 6\n'
    for ((i = 0; i < 30; ++i)); do
        printf 'tap BtnColorFill\nwait 0.9\ntap Bucket%d\ntap 0.4,0.66\ntap Bucket%d\ntap 0.5,0.5\n' $((i % 8)) $((i % 5))
        printf 'tap Back\nwait 5\ntap Select\nwait 6\n'
    done
}

# A visit to the make-up case, which keeps its painted face in a picture of its own.
make_up_script() {
    printf 'tap BedroomButton\nwait 1\ntap OldMakeUp\nwait 1.5\ndrag Case0/Tool0 0.25,0.47 0.6\n'
    printf 'tap LeaveMakeUpCase\nwait 1\n'
}

# What a launch after a kill does: it reads the purse, opens the painting and the make-up case, and finds its way
# home.
probe_script() {
    printf 'wait 9\nprint pref Coins\nprint save Food0\nhome\n'
    printf 'tap WallPainting\nwait 4\ntap Select\nwait 6\ntap Back\nwait 5\nhome\n'
    make_up_script
    printf 'home\n'
}

# Fails unless the folder holds nothing damaged: no file set aside, no painting cut short.
check_folder() {
    local folder=$1 what=$2 file
    for file in "$folder"/*.damaged-* "$folder"/*/*.damaged-*; do
        [[ -e $file ]] && fail "$what: $(basename "$file") was set aside"
    done
    for file in "$folder"/*.png "$folder"/*/*.png; do
        [[ -e $file ]] && ! is_whole_png "$file" && fail "$what: $(basename "$file") is not a whole picture"
    done
    return 0
}

# The sequences that grant something, each a play that reaches it from the advanced save and a trigger that a
# launch before it stores. Its line `print pref Coins` comes once the grant has been shown for a whole frame; from
# there the play goes on in real time for `grant_seconds` more, so that a kill can aim at any moment of it.
readonly grants=(daily gift link chest wheel party round teeth bath album claw dance community meal contest task video spin pack)
declare -A grant_seconds=([daily]=3 [gift]=3 [link]=3 [chest]=4 [wheel]=8 [party]=18 [round]=12 [teeth]=10 [bath]=4
    [album]=6 [claw]=4 [dance]=4 [community]=3 [meal]=3 [contest]=5 [task]=6 [video]=4 [spin]=8 [pack]=6)
# The carrots that the meals begin with, the food need that she has then, and what each fills.
readonly kMealCarrots=3 kMealHunger=10 kMealFills=25
# The middle pack of the album's shop: its price and its cards.
readonly kPackPrice=45 kPackCards=5
readonly kGrantPurse=5000

grant_trigger() {
    case $1 in
        daily) printf 'set save IsDaily 0\n' ;;
        gift) printf 'set pref Collect50k 0\n' ;;
        # The folder is shared by every kill, so the level is set again: the chest's coins depend on it.
        chest | party) printf 'set save Level 7\n' ;;
        # A kill in a mini-game leaves the house to reopen their panel.
        round) printf 'set save MiniGame 0\n' ;;
        # Her teeth dirty after a meal, and her coat after a day; what an earlier kill had cleaned is dirty again.
        teeth) printf 'set save IsDirtyTeeths 1\nset save TeethLeftoversCleaned 0\nset save TeethFilmCleaned 0\n' ;;
        bath) printf 'set save IsDirty 1\nset save ValueWc 10.0\n' ;;
        # A community link that has not paid its coins yet.
        community) printf 'set save Community0 0\n' ;;
        meal) printf 'set save Food0 %d\nset save ValueKitchen %d.0\n' $kMealCarrots $kMealHunger ;;
        # Two cards in the album's pile: one of a sticker that she has stuck already, on top, and one for a place.
        # The packs bought before are out of it.
        album)
            for ((page = 0; page < 25; ++page)); do
                printf 'set pref %dSlotCard%d 0\n' "$page" 0 "$page" 1 "$page" 2 "$page" 3
            done
            printf 'set pref IsTutorialSticker 1\nset pref Page2order3 1\nset pref 2SlotCard3 1\n'
            printf 'set pref Page2order2 0\nset pref 2SlotCard2 1\n'
            ;;
        # A token for the claw, bought before.
        claw) printf 'set save BuyedTokenBall 1\n' ;;
        # Other clothes than those chosen, for the choice that opens the contest.
        contest) printf 'set save Room4ClassClothes 2\n' ;;
        # The day's second set, whose music task is one dance from done; it gives a joy potion.
        task) printf 'set save CurrectTask 1\nset save Task3 1\nset save Food54 0\n' ;;
        # The album's tutorial done, so that its shop opens.
        pack) printf 'set pref IsTutorialSticker 1\n' ;;
    esac
}

grant_script() {
    printf 'wait 9\n'
    case $1 in
        daily | gift) printf 'wait 0.5\n' ;;
        link) printf 'tap KitchenButton\nwait 1\nanswer DeepLinkCall "COINS_250"\ntap LivingButton\nwait 1\n' ;;
        chest) printf 'call LevelManager.EDLevelUpChest true\nwait 1\n' ;;
        wheel) printf 'call SpinnerControl.SpinnerED true\nwait 1\n' ;;
        # The level-up panel, with the new level, as the house's first video gives it.
        party) printf 'call LevelManager.EDLevel true\nwait 1\n' ;;
        # A round of the star hoop with 30 points, lost and not continued: its result shows the coins.
        round)
            printf 'tap MiniGames\nwait 1.5\ntap "Grid/Vezozad Arud"\nwait 1.5\ntap Beat/Play\nwait 1\ntap 0.5,0.9\n'
            printf 'call MiniGameControl.SetPrefs 29\ncall JumpRingManager.CollectPoint\n'
            printf 'call MiniGameControl.GameOverED true 0.1\nwait 2.5\ntap Offer/Card/Close\nwait 0.7\n'
            ;;
        # The vacuum takes the leftovers, and its coins fly; then the brush.
        teeth)
            printf 'tap BathroomButton\nwait 1\ntap Sink\nwait 1.5\ndown Vacuum\nmove 0.38,0.28 0.6\n'
            printf 'move 0.65,0.28 1\nmove 0.65,0.31 0.2\nmove 0.38,0.31 1\nup\nwait 0.1\n'
            ;;
        # Soap and the shower wash her clean; leaving the bath would pay her hygiene.
        bath)
            printf 'tap BathroomButton\nwait 1\ntap Bath\nwait 1.5\ndown Soap\nmove 0.4,0.36 0.4\n'
            printf 'move 0.72,0.6 0.4\nup\nwait 0.6\ndown ShowerHead\nmove 0.6,0.8 1\nup\nwait 0.1\n'
            ;;
        # The card on top flies off by itself, and its three coins fly to the purse.
        album) printf 'tap Album\nwait 1.8\n' ;;
        # The claw brings a ball, which is drawn, and so counts for the day's tasks, as it comes up.
        claw)
            printf 'tap PlaygroundDoor\nwait 1.5\ntap CatchRoomDoor\nwait 2.5\ntap DropButton\nwait 4.5\n'
            printf 'expect save BuyedTokenBall = 0\n'
            ;;
        # A dance in the music room: its countdown ends, and its two coins fly.
        dance) printf 'tap PlaygroundDoor\nwait 1.5\ntap MusicRoomDoor\nwait 1\ntap Dance\nwait 9.7\n' ;;
        # The first visit of a community link: its coins fly.
        community) printf 'call UIManager.ClickCommunity 0\nwait 0.1\n' ;;
        # She eats a carrot.
        meal) printf 'tap KitchenButton\nwait 1\ndrag FoodPlate0/Serving/Food Mouth 0.5\nwait 0.5\n' ;;
        # A contest in new clothes, up to its verdict's panel, which shows the coins that it pays; the tree tells which.
        contest)
            printf 'tap BedroomButton\nwait 0.5\ntap BedroomView/Wardrobe\nwait 1.5\ntap ClothesClass\nwait 0.5\n'
            printf 'tap NextItem\nwait 0.5\ntap ChooseItem\nwait 0.5\ntap OpenContest\nwait 0.6\n'
            printf 'tap StartContest\nwait 36\nprint tree\n'
            ;;
        # A dance, from the task's row, ends the task: its potion is given, and the list shows the row ticked.
        task)
            printf 'tap TasksButton\nwait 2\ntap TaskRow3\nwait 3\ntap Dance\nwait 10.5\nexpect save Task3 = 2\n'
            printf 'wait 1.2\nexpect shown TaskRow3/Done\n'
            ;;
        # The kitchen's video plate: the video ends, and a food is hers.
        video) printf 'tap KitchenButton\nwait 2.5\ntap WW\nwait 3.6\nexpect host "VideoEnded***FoodWV"\n' ;;
        # The gift's video gives a turn of the prize wheel, and its prize taken, another video gives another turn: that
        # video has ended, and the wheel is coming up.
        spin)
            printf 'tap Gift\nwait 4.5\ntap SpinButton\nwait 5.5\ntap TakePrize\nwait 3\nexpect shown SpinAgain\n'
            printf 'wait 1.5\ntap SpinAgain\nwait 3.4\nexpect host "VideoEnded***WatchVideoToPlayAgainRoullete"\n'
            ;;
        # The middle pack, bought in the album's shop: its cards lie in the pile.
        pack)
            printf 'tap Album\nwait 2\ntap ShopButton\nwait 2.5\ntap Pack1/Buy\nwait 1.5\nexpect hidden StickerShop\n'
            ;;
    esac
    printf 'print pref Coins\npace real\n'
    case $1 in
        daily) printf 'tap CollectDaily\nwait 3\n' ;;
        gift) printf 'tap GiftCoins/Card/TakeCoins\nwait 3\n' ;;
        link) printf 'tap LinkCoins/Card/TakeCoins\nwait 3\n' ;;
        # Taps as the chest allows them; its wheel, after them, then plays fast. The party comes before it.
        chest | party)
            [[ $1 == party ]] && printf 'wait 15\n'
            for _ in 1 2 3 4 5; do printf 'tap OpenChest\nwait 0.7\n'; done
            printf 'wait 1\npace fast\nhome\n'
            ;;
        wheel) printf 'tap SpinButton\nwait 5\ntap TakePrize\nwait 3\n' ;;
        # Twice the coins for a video, and home.
        round) printf 'wait 1.6\ntap Double\nwait 6\ntap Splash/Back\nwait 3\n' ;;
        teeth) printf 'wait 2\ndown Brush\nmove 0.55,0.28 2.5\nwait 3\nup\nwait 2.5\n' ;;
        bath) printf 'wait 1\ntap LeaveBath\nwait 3\n' ;;
        # Then the other card is stuck on its place, for a coin more.
        album) printf 'wait 2.5\ndrag Pile Place2 0.6\nwait 2\n' ;;
        # The back key leaves the room with the ball still up.
        claw) printf 'wait 1\nback\nwait 3\n' ;;
        dance) printf 'wait 3\nback\nwait 1\nback\nwait 1\n' ;;
        community) printf 'wait 3\n' ;;
        # And the others, one by one, each flying to her mouth for a moment.
        meal)
            for _ in 1 2; do printf 'drag FoodPlate0/Serving/Food Mouth 0.5\nwait 0.5\n'; done
            printf 'wait 1.5\n'
            ;;
        # She looks at the cup a while before she takes its coins.
        contest) printf 'wait 1.5\ncall ContestRoomManager.CollectAfterContest\nwait 3\n' ;;
        # The list closed with the back key, and the music room left.
        task) printf 'wait 1\nback\nwait 1.5\nback\nwait 3\n' ;;
        video) printf 'wait 1\ntap LivingButton\nwait 2.5\n' ;;
        # Up to its spin the turn is held as due; the line before it says so.
        spin) printf 'wait 1\nprint save WheelTurnToCollect\ntap SpinButton\nwait 5.5\ntap TakePrize\nwait 3\n' ;;
        pack) printf 'wait 3\ntap AlbumCanvas/Back\nwait 2.5\n' ;;
    esac
}

# What a launch after a kill in a granting sequence does: it takes whatever is offered again, and tells what the
# stores hold.
grant_probe_script() {
    # First, whether a turn of the wheel is offered again as the game starts.
    printf 'wait 9\nprint save WheelTurnToCollect\nhome\nwait 6\nhome\nwait 3\n'
    for key in 'pref Coins' 'pref CoinsOnTheirWay' 'save DailyToCollect' 'save LinkCoinsToCollect' \
        'save WheelTurnToCollect' 'save LevelUpChestDue' 'save MiniGameKeptScore' 'save IsDirtyTeeths' \
        'save TeethLeftoversCleaned' 'save IsDirty' 'save ValueWc' 'pref Page2order2' 'save CatchBallToCount' \
        'save Food0' 'save ValueKitchen' 'save Task3' 'save Food54'; do
        printf 'print %s\n' "$key"
    done
    # The foods and the album's cards are counted from the whole stores, as a draw may give any of them.
    printf 'print stores\n'
}

# stored_sum LOG PATTERN: the sum of the values of the stored keys that match, each counted once, as the log's last
# line of it gave it.
stored_sum() {
    awk -F ' = ' -v pattern="$2" '$1 ~ "^(pref|save) " pattern "$" { value[$1] = $2 }
        END { for (key in value) sum += value[key]; print sum + 0 }' "$1"
}

# grant_kill NUMBER: kills the game inside one of the granting sequences, launches it again, and checks that what
# it had shown as won is paid, or was offered again and is paid now.
grant_kill() {
    local number=$1
    local what=${grants[$(((number / 5) % ${#grants[@]}))]}
    local dir=$work/kills-grant data=$work/kills-grant/data
    local name="kill $number (grant: $what)"
    # Somewhere between the moment the grant shows and the end of the play.
    local delay=$((RANDOM % (grant_seconds[$what] * 1000)))
    { printf 'set pref Coins %d\n' $kGrantPurse; grant_trigger "$what"; printf 'wait 1\nprint stores\n'; } |
        "$drive" --data-dir "$data" - >"$dir/before.log" 2>&1
    grant_script "$what" >"$dir/$what.play"
    "$drive" --data-dir "$data" --seed "$number" "$dir/$what.play" >"$dir/run.log" 2>&1 &
    local game=$!
    # The moment is counted from the mark in the play's own output, which it writes at once: timed beforehand, a
    # busy machine that plays the way to the grant more slowly made the kill land before it.
    local polls=0
    while ! grep -q '^pref Coins = ' "$dir/run.log" && kill -0 "$game" 2>/dev/null && ((polls++ < 2400)); do
        sleep 0.05
    done
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    local landed_now=false
    kill -KILL "$game" 2>/dev/null && landed_now=true
    wait "$game" 2>/dev/null || true
    local shown=false
    grep -q '^pref Coins = ' "$dir/run.log" && shown=true
    if ! $landed_now; then
        echo "$name: it had ended" >>"$dir/notes"
    elif $shown; then
        echo "$name: killed after the grant was shown, ${delay} ms after it" >>"$dir/notes"
    else
        echo "$name: killed before the grant was shown" >>"$dir/notes"
    fi

    check_folder "$data" "$name"
    if ! "$drive" --data-dir "$data" --seed "$number" "$dir/probe.play" >"$dir/probe.log" 2>&1; then
        fail "$name after ${delay} ms: the next launch failed: $(reason "$dir/probe.log")"
        return
    fi
    # The keys that it printed one by one, before the whole stores.
    sed '/^save Food54 = /q' "$dir/probe.log" >"$dir/probe.keys"
    local coins due
    coins=$(sed -n 's/^pref Coins = //p' "$dir/probe.keys")
    # What is due once the launch has taken what it offered: the lines after the first, which was before.
    due=$(sed '1,/^save WheelTurnToCollect = /d' "$dir/probe.keys" |
        grep -E '^(pref CoinsOnTheirWay|save [A-Za-z]*To(Collect|Count)|save LevelUpChestDue|save MiniGameKeptScore) = ' |
        grep -v ' = absent$' | grep -v ' = 0$' | tr '\n' ' ') || true
    [[ -n $due ]] && fail "$name after ${delay} ms: still due after the next launch took what it offered: $due"
    local least=$kGrantPurse most=$kGrantPurse
    case $what in
        daily) least=$((kGrantPurse + 30)) most=$((least + 1)) ;;
        gift) least=$((kGrantPurse + 1000)) most=$((least + 1)) ;;
        link) $shown && least=$((kGrantPurse + 250)); most=$((kGrantPurse + 251)) ;;
        # The chest's wheel may add coins for a prize of no item.
        chest | party) $shown && least=$((kGrantPurse + 300)); most=$((kGrantPurse + 600)) ;;
        wheel) most=$((kGrantPurse + 1000)) ;;
        # The points and one coin more, and as much again for the video.
        round) $shown && least=$((kGrantPurse + 31)); most=$((kGrantPurse + 62)) ;;
        teeth) $shown && least=$((kGrantPurse + 10)); most=$((kGrantPurse + 22)) ;;
        # The duplicate's three, and one for the stuck card.
        album) $shown && least=$((kGrantPurse + 3)); most=$((kGrantPurse + 4)) ;;
        # Nothing, a piece of a pet, or up to 19 coins.
        claw) most=$((kGrantPurse + 19)) ;;
        dance) $shown && least=$((kGrantPurse + 2)); most=$((kGrantPurse + 3)) ;;
        community) $shown && least=$((kGrantPurse + 10)); most=$((kGrantPurse + 11)) ;;
        # What its panel showed, a win's ten, a tie's five or nothing; before that, a verdict may have come already.
        contest)
            local verdict=0
            grep -qE '^ *ContestTieCoins \[' "$dir/run.log" && verdict=5
            grep -qE '^ *ContestWon \[' "$dir/run.log" && verdict=10
            $shown && least=$((kGrantPurse + verdict))
            most=$((kGrantPurse + 10))
            ;;
        # Two turns of the wheel, each of up to 250 coins or a food.
        spin) most=$((kGrantPurse + 500)) ;;
        # The dance's two coins.
        task) $shown && least=$((kGrantPurse + 2)); most=$((kGrantPurse + 2)) ;;
        # The pack's price, less three coins for each of its cards of a sticker stuck already, which flies off.
        pack)
            least=$((kGrantPurse - kPackPrice))
            $shown && most=$((least + 3 * kPackCards))
            ;;
    esac
    if ((coins < least || coins > most)); then
        fail "$name after ${delay} ms: the purse holds $coins, where it should hold $least to $most"
    fi
    # A coin paid for a card on its place has the sticker there.
    if [[ $what == album ]] && ((coins == kGrantPurse + 4)) && ! grep -q '^pref Page2order2 = 1$' "$dir/probe.keys"; then
        fail "$name after ${delay} ms: the coin for the stuck card was paid, and the sticker is not on its place"
    fi
    local foods_before foods cards_before cards
    foods_before=$(stored_sum "$dir/before.log" 'Food[0-9]+')
    foods=$(stored_sum "$dir/probe.log" 'Food[0-9]+')
    cards_before=$(stored_sum "$dir/before.log" '[0-9]+SlotCard[0-9]+')
    cards=$(stored_sum "$dir/probe.log" '[0-9]+SlotCard[0-9]+')
    # A task's reward is given with its last step, and its row stays ticked.
    if [[ $what == task ]]; then
        local progress potions
        progress=$(sed -n 's/^save Task3 = //p' "$dir/probe.keys")
        potions=$(sed -n 's/^save Food54 = //p' "$dir/probe.keys")
        if $shown && ((${progress:-0} < 2)); then
            fail "$name after ${delay} ms: the task that the list showed done is undone: Task3 = ${progress:-absent}"
        fi
        if (( (${progress:-0} >= 2 ? 1 : 0) != ${potions:-0} )); then
            fail "$name after ${delay} ms: the task stands at ${progress:-absent} with ${potions:-0} potions given"
        fi
    fi
    # The video's food is hers once the video has ended, and only one.
    local paid=0
    $shown && paid=1
    if [[ $what == video ]] && ((foods < foods_before + paid || foods > foods_before + 1)); then
        fail "$name after ${delay} ms: $((foods - foods_before)) foods for the video"
    fi
    # The turn that the video gave, shown and not yet spun, is offered again.
    if [[ $what == spin ]] && $shown && ! grep -q '^save WheelTurnToCollect = ' "$dir/run.log" &&
        [[ $(grep -m 1 '^save WheelTurnToCollect = ' "$dir/probe.keys") == *' = absent' ]]; then
        fail "$name after ${delay} ms: the turn that the video gave is neither spun nor offered again"
    fi
    # The pack's cards are in the pile, or flew off as the coins for them say; and a pack not paid gave none.
    if [[ $what == pack ]]; then
        local flown=$(((coins - kGrantPurse + kPackPrice) / 3)) drawn=$((cards - cards_before))
        if ((coins == kGrantPurse)); then
            ((drawn == 0)) || fail "$name after ${delay} ms: $drawn cards drawn for a pack that was not paid"
        elif ((drawn + flown != kPackCards)); then
            fail "$name after ${delay} ms: $drawn cards in the pile and $flown flown off for a pack of $kPackCards"
        fi
    fi
    # What care cleaned before the kill stays clean.
    local stored
    stored=$(grep -E '^save (IsDirtyTeeths|TeethLeftoversCleaned|IsDirty|ValueWc) = ' "$dir/probe.keys" | tr '\n' ' ')
    if $shown && [[ $what == teeth && $stored != *'IsDirtyTeeths = 0'* && $stored != *'TeethLeftoversCleaned = 1'* ]]; then
        fail "$name after ${delay} ms: the leftovers that the vacuum took are back: $stored"
    fi
    if $shown && [[ $what == bath ]]; then
        local hygiene
        hygiene=$(sed -n 's/^save ValueWc = //p' "$dir/probe.keys")
        if [[ $stored != *'IsDirty = 0'* ]] || ! awk "BEGIN { exit !(${hygiene:-0} >= 90) }"; then
            fail "$name after ${delay} ms: her bath is lost: $stored"
        fi
    fi
    # Each carrot gone from her plates is in her, and none that is in her is still on them.
    if [[ $what == meal ]]; then
        local carrots food
        carrots=$(sed -n 's/^save Food0 = //p' "$dir/probe.keys")
        food=$(sed -n 's/^save ValueKitchen = //p' "$dir/probe.keys")
        local fed=$((kMealHunger + kMealFills * (kMealCarrots - ${carrots:-0})))
        if ! awk "BEGIN { d = ${food:-0} - $fed; exit !(d > -1 && d < 1) }"; then
            fail "$name after ${delay} ms: $carrots carrots are left, and her food need is $food, where it should be $fed"
        fi
    fi
}

# kill_once KIND NUMBER: plays on the kind's folder, kills the game at a random moment, and launches it again.
kill_once() {
    local kind=$1 number=$2
    local dir=$work/kills-$kind
    local data=$dir/data what="kill $number ($kind)"
    # Shopping starts a quarter of a second in and is over before two seconds.
    local delay=$((20 + RANDOM % 2500))
    [[ $kind == buy ]] && delay=$((150 + RANDOM % 1500))
    case $kind in
        game) SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$(dirname "$drive")/nuvi" --data-dir "$data" \
            >>"$dir/game.log" 2>&1 & ;;
        buy) "$drive" --data-dir "$data" --seed "$number" "$dir/buy.play" >"$dir/run.log" 2>&1 & ;;
        paint) "$drive" --data-dir "$data" --seed "$number" "$dir/paint.play" >"$dir/run.log" 2>&1 & ;;
        play) "$drive" --data-dir "$data" --seed "$number" "$dir/play.play" >"$dir/run.log" 2>&1 & ;;
    esac
    local game=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    if kill -KILL "$game" 2>/dev/null; then
        landed=$((landed + 1))
    else
        echo "$what: it had ended" >>"$dir/notes"
    fi
    wait "$game" 2>/dev/null || true

    check_folder "$data" "$what"
    if ! "$drive" --data-dir "$data" --seed "$number" "$dir/probe.play" >"$dir/probe.log" 2>&1; then
        fail "$what after ${delay} ms: the next launch failed: $(reason "$dir/probe.log")"
        return
    fi
    check_folder "$data" "$what"
    local coins food
    coins=$(sed -n 's/^pref Coins = //p' "$dir/probe.log")
    food=$(sed -n 's/^save Food0 = //p' "$dir/probe.log")
    # Only the shopping moves coins and food together; the rest of the game pays for other things too.
    [[ $kind == buy ]] || return 0
    if [[ -f $dir/purse ]]; then
        read -r coins_before food_before <"$dir/purse"
        local spent=$((coins_before - coins)) bought=$((food - food_before))
        if ((spent != bought * kFoodPrice)); then
            fail "$what after ${delay} ms: $spent coins were spent for $bought foods"
        fi
        ((bought > 0)) && echo "$what: $bought bought before the kill" >>"$dir/notes"
    fi
    # A purse that runs low is filled again, by a launch that no kill cuts short.
    if ((coins < 20000)); then
        printf 'set pref Coins 60000\nset save Food0 0\nwait 1\n' | "$drive" --data-dir "$data" - >/dev/null
        coins=60000 food=0
    fi
    echo "$coins $food" >"$dir/purse"
}

check_kills() {
    local kills=8
    $long && kills=200
    local kinds=(game buy paint play) kind
    for kind in "${kinds[@]}" grant; do
        local dir=$work/kills-$kind
        mkdir -p "$dir"
        buy_script >"$dir/buy.play"
        paint_script >"$dir/paint.play"
        monkey_lines 3000 >"$dir/play.play"
        probe_script >"$dir/probe.play"
        [[ $kind == grant ]] && grant_probe_script >"$dir/probe.play"
        # Every folder starts as an advanced save, which the kills then carry on.
        { cat "$fixture"; printf 'wait 1\nprint pref Coins\nprint save Food0\n'; } |
            "$drive" --data-dir "$dir/data" - | sed 's/.* = //' | paste -sd ' ' >"$dir/purse"
    done
    # A kill that comes after the script has ended hits nothing, and does not count.
    landed=0
    for ((number = 0; landed < kills; ++number)); do
        kill_once "${kinds[number % ${#kinds[@]}]}" "$number"
    done
    local mid_purchase
    mid_purchase=$(cat "$work"/kills-buy/notes 2>/dev/null | grep -c 'bought before' || true)
    # Then kills inside each granting sequence in turn, until each has had its share land after its grant showed.
    local share=2 tries=$number
    $long && share=20
    local grant_kills=$((share * ${#grants[@]})) after_shown=0
    # Each sequence in turn, skipping those that have had their share.
    landed_in() {
        local count
        count=$(grep -c "grant: $1): killed after" "$work/kills-grant/notes" 2>/dev/null) || true
        echo "${count:-0}"
    }
    for ((number = 0; after_shown < grant_kills && number < 4 * grant_kills; ++number)); do
        local what=${grants[$((number % ${#grants[@]}))]}
        (($(landed_in "$what") >= share)) && continue
        grant_kill "$((number * 5))"
        after_shown=$(grep -c 'after the grant was shown' "$work/kills-grant/notes" 2>/dev/null || true)
    done
    local each
    each=$(for what in "${grants[@]}"; do printf '%s %d, ' "$what" "$(landed_in "$what")"; done)
    ((after_shown < grant_kills)) && fail "only $after_shown kills landed after a grant was shown"
    summary "$kills kills in $tries tries, $mid_purchase of them after a purchase began; $after_shown kills in" \
        "$number tries inside the granting sequences after their grant was shown (${each%, })"
}

# ---------------------------------------------------------------------------------------------------------------------

rubbish_seed() {
    local seed=$1
    local dir=$work/rubbish-$seed
    mkdir -p "$dir"
    { cat "$fixture"; printf 'wait 9\nmonkey 300\nspoil %d\nwait 9\n' "$seed"; monkey_lines 300; } >"$dir/script.play"
    if play "$dir/data" "$seed" "$dir/script.play" >"$dir/log" 2>&1; then
        rm -rf "$dir"
    else
        fail "rubbish seed $seed: $(reason "$dir/log")"
    fi
}

check_rubbish() {
    local seeds=3
    $long && seeds=120
    seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'rubbish_seed {}'
    summary "$seeds seeds of rubbish in every stored key"
}

# ---------------------------------------------------------------------------------------------------------------------

# damage FILE HOW: cuts it short or scrambles a part of it.
damage() {
    local file=$1 how=$2 size
    size=$(stat -c %s "$file")
    case $how in
        empty) : >"$file" ;;
        half) truncate -s $((size / 2)) "$file" ;;
        head) truncate -s $((size < 100 ? size : 100)) "$file" ;;
        scramble-start) head -c 64 /dev/urandom | dd of="$file" conv=notrunc status=none ;;
        scramble-middle) head -c 512 /dev/urandom | dd of="$file" bs=1 seek=$((size / 2)) conv=notrunc status=none ;;
        scramble-end) head -c 16 /dev/urandom | dd of="$file" bs=1 seek=$((size > 16 ? size - 16 : 0)) \
            conv=notrunc status=none ;;
    esac
}

check_files() {
    local base=$work/files-base
    mkdir -p "$base"
    # A saved game with a painting; a second folder as a kill leaves it, with its journal.
    # The whole painting script goes to a file first: head closing the pipe early would fail the check.
    paint_script >"$base/paint.play"
    { cat "$fixture"; head -n 11 "$base/paint.play"; printf 'tap Back\nwait 5\ntap Back\nwait 2\n'; make_up_script; } \
        >"$base/fill.play"
    play "$base/clean" 1 "$base/fill.play" >/dev/null
    cp -r "$base/clean" "$base/killed"
    buy_script >"$base/buy.play"
    "$drive" --data-dir "$base/killed" "$base/buy.play" >/dev/null 2>&1 &
    local game=$!
    sleep 0.6
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true

    { printf 'wait 9\nprint stores\n'; probe_script | tail -n +4; } >"$base/check.play"
    local cases=0 folder file how
    local hows=(half scramble-middle)
    $long && hows=(empty half head scramble-start scramble-middle scramble-end)
    stores_of() { grep '^pref\|^save' "$1"; }
    for folder in clean killed; do
        mv "$base/$folder" "$base/$folder.kept"
        # What the game holds with the whole folder, and with the last good copy of the save alone.
        for start in whole copy; do
            cp -r "$base/$folder.kept" "$base/$folder-$start"
            [[ $start == copy ]] && rm -f "$base/$folder-$start"/save.db*
            "$drive" --data-dir "$base/$folder-$start" --seed 7 "$base/check.play" >"$base/$folder-$start.log" 2>&1 ||
                fail "the $folder folder does not play: $(reason "$base/$folder-$start.log")"
            stores_of "$base/$folder-$start.log" >"$base/$folder-$start.stores"
        done
    done
    for folder in clean killed; do
        for file in $(cd "$base/$folder.kept" && find . -maxdepth 1 -type f -printf '%P\n'); do
            for how in "${hows[@]}"; do
                local case=$work/files-$folder-$file-$how
                cp -r "$base/$folder.kept" "$case"
                damage "$case/$file" "$how"
                cases=$((cases + 1))
                if ! "$drive" --data-dir "$case" --seed 7 "$base/check.play" >"$case.log" 2>&1; then
                    fail "$folder folder, $file $how: $(reason "$case.log")"
                    continue
                fi
                # Nothing readable is lost: a damaged save gives way to its last good copy, and a damaged
                # journal to the commits before the damage, which may be any of them.
                local found
                found=$(stores_of "$case.log")
                if [[ $file == save.db || $file == save.last-good.db ]] &&
                    [[ $found != "$(cat "$base/$folder-whole.stores")" ]] &&
                    [[ $file == save.last-good.db || $found != "$(cat "$base/$folder-copy.stores")" ]]; then
                    fail "$folder folder, $file $how: the stores differ from the readable ones"
                    continue
                fi
                if [[ $file == *.png ]] && ! ls "$case/$file".damaged-* >/dev/null 2>&1; then
                    fail "$folder folder, $file $how: the damaged painting was not set aside"
                    continue
                fi
                rm -rf "$case" "$case.log"
            done
        done
        # Both copies of the save damaged: a new game starts.
        local case=$work/files-$folder-both
        cp -r "$base/$folder.kept" "$case"
        damage "$case/save.db" scramble-start
        damage "$case/save.last-good.db" half
        cases=$((cases + 1))
        { printf 'wait 25\n'; monkey_lines 200; } | "$drive" --data-dir "$case" - >"$case.log" 2>&1 ||
            fail "$folder folder, both saves damaged: $(reason "$case.log")"
    done
    summary "$cases damaged folders"
}

# ---------------------------------------------------------------------------------------------------------------------

twice_seed() {
    local seed=$1 start=$2 events=$3
    local dir=$work/twice-$seed-$start
    mkdir -p "$dir"
    { [[ $start == advanced ]] && cat "$fixture"; echo "monkey $events"; echo "print stores"; } >"$dir/script.play"
    # Only the stores are compared: the log's lines carry the time of day.
    for run in 1 2; do
        play "$dir/data-$run" "$seed" "$dir/script.play" >"$dir/stores-$run" 2>"$dir/log-$run" ||
            fail "twice seed $seed: $(cat "$dir/stores-$run" "$dir/log-$run" >"$dir/all-$run" && reason "$dir/all-$run")"
    done
    if cmp -s "$dir/stores-1" "$dir/stores-2"; then
        rm -rf "$dir"
    else
        fail "seed $seed from a $start save gave other stores the second time: $(diff "$dir/stores-1" "$dir/stores-2" |
            head -n 4 | tr '\n' ' ')"
    fi
}

check_twice() {
    local seeds=1 events=600
    $long && seeds=3 events=5000
    {
        for ((seed = 1; seed <= seeds; ++seed)); do echo "$seed new $events" "$seed advanced $events"; done
    } | xargs -n 3 -P "$jobs" bash -c 'twice_seed "$@"' twice
    summary "$((seeds * 2)) seeds played twice, $events events each"
}

[[ -n ${SOAK_ASAN_DRIVE:-} ]] || ulimit -v 6000000
export -f play monkey_lines fail reason only_foreign_leaks monkey_seed rubbish_seed twice_seed
export drive work fixture

case $check in
    monkey | kills | rubbish | files | twice) "check_$check" ;;
    *) echo "no such check: $check" >&2; exit 2 ;;
esac
