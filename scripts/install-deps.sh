#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running VelmoEditor need.
# Already installed packages are skipped; the package lists are refreshed only when
# something is missing.
set -euo pipefail

packages=(
  # build tools
  build-essential cmake ninja-build ccache pkg-config git
  # Qt 6: widgets, print support and the picture-format plugins
  qt6-base-dev qt6-image-formats-plugins libgl-dev
  # Qt's own dialogs and buttons in Czech; the ribbon's icons where the desktop has no theme
  qt6-translations-l10n adwaita-icon-theme
  # text: fonts, shaping, Unicode and code pages
  libfontconfig-dev libfreetype-dev libharfbuzz-dev libicu-dev
  # documents: XML, ZIP, compression, regular expressions, cryptography
  libxml2-dev libzip-dev zlib1g-dev libpcre2-dev libssl-dev
  # mail-merge data and optional web pictures
  libsqlite3-dev libcurl4-openssl-dev
  # the converter's allocator
  libtcmalloc-minimal4
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzz targets: clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-dev
  # text a Latin font lacks is drawn from these: Chinese, Japanese and Korean; Arabic
  # (Hebrew and Cyrillic come with the Liberation and DejaVu fonts below)
  fonts-droid-fallback fonts-hosny-amiri
  # the fixed font set and the dictionaries the tests use
  fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea fonts-dejavu-core
  hunspell-cs hunspell-en-us
  # interop tests: another program reads what we write and writes what we read
  libreoffice-writer-nogui
  # its PDF pages as pictures, to compare painted pages by eye
  poppler-utils
  # the structure of the PDF files we print
  qpdf
  # the XHTML DTDs and their catalogue, to validate the HTML writer's output offline
  w3c-sgml-lib
  # whole-window tests and screenshots; the windows' captions as the X server has them
  xvfb xauth xdotool
  # a Czech keyboard under Xvfb for the dead-key test; the saved DOCX read back
  x11-xkb-utils unzip
  # edit-keys.sh: the editor's clock stopped, so that every run shows a date or time field alike
  faketime
  # the desktop file's check
  desktop-file-utils
  # the locales the tests write and read files under: Czech, and two more with a decimal comma
  locales
)

# The locales are generated only when one is missing, whether or not a package was.
wanted_locales=(cs_CZ.UTF-8 de_DE.UTF-8 fr_FR.UTF-8)
generate_locales() {
  local sudo=$1 missing_locale=0
  for l in "${wanted_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || missing_locale=1
  done
  [ "$missing_locale" -eq 1 ] || return 0
  for l in "${wanted_locales[@]}"; do
    $sudo sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  done
  $sudo locale-gen
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -eq 0 ]; then
  generate_locales "$sudo"
  exit 0
fi

echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
generate_locales "$sudo"
