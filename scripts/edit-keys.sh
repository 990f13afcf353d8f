#!/usr/bin/env bash
# The built editor on each FILE, as it starts (spell checker on), on an X server of its own
# with a Czech keyboard, given the edit keys a user presses. Each run is a fresh editor on the
# file; F12 after the keys must open the Save As dialog, where the document is saved as DOCX
# in a temporary folder, then read back with velmo-convert --text:
#   paste    Ctrl+A, Ctrl+C, Ctrl+End, Ctrl+V, Ctrl+Z, Ctrl+Z, Ctrl+Y, Ctrl+Y
#   paste3   the same three times in a row
#   delete   Ctrl+Home, Ctrl+Shift+End, Delete, Ctrl+Z, Ctrl+Y, Ctrl+Z
#   typing   a Czech sentence typed at the start, with a slip that three BackSpace take back,
#            then Ctrl+Z 20 times (past the start) and Ctrl+Y 20 times (past the end)
# each once with the keys at once (60 ms apart, while the background layout and the spell
# checker run) and once PAUSE seconds apart (the typing: between words). Their texts are
# checked against runs that undo nothing, made once with the keys at once:
#   open     no keys: the editor's own save of the file, so that what DOCX cannot hold and
#            what a save fills in are alike on both sides
#   pasted   Ctrl+A, Ctrl+C, Ctrl+End, Ctrl+V; pasted3 the same three times
# delete must give open's text exactly; typing open's with the sentence in it (taken out once,
# the rest is open's exactly: a list number stays before the sentence), the saved body holding
# the sentence as typed, while the text shows it as the plain-text writer does, in a run of
# all capitals with the letters a to z raised and the others as they are; paste and paste3 the
# text of pasted and pasted3 exactly. A paste after the last paragraph joins it to the copy's
# first, continues list and note numbers, puts the copy's notes after the first ones and
# doubles the pages a page number or count shows, so pasted and pasted3 are checked by the
# text of the runs in the saved body (word/document.xml, which holds no list or note number)
# outside its fields: open's 2 and 8 times over, each copy with a symbol font's private-use
# characters as the clipboard's RTF brings them back. A document protected as read only (so
# our save of it says) takes no edit: every run must give open's text.
# Prints one line a file: "ok FILE", "refused FILE" (velmo-convert cannot read it either) or
# "FAULT FILE: RUN (keys ...): FAULTS; ...", the faults being "died (signal N)", "message" (a
# message box was shown), "no save dialog", "not saved" (the caption never names the file; or
# it names it and there is no file, or it does not open: the reason follows) and
# "text differs", each as its file ends; then the count of files with each. Exits 1 unless
# every file is ok or refused.
#
# Usage: scripts/edit-keys.sh FILE...   (or a folder: every DOC, DOCX, DOCM, DOTX, RTF and
#   HTML below it). VELMO_BUILD_DIR (default build) holds app/velmo-editor and
#   tools/velmo-convert; JOBS (default 4) files side by side; KEYS=both (default), at-once or
#   paused; PAUSE (default 1) seconds; KEEP=FOLDER keeps each file's saved documents and
#   texts, and the editor's output of each run with a fault, in a folder below FOLDER; LANG
#   is passed on (try cs_CZ.UTF-8 and C.UTF-8). The editor and velmo-convert run with the clock
#   stopped at the moment the script started (libfaketime), so that a field showing the date or
#   time shows one in every run of a file.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMO_BUILD_DIR:-$root/build}
editor=$build/app/velmo-editor
convert=$build/tools/velmo-convert
xvfb=$root/tests/app/smoke/xvfb.sh
for program in "$editor" "$convert"; do
  [ -x "$program" ] || { echo "no program at $program"; exit 2; }
done
faketime=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -1)
[ -n "$faketime" ] || { echo "no libfaketime (scripts/install-deps.sh installs it)"; exit 2; }
[ -z "${KEEP:-}" ] || mkdir -p "$KEEP" || exit 2
case ${KEYS:-both} in
  at-once) pauses="0" ;;
  paused) pauses="${PAUSE:-1}" ;;
  both) pauses="0 ${PAUSE:-1}" ;;
  *) echo "KEYS is both, at-once or paused"; exit 2 ;;
esac

files=()
for argument in "$@"; do
  if [ -d "$argument" ]; then
    while IFS= read -r file; do files+=("$file"); done < <(find "$argument" -type f \( -iname '*.doc' -o -iname '*.docx' \
      -o -iname '*.docm' -o -iname '*.dotx' -o -iname '*.rtf' -o -iname '*.html' -o -iname '*.htm' \) | sort)
  else
    files+=("$argument")
  fi
done
[ ${#files[@]} -gt 0 ] || { echo "usage: scripts/edit-keys.sh FILE|FOLDER..."; exit 2; }

# Every letter is on the Czech keyboard, so that xdotool types none through a key it maps for
# the letter alone (the toolkit may read such a key before the new mapping).
words=(Příliš žlutý kůrovec úpěl čtyři písně)
sentence="${words[*]}. "
paste_keys="ctrl+a ctrl+c ctrl+End ctrl+v"
undo_keys="ctrl+z ctrl+z ctrl+y ctrl+y"
declare -A runs=(
  [open]=""
  [pasted]=$paste_keys
  [pasted3]="$paste_keys $paste_keys $paste_keys"
  [paste]="$paste_keys $undo_keys"
  [paste3]="$paste_keys $undo_keys $paste_keys $undo_keys $paste_keys $undo_keys"
  [delete]="ctrl+Home ctrl+shift+End Delete ctrl+z ctrl+y ctrl+z"
  [typing]="$(printf 'text:%s space ' "${words[@]:0:5}") text:${words[5]}xyz BackSpace BackSpace BackSpace
    text:. space $(printf 'ctrl+z %.0s' {1..20}) $(printf 'ctrl+y %.0s' {1..20})"
)
# What each run's text is checked against, and how many copies of BASE the pastes hold.
declare -A reference=([pasted]=open [pasted3]=open [paste]=pasted [paste3]=pasted3 [delete]=open [typing]=open)
declare -A copies=([pasted]=2 [pasted3]=8)

# Every window the editor shows besides its main one, its file dialog aside, is a message box:
# they all bear the bare program name, which the main window's caption follows with the file's.
# Before the file is loaded, the main window has that name too: $2 is the main window.
messages_of() {
  xdotool search --all --onlyvisible --pid "$1" --name '^VELMO Editor$' 2>/dev/null | grep -vx "$2"
}

# Sends the keys $@ 60 ms apart; "text:WORD" types WORD.
send() {
  local key batch=()
  for key in "$@"; do
    [[ $key == text:* ]] || { batch+=("$key"); continue; }
    [ ${#batch[@]} -gt 0 ] && xdotool key --clearmodifiers --delay 60 "${batch[@]}"
    batch=()
    xdotool type --delay 60 "${key#text:}"
  done
  [ ${#batch[@]} -eq 0 ] || xdotool key --clearmodifiers --delay 60 "${batch[@]}"
} 2>/dev/null

# Presses the keys of $2 in the window $1, at once or $3 seconds apart.
press() {
  local key
  xdotool windowfocus --sync "$1" 2>/dev/null
  # shellcheck disable=SC2086
  [ "$3" = 0 ] && { send $2; return; }
  for key in $2; do
    sleep "$3"
    send "$key"
  done
}

# Waits up to $2 seconds, while the process $1 runs, for the command $3... to print
# something, and prints it.
wait_for() {
  local pid=$1 tenths=$(($2 * 10)) found
  shift 2
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || return 1
    found=$("$@" 2>/dev/null | head -1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# The CPU time the process $1 has used, its threads' together, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null; }

# Waits up to $2 seconds, while the process $1 runs, until it has used no CPU time for 0.3 s:
# the keys sent to it are handled, and a box they bring up is on the screen.
wait_idle() {
  local ticks last="" still=0
  for _ in $(seq $(($2 * 10))); do
    ticks=$(cpu_ticks "$1") || return
    [ "$ticks" = "$last" ] && still=$((still + 1)) || still=0
    [ "$still" -ge 3 ] && return
    last=$ticks
    sleep 0.1
  done
}

editor_window() { xdotool search --all --onlyvisible --pid "$1" --name '^VELMO Editor - \(' 2>/dev/null; }
other_window() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2"; }
saved_caption() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "VELMO Editor - ($(basename "$2"))" ] && echo saved; }
# The caption of a document with no change since it was opened names the new file as the save
# begins, before the file is written; the file takes its name only once it is whole.
saved() { saved_caption "$1" "$2" >/dev/null && [ -f "$2" ] && echo saved; }

# Closes the message boxes the editor $1 shows beside its main window $2.
close_messages() {
  local box
  for _ in $(seq 10); do
    box=$(messages_of "$1" "$2" | head -1)
    [ -n "$box" ] || return
    xdotool windowfocus --sync "$box" key Escape 2>/dev/null
    sleep 0.5
  done
}

# One run on the X server xvfb.sh started: the editor on $1, the keys of run $2 with pauses of
# $3 s, F12 and the save, read back into $4/$2-$3.txt. Prints what went wrong, a comma between
# faults: "died (signal N)" or "(exit N)", "message", "no save dialog", "not saved".
one_run() {
  local file=$1 run=$2 pause=$3 folder=$4 faults=() home
  home=$(mktemp -d)
  XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home LD_PRELOAD=$faketime "$editor" "$file" >"$home/log" 2>&1 &
  local pid=$!
  # A box that a later key closes is seen here.
  (while kill -0 "$pid" 2>/dev/null; do messages_of "$pid" none; sleep 0.1; done >"$home/boxes") &
  local watcher=$! window=none dialog
  if window=$(wait_for "$pid" 60 editor_window "$pid"); then
    sleep 1
    press "$window" "${runs[$run]}" "$pause"
    wait_idle "$pid" 1
    close_messages "$pid" "$window"
    xdotool windowfocus --sync "$window" key --clearmodifiers F12 2>/dev/null
  fi
  if dialog=$(wait_for "$pid" 60 other_window "$pid" "$window") && [ "$(xdotool getwindowname "$dialog")" != "VELMO Editor" ]; then
    xdotool windowfocus --sync "$dialog" key ctrl+a 2>/dev/null
    xdotool type --delay 20 "$home/saved.docx" 2>/dev/null
    xdotool key Return 2>/dev/null
    if ! wait_for "$pid" 120 saved "$window" "$home/saved.docx" >/dev/null; then
      saved_caption "$window" "$home/saved.docx" >/dev/null && faults+=("not saved (no file where the caption says)") ||
        faults+=("not saved")
    elif ! timeout 300 env LD_PRELOAD="$faketime" "$convert" --text "$home/saved.docx" >"$folder/$run-$pause.txt" 2>"$home/err"; then
      faults+=("not saved (does not open: $(head -1 "$home/err"))")
    fi
    mv "$home/saved.docx" "$folder/$run-$pause.docx" 2>/dev/null
  else
    faults+=("no save dialog")
  fi
  close_messages "$pid" "$window"
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    local status=$?
    [ "$status" -gt 128 ] && faults+=("died (signal $((status - 128)))") || faults+=("died (exit $status)")
  fi
  wait "$watcher"
  grep -qvx "$window" "$home/boxes" && faults+=(message)
  [ ${#faults[@]} -eq 0 ] || mv "$home/log" "$folder/$run-$pause.log"
  rm -rf "$home"
  (IFS=,; echo "${faults[*]}")
}

# The text of the runs in the body of the DOCX file $1, its entities read; with $2 "outside",
# only what stands outside its fields, whose results follow the page they are on.
body_text() {
  unzip -p "$1" word/document.xml | perl -CSD -0777 -sne \
    'my %e = (lt => "<", gt => ">", amp => "&", quot => "\"", apos => "\x27");
     my $fields = 0;
     while (/<w:fldChar\s[^>]*w:fldCharType="(begin|end)"|<w:fldSimple\s[^>]*?(\/?)>|(<\/w:fldSimple>)|<w:t(?:\s[^>]*)?>([^<]*)<\/w:t>/g) {
       if (defined $1) { $fields += $1 eq "begin" ? 1 : -1; next }
       if (defined $2) { $fields++ unless $2; next }
       if (defined $3) { $fields--; next }
       next if $outside && $fields > 0;
       (my $t = $4) =~ s/&(?:#x([0-9a-fA-F]+)|#(\d+)|(\w+));/defined $1 ? chr hex $1 : defined $2 ? chr $2 : $e{$3}/ge;
       print $t;
     }' -- -outside="$([ "${2:-}" = outside ] && echo 1)"
}

# The body text outside fields of the DOCX file $1 followed by $2 - 1 pasted copies of it. A
# copy goes through the clipboard's RTF, whose reader takes a symbol font's private-use
# character U+F020-U+F0FF for the byte it stands for, U+0020-U+00FF, as it reads every RTF file.
pasted_text() {
  local text
  text=$(body_text "$1" outside)
  printf '%s' "$text"
  for _ in $(seq 2 "$2"); do printf '%s' "$text" | perl -CSD -pe 'tr/\x{F020}-\x{F0FF}/\x{20}-\x{FF}/'; done
}

# Whether the DOCX file $1 is protected as read only, which takes no edit.
read_only() {
  unzip -p "$1" word/settings.xml 2>/dev/null | perl -0777 -ne \
    'exit !(/<w:documentProtection\s(?=[^>]*w:edit="readOnly")(?=[^>]*w:enforcement="(?:1|true|on)")/)'
}

# Whether the text of run $1 with pauses of $2 s, in the folder $3, is what its keys should
# leave of its reference's (of open's, unchanged, in a document protected as read only); true
# when either was not saved (which is reported already).
text_holds() {
  local run=$1 text="$3/$1-$2.txt" expected="$3/${reference[$1]:-}-0.txt"
  [ -n "${reference[$run]:-}" ] && [ -s "$text" ] && [ -s "$expected" ] || return 0
  read_only "$3/open-0.docx" && { cmp -s "$text" "$3/open-0.txt"; return; }
  case $run in
    pasted*) cmp -s <(body_text "${text%.txt}.docx" outside) <(pasted_text "${expected%.txt}.docx" "${copies[$run]}") ;;
    typing)
      local typed shown
      typed=$(cat "$text")
      [[ $(body_text "${text%.txt}.docx") == *"$sentence"* ]] || return 1
      for shown in "$sentence" "$(LC_ALL=C tr a-z A-Z <<<"$sentence")"; do
        [[ $typed == *"$shown"* ]] && [ "${typed/"$shown"/}" = "$(cat "$expected")" ] && return 0
      done
      return 1 ;;
    *) cmp -s "$text" "$expected" ;;
  esac
}

# Run $2 on the file $1 with pauses of $3 s, its text checked; prints its faults, if any.
checked_run() {
  local faults keys
  faults=$(one_run "$1" "$2" "$3" "$4")
  text_holds "$2" "$3" "$4" || faults+=${faults:+,}"text differs"
  [ "$3" = 0 ] && keys="at once" || keys="$3 s apart"
  [ -z "$faults" ] || echo "$2 (keys $keys): ${faults//,/, }"
}

# Every run on $1, on the X server xvfb.sh started; prints the file's line. The runs the edit
# runs are checked against go first, once, with the keys at once.
one_file() {
  local file=$1 folder report run pause
  timeout 300 "$convert" --text "$file" >/dev/null 2>&1 || { echo "refused $file"; return; }
  setxkbmap cz
  folder=$(mktemp -d "${KEEP:-${TMPDIR:-/tmp}}/$(basename "$file").XXXX")
  report=$(
    for run in open pasted pasted3; do checked_run "$file" "$run" 0 "$folder"; done
    for run in paste paste3 delete typing; do
      for pause in $pauses; do checked_run "$file" "$run" "$pause" "$folder"; done
    done
  )
  [ -n "${KEEP:-}" ] || rm -rf "$folder"
  [ -z "$report" ] && echo "ok $file" || echo "FAULT $file: $(paste -sd';' <<<"$report" | sed 's/;/; /g')"
}
export -f one_file checked_run one_run text_holds read_only body_text pasted_text send press wait_for wait_idle cpu_ticks \
  editor_window other_window saved_caption saved close_messages messages_of
# Bash passes no arrays to the shells xargs starts: they go as their declarations.
arrays=$(declare -p runs reference copies)
# The clock that the library preloaded stops at, the timers' clock going on.
FAKETIME=$(date '+%Y-%m-%d %H:%M:%S')
FAKETIME_DONT_FAKE_MONOTONIC=1
export editor convert faketime FAKETIME FAKETIME_DONT_FAKE_MONOTONIC pauses sentence arrays

# Each file's line as it ends, so that a long run shows what it found so far.
lines=$(mktemp)
printf '%s\0' "${files[@]}" | xargs -0 -P "${JOBS:-4}" -I{} "$xvfb" bash -c \
  'eval "$arrays"; one_file "$1" 2>/dev/null' _ {} | tee "$lines"
results=$(cat "$lines")
rm -f "$lines"
count() { grep -c "$1" <<<"$results"; }
printf '%s files: %s ok, %s refused; died %s, message %s, no save dialog %s, not saved %s, text differs %s\n' \
  "${#files[@]}" "$(count '^ok ')" "$(count '^refused ')" "$(count '^FAULT .*died')" "$(count '^FAULT .*message')" \
  "$(count '^FAULT .*no save dialog')" "$(count '^FAULT .*not saved')" "$(count '^FAULT .*text differs')"
! grep -q '^FAULT ' <<<"$results"
