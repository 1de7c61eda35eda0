#!/usr/bin/env bash
# Checks the office's Debian package as scripts/package.sh makes it (with a
# throw-away signing key): lintian finds no error, the desktop entry and the
# AppStream data are valid, the stand-ins are not in it, and its program,
# unpacked into a throw-away root, starts on a fresh home folder (offscreen)
# up to its login, finding everything in the installed places and touching
# nothing of the source or build folder. Says what each step took.
set -euo pipefail
cd "$(dirname "$0")/.."
KAYNAK=$(pwd -P)
BUILD_DIR=${BUILD_DIR:-build}
DERLEME=$(realpath "$BUILD_DIR")
GECICI=$(mktemp -d)
onceki_anahtar=$(sed -n 's/^KF_GUNCELLEME_ANAHTARI:FILEPATH=//p' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null || true)
bitir() {
  # The build folder keeps the key it had: the throw-away one is gone with this run.
  if [ -f "$BUILD_DIR/CMakeCache.txt" ] &&
    ! grep -qxF "KF_GUNCELLEME_ANAHTARI:FILEPATH=$onceki_anahtar" "$BUILD_DIR/CMakeCache.txt"; then
    cmake -S . -B "$BUILD_DIR" -DKF_GUNCELLEME_ANAHTARI="$onceki_anahtar" >/dev/null || true
  fi
  rm -rf "$GECICI"
}
trap bitir EXIT
hata() { echo "HATA: $*" >&2; exit 1; }
adim() { echo "paket denetimi: $1 (${SECONDS} s)"; }

SECONDS=0
openssl genpkey -algorithm ed25519 -out "$GECICI/ozel.pem" 2>/dev/null
openssl pkey -in "$GECICI/ozel.pem" -pubout -out "$GECICI/acik.pem"
deb=$(KF_GUNCELLEME_ANAHTARI="$GECICI/acik.pem" bash scripts/package.sh | tail -n1)
adim "paket yapıldı: $deb"
dpkg-deb --field "$deb"
dpkg-deb --contents "$deb"
if dpkg-deb --contents "$deb" | grep -q -e standin; then hata "Deneme programları pakette olmamalı."; fi

lintian --fail-on error --display-info "$deb" || hata "lintian hata buldu."
adim "lintian"

KOK="$GECICI/kok"
dpkg-deb -x "$deb" "$KOK"
desktop-file-validate "$KOK"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$KOK"/usr/share/metainfo/*.metainfo.xml
cmp -s "$GECICI/acik.pem" "$KOK/usr/lib/kelvofatura/guncelleme-anahtari.pem" || hata "İmza anahtarı kurulu yerinde değil."
adim "masaüstü girdisi, AppStream ve anahtar"

# The program as the PATH finds it, on a home folder of its own, its every
# file operation traced; the start-up's log says when the login is up.
EV="$GECICI/ev"
mkdir -p "$EV" && mkdir -m 700 "$GECICI/calisma"
cd "$EV"
# A container that forbids tracing still gets the start checked by the
# program's own log (where it looked for its files); only the list of every
# path it touched is then missing, and the check says so.
izle=(strace -f -qq -e trace=%file -o "$GECICI/izler")
izlendi="kaynak ve derleme klasörüne dokunmadı"
if ! strace -f -qq -o /dev/null true 2>/dev/null; then
  echo "paket denetimi: bu makinede süreç izlenemiyor; dokunulan yollar denetlenmeden başlatılıyor"
  izle=(env)
  izlendi="dokunduğu yollar izlenemedi"
  : >"$GECICI/izler"
fi
env -i HOME="$EV" PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$GECICI/calisma" QT_QPA_PLATFORM=offscreen \
  QT_LOGGING_RULES="kf.baslangic.info=true" \
  "${izle[@]}" "$KOK/usr/bin/kelvofatura" 2>"$GECICI/gunluk" &
izleyici=$!
program=""
for _ in $(seq 3000); do
  grep -q "Giriş ekranı açık" "$GECICI/gunluk" && break
  kill -0 "$izleyici" 2>/dev/null || break
  # The trace's first line is the program's own start, under its process id.
  [ -n "$program" ] || program=$(head -n1 "$GECICI/izler" 2>/dev/null | grep -o '^[0-9]*' || true)
  sleep 0.1
done
cd "$KAYNAK"
if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; else kill "$izleyici" 2>/dev/null || true; fi
wait "$izleyici" 2>/dev/null || true
cat "$GECICI/gunluk"
grep -q "Giriş ekranı açık" "$GECICI/gunluk" || hata "Kurulu program giriş ekranına gelmedi."
kurulu="$KOK/usr/lib/kelvofatura"
grep -qF "Program: $kurulu/KelvoFatura güncelleme programı: $kurulu/guncelle imza anahtarı: $kurulu/guncelleme-anahtari.pem" \
  "$GECICI/gunluk" || hata "Program kendi dosyalarını kurulu yerlerinde aramadı."
[ -f "$EV/.config/KelvoFatura/KelvoFatura.ini" ] && [ -f "$EV/.local/share/KelvoFatura/kelvofatura.db" ] ||
  hata "Program ayar dosyasını ve veritabanını ev klasöründe açmadı."
if grep -F -e "$KAYNAK" -e "$DERLEME" "$GECICI/izler"; then hata "Kurulu program kaynak ya da derleme klasörüne dokundu (yukarıda)."; fi
adim "kurulu program giriş ekranına geldi; $izlendi"
