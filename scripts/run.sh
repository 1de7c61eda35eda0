#!/usr/bin/env bash
# Installs what is missing, builds, and starts KelvoFatura on its embedded database.
# The first run seeds a demo database and prints the user name and password it chose.
# KELVOFATURA_NO_SETUP=1 skips installing and building (for a caller that has done both).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${KELVOFATURA_NO_SETUP:-}" != 1 ]; then
  bash scripts/install-deps.sh
  bash scripts/build.sh
fi
BUILD_DIR=${BUILD_DIR:-build}

DATA_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/KelvoFatura"
DB="$DATA_DIR/kelvofatura.db"
CRED="$DATA_DIR/demo-kullanici.txt"
if [ ! -f "$DB" ]; then
  mkdir -p "$DATA_DIR"
  USER_NAME="DEMO"
  PASS="$(tr -dc 'A-Z0-9' </dev/urandom | head -c 8 || true)"
  # Seeded aside and moved into place whole, so a failed seeding is redone next time.
  rm -f "$DB.yeni"
  "$BUILD_DIR/bin/customs-standin" seed-demo --db "$DB.yeni" --user "$USER_NAME" --password "$PASS"
  mv "$DB.yeni" "$DB"
  umask 077
  printf 'Kullanıcı: %s\nŞifre: %s\n' "$USER_NAME" "$PASS" > "$CRED"
fi
if [ -f "$CRED" ]; then
  echo "Demo veritabanı: $DB"
  cat "$CRED"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
  echo "Ekran bulunamadı (DISPLAY yok): program sanal bir ekranda (Xvfb) açılıyor."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD_DIR/bin/KelvoFatura"
fi
exec "$BUILD_DIR/bin/KelvoFatura"
