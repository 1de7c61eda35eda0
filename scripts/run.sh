#!/usr/bin/env bash
# Installs what is missing, builds, and starts KelvoFatura on its embedded database:
#
#   bash scripts/run.sh [--help]
#
# A database without any user (none yet, or one the program made on its own) gets
# a demo user and sample data; the user name and password are printed.
# KELVOFATURA_NO_SETUP=1 skips installing and building (for a caller that has done both).
set -euo pipefail
kullanim() { sed -n '2,/^set -euo/p' "$0" | sed -e '/^set -euo/d' -e 's/^# \{0,1\}//'; }
# It takes no options: anything given is a question, answered before anything starts.
if (($#)); then
  case $1 in
  -h | --help) kullanim; exit 0 ;;
  *) { echo "HATA: Bilinmeyen seçenek: $1"; kullanim; } >&2; exit 2 ;;
  esac
fi
cd "$(dirname "$0")/.."
if [ "${KELVOFATURA_NO_SETUP:-}" != 1 ]; then
  bash scripts/install-deps.sh
  # The program, its tools and the demo's stand-ins only: the test programs
  # (and the T-SQL gate's parser, which npm fetches) are scripts/test.sh's.
  KF_TARGETS="KelvoFatura guncelle kelvofatura-yonetim customs-standin integrator-standin" bash scripts/build.sh
fi
BUILD_DIR=${BUILD_DIR:-build}
STANDIN="$BUILD_DIR/bin/customs-standin"

DATA_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/KelvoFatura"
DB="$DATA_DIR/kelvofatura.db"
CRED="$DATA_DIR/demo-kullanici.txt"
# The database holds every document and the users' enciphered passwords.
mkdir -p "$(dirname "$DATA_DIR")"
mkdir -p -m 700 "$DATA_DIR"
umask 077

demo_sifresi() {
  # No I, O, 0 or 1: they are easily mistaken, and the login turns a typed "i" into "İ".
  tr -dc 'A-HJ-NP-Z2-9' </dev/urandom | head -c 8 || true
}
demo_kaydet() {
  printf 'Kullanıcı: %s\nŞifre: %s\n' "$1" "$2" > "$CRED"
}

USER_NAME="DEMO"
if [ ! -e "$DB" ]; then
  PASS="$(demo_sifresi)"
  # Seeded aside and moved into place whole, so a failed seeding is redone next time.
  rm -f "$DB.yeni" "$DB.yeni-wal" "$DB.yeni-shm" "$DB.yeni-journal"
  "$STANDIN" seed-demo --db "$DB.yeni" --user "$USER_NAME" --password "$PASS"
  # A log left beside a database the user deleted would be taken into the new file.
  rm -f "$DB-wal" "$DB-shm" "$DB-journal"
  mv "$DB.yeni" "$DB"
  demo_kaydet "$USER_NAME" "$PASS"
elif [ -s "$DB" ] && [ "$("$STANDIN" user-count --db "$DB" 2>/dev/null || true)" = 0 ]; then
  # The program was started on its own first and made a database nobody can log in to.
  PASS="$(demo_sifresi)"
  "$STANDIN" seed-demo --db "$DB" --user "$USER_NAME" --password "$PASS"
  demo_kaydet "$USER_NAME" "$PASS"
fi
if [ -f "$CRED" ]; then
  echo "Demo veritabanı: $DB"
  cat "$CRED"
  echo "(Giriş ekranı yazılanı büyük harfe çevirir; küçük harfle yazabilirsiniz.)"
fi

# The demo's e-invoice integrator: the stand-in on loopback, started here and
# ended with the program, for a database the demo seeding made (a real office's
# settings name its own integrator and are never touched).
BASLATILAN=()
son() { for p in "${BASLATILAN[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap son EXIT
ENTEGRATOR="$BUILD_DIR/bin/integrator-standin"
if [ -s "$DB" ] && [ -x "$ENTEGRATOR" ] && ETIKETLER="$("$STANDIN" demo-integrator --db "$DB" 2>/dev/null)"; then
  ENT_SIFRE="$(demo_sifresi)"
  ENT_ADRES_DOSYASI="$(mktemp)"
  ETIKET_SECENEKLERI=()
  for e in $ETIKETLER; do ETIKET_SECENEKLERI+=(--etiket "$e"); done
  KF_STANDIN_PASSWORD="$ENT_SIFRE" "$ENTEGRATOR" --port 0 --user DEMO "${ETIKET_SECENEKLERI[@]}" \
    >"$ENT_ADRES_DOSYASI" 2>/dev/null &
  BASLATILAN+=($!)
  for _ in $(seq 100); do [ -s "$ENT_ADRES_DOSYASI" ] && break; sleep 0.1; done
  ENT_ADRES="$(head -n1 "$ENT_ADRES_DOSYASI")"
  rm -f "$ENT_ADRES_DOSYASI"
  if [ -n "$ENT_ADRES" ] &&
    "$STANDIN" demo-integrator --db "$DB" --url "$ENT_ADRES" --user DEMO --password "$ENT_SIFRE" >/dev/null 2>&1; then
    echo "e-Fatura entegratörü: deneme sunucusu $ENT_ADRES (yalnızca bu bilgisayarda; gerçek entegratöre bağlanılmaz)"
  else
    echo "UYARI: e-Fatura deneme sunucusu başlatılamadı; e-Fatura gönderimi denenemez." >&2
  fi
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
  EKRAN_NO="$(mktemp)"
  Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$EKRAN_NO" 2>/dev/null &
  BASLATILAN+=($!)
  for _ in $(seq 100); do [ -s "$EKRAN_NO" ] && break; sleep 0.1; done
  EKRAN=":$(head -n1 "$EKRAN_NO")"
  rm -f "$EKRAN_NO"
  [ "$EKRAN" != ":" ] || { echo "HATA: Sanal ekran (Xvfb) açılamadı." >&2; exit 1; }
  export DISPLAY="$EKRAN"
  echo "Ekran bulunamadı (DISPLAY yok): program sanal ekran $EKRAN üzerinde (Xvfb, 1280x1024) açıldı ve orada görünür."
  SANAL=1
fi
if [ "${#BASLATILAN[@]}" = 0 ]; then
  exec "$BUILD_DIR/bin/KelvoFatura"
fi
# Run beside what was started, so that ending this script ends them all.
"$BUILD_DIR/bin/KelvoFatura" &
PROGRAM=$!
[ -z "${SANAL:-}" ] || echo "Programı bitirmek için Ctrl+C'ye basınız ya da: kill $PROGRAM"
trap 'kill "$PROGRAM" 2>/dev/null || true' INT TERM
SONUC=0
wait "$PROGRAM" || SONUC=$?
wait "$PROGRAM" 2>/dev/null || true
exit "$SONUC"
