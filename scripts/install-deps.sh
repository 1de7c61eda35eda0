#!/usr/bin/env bash
# Installs the Debian packages that build, test and run KelvoFatura.
# Skips apt entirely when everything is already there.
set -euo pipefail
PKGS=(cmake ninja-build g++ pkg-config qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc
      unixodbc unixodbc-dev tdsodbc freetds-bin libsqliteodbc libxlsxwriter-dev libminizip-dev
      libcurl4-openssl-dev libpam0g-dev libxml2-dev python3-pyftpdlib xvfb xauth x11-utils poppler-utils
      xdg-utils fonts-dejavu-core fonts-liberation lld sqlite3 libsqlite3-dev libgtest-dev libgmock-dev curl passwd
      python3-zeep nodejs qt6-translations-l10n
      python3-xlwt # python3-xlwt: tests write old-format .xls books with it
      cups printer-driver-cups-pdf # the direct-print test runs a CUPS daemon of its own with the PDF printer
      libssl-dev # builds stored in the database run only with a valid Ed25519 signature (libcrypto)
      librsvg2-bin # the program's icon: its SVG drawn as the PNGs of the icon theme
      dpkg-dev lintian desktop-file-utils appstream openssl strace # scripts/package.sh and its check
      apt-utils gnupg # scripts/office-repo.sh: the office's signed apt repository (apt-ftparchive, gpg)
      clang libclang-rt-14-dev) # scripts/fuzz.sh: libFuzzer and the sanitizers of Debian's clang
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  # A fresh desktop's unattended upgrade may hold dpkg's lock: wait for it
  # (up to ten minutes) instead of failing at once.
  APT_BEKLE=(-o DPkg::Lock::Timeout=600)
  $SUDO apt-get "${APT_BEKLE[@]}" update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${APT_BEKLE[@]}" install -y --no-install-recommends "${missing[@]}"
fi
