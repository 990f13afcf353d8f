#!/usr/bin/env bash
# check-machine-numbers.sh [ROOT]: fails on a number of machine text (a file format, PDF, CSS, a
# settings file) that would follow the C library's locale. The window toolkit sets that locale
# from the environment, so under a Czech, German or French one these functions write and read a
# decimal comma where a format needs a point; platform/Platform.MachineNumbers.h does the job on
# to_chars and from_chars instead. Flagged in the program's sources (tests, tools and benchmarks
# print for people and are left out):
#   - a printf or scanf family call with a floating-point conversion (%f %e %g %a, with flags,
#     width, precision or * and a length modifier);
#   - strtod, strtof, strtold, atof, their wide forms and std::stod, std::stof, std::stold;
#   - std::to_string of a floating-point value: its type is not in the text, so an argument
#     counts as floating when it holds a floating literal, the words float or double, a <cmath>
#     function that returns a floating value, or a call of a name ending in F (the engine's
#     conversions to float: ModelUnitsToPointsF), unless it is a static_cast to an integer type;
#   - a string stream or a number manipulator in a file that never imbues the classic locale,
#     and std::locale::global or std::locale(""), which would hand every stream the
#     environment's locale (file streams that only move bytes are fine).
# The program's own Format follows the document culture on purpose and is not one of these.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
folders=(foundation model fields formats layout view commands api control spelling dialogs platform app)
cd "$root"
mapfile -t files < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
awk '
  function report_in(file, line, what) {
    printf "%s:%d: %s\n", file, line, what
    found = 1
  }
  function report(line, what) { report_in(FILENAME, line, what) }
  function check_streams() {
    if (streams && !imbued) report_in(streams_file, streams, "a stream formats numbers without imbue(std::locale::classic())")
  }
  # The text of the parenthesised argument list that starts at APos of AText (an open parenthesis).
  function argument(text, pos,    depth, i, c) {
    depth = 0
    for (i = pos; i <= length(text); i++) {
      c = substr(text, i, 1)
      if (c == "(") depth++
      else if (c == ")" && --depth == 0) return substr(text, pos + 1, i - pos - 1)
    }
    return substr(text, pos + 1)
  }
  function check_format(text, line) {
    gsub(/%%/, "", text)
    if (text ~ /%[-+ #0]*([0-9]+|\*)?(\.([0-9]+|\*)?)?(hh|h|ll|l|L|q|j|z|t)?[aAeEfFgG]/)
      report(line, "a printf or scanf format with a floating-point conversion")
  }
  FNR == 1 {
    check_streams()
    streams = 0; imbued = 0; call = ""
  }
  {
    text = $0
    sub(/^[ \t]*\/\/.*/, "", text)
    sub(/[ \t]\/\/ .*/, "", text)
  }
  call != "" {
    call = call " " text
    if (call ~ /;/) { check_format(call, call_line); call = "" }
    next
  }
  text ~ /(^|[^A-Za-z0-9_])(v?(s|sn|f|d|as)?printf|v?(sw|fw|w)printf|v?(s|f)?scanf|v?(sw|fw|w)scanf)[ \t]*\(/ {
    if (text ~ /;/) check_format(text, FNR)
    else { call = text; call_line = FNR }
  }
  text ~ /(^|[^A-Za-z0-9_])(strto(d|f|ld)(_l)?|atof|wcsto(d|f|ld))[ \t]*\(/ ||
  text ~ /(^|[^A-Za-z0-9_:])(std::)?sto(d|f|ld)[ \t]*\(/ {
    report(FNR, "a number read by the C library, which follows the locale")
  }
  {
    rest = text
    while (match(rest, /to_w?string[ \t]*\(/)) {
      arg = argument(rest, RSTART + RLENGTH - 1)
      rest = substr(rest, RSTART + RLENGTH)
      if (arg ~ /^[ \t]*static_cast<(u?int(8|16|32|64)?_t|int|long|long long|unsigned|unsigned long|size_t|ptrdiff_t|char|short)>/)
        continue
      if (arg ~ /[0-9]\.[0-9]|[0-9][eE][-+]?[0-9]|(^|[^A-Za-z0-9_])(float|double)([^A-Za-z0-9_]|$)/ ||
          arg ~ /(^|[^A-Za-z0-9_])(round|floor|ceil|trunc|fabs|sqrt|cbrt|pow|fmod|remainder|hypot|exp|exp2|log|log2|log10|sin|cos|tan|atan|atan2|nearbyint|rint|fmin|fmax)[fl]?[ \t]*\(/ ||
          arg ~ /[a-z]F[ \t]*\(/)
        report(FNR, "std::to_string of a floating-point value")
    }
  }
  text ~ /std::(basic_)?(o|i|io)?stringstream|std::(setprecision|fixed|scientific|hexfloat|defaultfloat)([^A-Za-z0-9_]|$)|std::(cout|cerr|clog|wcout|wcerr)[ \t]*<</ {
    if (!streams) { streams = FNR; streams_file = FILENAME }
  }
  text ~ /std::locale::global|std::locale[ \t]*\([ \t]*""/ { report(FNR, "the environment locale handed to the streams") }
  text ~ /imbue[ \t]*\([ \t]*std::locale::classic[ \t]*\([ \t]*\)/ { imbued = 1 }
  END {
    check_streams()
    if (found) {
      print "Machine numbers must go through platform/Platform.MachineNumbers.h (see scripts/check-machine-numbers.sh)."
      exit 1
    }
  }
' "${files[@]}"
