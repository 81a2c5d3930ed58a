# shellcheck shell=bash
# What the sound recipes are made of.
#
# Audio travels down pipes as raw stereo. A source writes it, a filter changes it, `at` lays it on the
# timeline, `mix` turns the timeline back into a pipe and `finish` writes out.wav:
#
#     strike wood 200 0.2 | at 0 0
#     rubble 1 | decay 0.8 | at 0.05 -12
#     mix | room small | finish -24
#
# Times are in seconds, pitches in hertz and levels in decibels; a decay is the time taken to fall by 60 dB.
# Only `at` and `finish` set levels, so nothing before them needs to mind how loud it is.

export LC_ALL=C OMP_NUM_THREADS=1
readonly RATE=44100
readonly RAW=(-t s32 -r "$RATE" -c 2)
readonly HEADROOM=-24
readonly INSTRUMENTS=/usr/share/sounds/sf2/FluidR3_GM.sf2
timeline=main

# ---- Plumbing

sox() { command sox -R -V1 --buffer 262144 "$@"; }

# Arithmetic, for use inside $(...). Starting processes is most of what a recipe costs, hence the exec.
calc() { exec awk "BEGIN { printf \"%.6f\", ($1) }"; }
samples() { exec awk "BEGIN { printf \"%ds\", ($1) * $RATE + 0.5 }"; }
length_of() { calc "$(wc -c <"$1") / 8 / $RATE"; }

# Stores the input and prints the file's name: SoX cannot tell the length of a pipe.
spool() {
    local file=take-$SRANDOM
    echo "$file"
    exec cat >"$file"
}

# Gives the calling subshell a timeline of its own.
own_timeline() { timeline=$SRANDOM; }

# fx EFFECT...: any SoX effects.
fx() { sox "${RAW[@]}" - "${RAW[@]}" - gain -n "$HEADROOM" "$@"; }

# ---- The timeline

# at TIME LEVEL [PAN]: adds the input as a layer, peaking at LEVEL; PAN runs from -1 (left) to 1.
at() {
    local layer=$timeline.$SRANDOM pan=()
    if (($# > 2)); then pan=(remix "1v$(calc "1 - $3 / 2")" "2v$(calc "1 + $3 / 2")"); fi
    fx gain "$2" "${pan[@]}" pad "$1" >"$layer"
    # Named a layer only when whole, or a `mix` earlier in the same pipe would take it in.
    mv "$layer" "$layer.layer"
}

# at_each LEVEL TIME...: adds the input at every TIME, never twice at quite the same pitch or strength.
at_each() {
    local take time turn=0
    local speeds=(1 0.96 1.03 0.98 1.05 0.95 1.01) drops=(0 -2 -1 -3 -0.5)
    take=$(spool)
    for time in "${@:2}"; do
        fx speed "${speeds[turn % 7]}" rate -l "$RATE" gain "$1" gain "${drops[turn % 5]}" pad "$time" \
            <"$take" >"$timeline.$SRANDOM.layer"
        turn=$((turn + 1))
    done
}

# Sums the layers and clears the timeline.
mix() {
    local layer layers=("$timeline".*.layer) inputs=()
    for layer in "${layers[@]}"; do inputs+=(-v 1 "${RAW[@]}" "$layer"); done
    sox -m "${inputs[@]}" "${RAW[@]}" /dev/null "${RAW[@]}" -
    rm "${layers[@]}"
}

# ---- Filters

# swell RISE FALL
swell() { fx fade h "$1" reverse fade h "$2" reverse; }

# decay TIME: dies away like something struck. SoX's logarithmic fade spans 100 dB.
decay() {
    local span
    span=$(samples "$1 * 100 / 60")
    fx pad 0 "$span" trim 0 "$span" fade l 0 "$span" "$span"
}

# flutter SPEED DEPTH: makes the level wander about SPEED times a second; DEPTH runs from 0 to 1.
flutter() {
    local take length
    take=$(spool)
    length=$(length_of "$take")
    sox -r "$(calc "$1 * 2")" -c 1 -n "${RAW[@]}" "$take.gain" synth "$((${length%.*} + 6))" whitenoise \
        vol "$(calc "$2 * 0.4")" rate -q "$RATE" dcshift "$(calc "0.8 - $2 * 0.4")" trim 2 "$length"
    sox -T "${RAW[@]}" "$take" "${RAW[@]}" "$take.gain" "${RAW[@]}" -
}

# body PITCH: the resonances of a hollow thing.
body() {
    local pitch=${1%.*}
    fx highpass $((pitch * 7 / 10)) equalizer "$pitch" 9q 15 equalizer $((pitch * 171 / 100)) 12q 15 \
        equalizer $((pitch * 283 / 100)) 12q 14 equalizer $((pitch * 437 / 100)) 10q 11 lowpass $((pitch * 7))
}

# room outdoors|small|hall|gorge
room() {
    case $1 in
    outdoors) fx pad 0 1 reverb 12 80 70 100 18 -10 ;;
    small) fx pad 0 1 reverb 35 60 35 80 5 -7 ;;
    hall) fx pad 0 4 reverb 72 55 100 100 22 -4 ;;
    gorge) fx pad 0 6 reverb 88 60 100 100 60 -2 ;;
    *) return 1 ;;
    esac
}

# wrap LENGTH: makes a loop by laying whatever rings on past LENGTH over the start.
wrap() (
    own_timeline
    take=$(spool)
    span=$(samples "$1")
    sox "${RAW[@]}" "$take" "${RAW[@]}" "$timeline.head.layer" pad 0 "$span" trim 0 "$span"
    sox "${RAW[@]}" "$take" "${RAW[@]}" "$timeline.tail.layer" pad 0 "$span" trim "$span" "$span"
    mix
)

# seamless LENGTH [CURVE]: makes a loop of a steady sound at least a second longer than LENGTH.
# The curve q suits noise; t suits a tone with a whole number of cycles in LENGTH.
seamless() { fx fade "${2:-q}" 1 "$(calc "$1 + 1")" 1 | wrap "$1"; }

# ---- Sources

# tone LENGTH WAVE PITCH [EFFECT...]: PITCH may glide, as in 200:400. (SoX glides by 400/200 only with a sine.)
tone() { sox -r "$RATE" -c 1 -n "${RAW[@]}" - synth "$1" "$2" "$3" gain "$HEADROOM" "${@:4}"; }

# Repeatable noise always starts the same, so each caller skips a stretch that depends on what it asks for.
skip_for() {
    local sum
    sum=$(cksum <<<"$*")
    echo "$((${sum% *} % 40000 + 2000))s"
}

# noise LENGTH LOW HIGH: a band of pink noise, different in each ear.
noise() {
    sox -r "$RATE" -c 2 -n "${RAW[@]}" - synth "$(calc "$1 + 1")" pinknoise gain -12 \
        highpass "$2" lowpass "$3" lowpass "$3" trim "$(skip_for "$@")" "$1" remix 1v0.7,2v0.3 1v0.3,2v0.7
}

# burst DECAY LOW HIGH
burst() { noise "$(calc "$1 * 2")" "$2" "$3" | decay "$1"; }

# sparks LENGTH DENSITY: about DENSITY clicks a second, which are the topmost samples of white noise.
sparks() {
    local top
    top=$(awk "BEGIN { printf \"%.9f\", 1 - 2 * $2 / $RATE }")
    sox -r "$RATE" -c 1 -n "${RAW[@]}" - synth "$(calc "$1 + 1")" whitenoise trim "$(skip_for "$@")" "$1" \
        dcshift "-$top" dcshift -1 dcshift 1 gain -n "$HEADROOM"
}

# scatter LENGTH DENSITY: a shower of copies of the short input, about DENSITY a second.
scatter() {
    local grain
    grain=$(spool)
    sox "${RAW[@]}" "$grain" -t dat - remix 1 gain -n -18 | awk '!/^;/ { print $2 }' >"$grain.taps"
    sparks "$1" "$2" | fx pad "$(calc "$(length_of "$grain") / 2")" "$(length_of "$grain")" fir "$grain.taps"
}

# modes PITCH DECAY RATIO...: a ringing object; the higher modes are weaker and die sooner.
modes() (
    own_timeline
    awk -v pitch="$1" -v decay="$2" -v rate="$RATE" 'BEGIN {
        for (i = 1; i < ARGC; i++)
            print pitch * ARGV[i], int(rate * decay * 100 / 60 / ARGV[i] ^ 0.6) "s", -4 * log(ARGV[i])
    }' "${@:3}" | while read -r pitch span level; do
        tone "$span" sine "$pitch" fade l 0 "$span" "$span" gain "$level" >"$timeline.$pitch.layer"
    done
    mix
)

# strike wood|stone|iron|bell PITCH DECAY: a blow on that material, with the noise of the contact.
strike() (
    own_timeline
    case $1 in
    wood) ratios=(1 1.59 2.31 3.17 4.41 6.13) contact=-3 ;;
    stone) ratios=(1 1.34 1.83 2.47 3.29) contact=5 ;;
    iron) ratios=(1 1.47 2.09 2.76 3.93 5.41 6.83) contact=-5 ;;
    bell) ratios=(1 1.004 2.71 2.723 5.15) contact=-22 ;;
    esac
    modes "$2" "$3" "${ratios[@]}" | at 0 0
    burst "$(calc "$3 < 0.2 ? $3 * 0.6 : 0.12")" "$2" "$(calc "$2 < 900 ? $2 * 14 : 13000")" | at 0 "$contact"
    mix
)

# thud PITCH DECAY: weight landing.
thud() (
    own_timeline
    tone "$2" sine "$(calc "$1 * 1.3")/$(calc "$1 * 0.6")" fade h 0.003 -0 0.01 | decay "$2" | at 0 0
    burst "$2" 50 "$(calc "$1 * 8")" | at 0 0
    mix
)

# creak PITCH LENGTH,FROM:TO...: a joint that sticks and slips FROM to TO times a second, stretch by stretch.
creak() {
    local stretch
    for stretch in "${@:2}"; do tone "${stretch%,*}" sawtooth "${stretch#*,}"; done |
        body "$1" | flutter 17 0.7 | swell 0.05 0.08
}

# grind LENGTH PITCH: two rough, heavy faces sliding.
grind() (
    own_timeline
    noise "$1" 45 "$(calc "$2 * 1.5")" | flutter 9 0.6 | at 0 -2
    sparks "$1" 260 | body "$2" | flutter 13 0.8 | at 0 0
    noise "$1" "$(calc "$2 * 4")" "$(calc "$2 * 20")" | flutter 31 0.9 | at 0 -13
    mix
)

# rubble LENGTH: stones of three sizes coming down.
rubble() (
    own_timeline
    strike stone 310 0.09 | scatter "$1" 9 | at 0 0 -0.4
    strike stone 740 0.05 | scatter "$1" 21 | at 0 -4 0.5
    burst 0.02 1500 8000 | scatter "$1" 70 | at 0 -9
    mix
)

# splinter DECAY: wood fibres tearing.
splinter() { sparks "$1" 230 | body 820 | decay "$1"; }

# bubble PITCH: rises in pitch as it nears the surface; small ones are over sooner.
bubble() {
    local life
    life=$(calc "0.03 + 75 / $1")
    tone "$life" sine "$1:$(calc "$1 * 1.9")" fade l 0 "$life" "$life" fade h 0.002
}

# water LENGTH PITCH DENSITY: bubbles of many sizes from PITCH up, DENSITY a second of each, over spray.
water() (
    own_timeline
    side=0.7
    for size in 1 1.23 1.57 1.91 2.42 3.1 3.9 5.2; do
        bubble "$(calc "$2 * $size")" | scatter "$1" "$(calc "$3 * $size ^ 0.5")" |
            at 0 "$(calc "-6 * log($size)")" "$side"
        side=$(calc "-0.9 * $side")
    done
    noise "$1" 900 7000 | flutter 14 0.6 | at 0 -10
    mix
)

# wind LENGTH: gusts, with a moan in them that is tuned to the music.
wind() (
    own_timeline
    noise "$1" 120 800 | flutter 0.5 0.8 | at 0 0
    noise "$1" 200 2000 | fx bandpass 587 22q | flutter 1 1 | at 0 -7 -0.6
    noise "$1" 300 2000 | fx bandpass 880 22q | flutter 1.5 1 | at 0 -11 0.6
    mix
)

# flame LENGTH: the soft roar of burning.
flame() { noise "$1" 70 520 | flutter 11 0.7; }

# motor LENGTH FIRINGS: a piston engine firing so many times a second; FIRINGS may glide.
motor() { tone "$1" sawtooth "$2" equalizer 130 3q 9 equalizer 310 4q 10 highpass 55 lowpass 620; }

# dial PITCH TIME...: a quarter turn of the phonograph's dial, which clicks at each TIME and then sounds PITCH.
dial() (
    own_timeline
    strike iron "$(calc "$1 * 2.6")" 0.025 | at_each -7 "${@:2}"
    sparks 0.7 50 | fx bandpass 2600 0.8q | at 0 -19
    modes "$1" 0.9 1 2 3 4.02 | body 700 | at "${*: -1}" 0
    mix
)

# collision: a car meets something that does not give.
collision() (
    own_timeline
    thud 62 0.9 | at 0 0
    burst 0.6 200 6000 | at 0 -1
    strike iron 143 0.8 | at 0.01 -5
    strike iron 380 0.08 | scatter 0.8 55 | decay 1.1 | at 0.02 -4
    strike bell 3100 0.14 | scatter 1.6 26 | decay 2.2 | at 0.08 -11 -0.6
    strike bell 2350 0.18 | scatter 1.6 19 | decay 2.6 | at 0.12 -13 0.6
    strike iron 2710 0.1 | scatter 1.2 30 | decay 1.8 | at 0.05 -11
    mix
)

# tumble: a car goes over three times and slides to rest.
tumble() (
    own_timeline
    thud 70 0.6 | at_each 0 0 0.55 1.2
    strike iron 118 0.5 | at_each -4 0.01 0.57 1.21 1.62
    strike iron 520 0.07 | scatter 1.8 24 | flutter 4 0.9 | swell 0.02 0.9 | at 0 -8
    grind 2.1 330 | swell 0.3 1.2 | at 0.1 -9
    creak 610 0.5,70:28 | at 1.9 -17
    mix
)

# score NAME VOICE: one voice of NAME.abc, dry, so that the recipe can place each player.
score() {
    awk -v voice="V:$2" '/^V:/ { skip = $1 != voice; next } !skip' "$SOUNDS/$1.abc" >"$2.abc"
    abc2midi "$2.abc" -o "$2.mid" >&2
    fluidsynth -niq -R 0 -C 0 -g 0.5 -r "$RATE" -o synth.dynamic-sample-loading=1 -O s32 -T raw \
        -F "$2.raw" "$INSTRUMENTS" "$2.mid" >&2
    cat "$2.raw"
}

# ---- Finishing

# finish_loop LOUDNESS: writes out.wav with its loudest 0.3 s at LOUDNESS, not counting the deep bass, unless
# that would take a peak above -4 dB. The ends are left as they are.
#
# The scale: music -23, ambience and the interface -30, things handled -26, machines -23, disasters -18.
finish_loop() {
    local take loudest
    take=$(fx gain 20 | spool)
    # The padding covers the start, which `stats` skips.
    loudest=$(sox "${RAW[@]}" "$take" -n highpass -1 150 pad 2 1 stats -w 0.3 2>&1 | awk '/^RMS Pk/ { print $4 }')
    sox "${RAW[@]}" "$take" -D -b 16 out.wav gain "$(calc "$1 < $loudest ? $1 - ($loudest) : 0")"
}

# finish LOUDNESS: the same for a sound played once, which is cut where it has died away.
finish() {
    fx highpass 30 gain -n -1 reverse silence 1 1s -58d fade h 0.03 reverse fade h 0.0005 | finish_loop "$1"
}
