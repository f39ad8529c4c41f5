# Sourced by the scripts that play the real window. Gives them a work folder with the data folder inside it, and an X
# display of their own that ends with the script, as does the game whose process id they keep in `game`.
work=$(mktemp -d)
data=$work/data
game=

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill -KILL $game 2>/dev/null || true; kill $xvfb; rm -rf "$work"' EXIT
read -r display <"$work/display"
export DISPLAY=:$display
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# The GL driver keeps caches that it never frees. The windowless tests look for our own leaks.
export ASAN_OPTIONS=detect_leaks=0
width=960 height=540
