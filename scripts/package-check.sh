#!/usr/bin/env bash
# Checks the office's Debian package as scripts/package.sh makes it (with a
# throw-away signing key): lintian finds no error, the desktop entry and the
# AppStream data are valid, the stand-ins are not in it. Then, as an office
# does it, the package goes into a signed apt repository made by
# scripts/office-repo.sh in a throw-away folder and is installed from there
# with apt into a throw-away root (a `file:` source, its key given by
# signed-by; the machine's own packages stand for the workstation's). Its
# program starts on a fresh home folder (offscreen) up to its login, finding
# everything in the installed places and touching nothing of the source or
# build folder; started again by root with newer signed builds in its
# database, it writes nothing into its folder (dpkg --verify finds it as
# installed). Last, the next build (N+1, numbered with KF_DERLEME_NO)
# published to the repository is taken with `apt upgrade`, and the upgraded
# program starts as build N+1. Without root (apt and dpkg need it) the package
# is unpacked instead and only the start is checked. Says what each step took.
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
  # The throw-away keyring's agent goes with it.
  [ -z "${GNUPGHOME:-}" ] || gpgconf --kill gpg-agent 2>/dev/null || true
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
if [ "$(id -u)" -eq 0 ]; then
  # The office's repository, signed with a throw-away key of its own.
  export GNUPGHOME="$GECICI/gpg"
  mkdir -m 700 "$GNUPGHOME"
  gpg --batch --quiet --passphrase '' --quick-gen-key "KelvoFatura deneme deposu" ed25519 sign never 2>/dev/null
  bash scripts/office-repo.sh --klasor "$GECICI/depo" "$deb" >"$GECICI/depo-cikti"
  kaynak=$(sed -n 's/^sources.list: //p' "$GECICI/depo-cikti")
  [ -n "$kaynak" ] || hata "Depo betiği sources.list satırını vermedi."
  # The workstation: its packages are the machine's, its apt and dpkg state
  # its own, and its key where the script says.
  mkdir -p "$KOK"/var/lib/dpkg/{info,updates} "$KOK"/etc/apt/{apt.conf.d,preferences.d,sources.list.d,keyrings} \
    "$KOK"/var/lib/apt/lists/partial "$KOK"/var/cache/apt/archives/partial "$KOK"/var/log/apt
  dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' | awk '$1 == "installed" && $2 !~ /^kelvofatura(:|$)/ { print $2 }' |
    while read -r p; do : >"$KOK/var/lib/dpkg/info/$p.list"; done
  awk -v RS= -v ORS='\n\n' '$0 !~ /^Package: kelvofatura\n/' /var/lib/dpkg/status >"$KOK/var/lib/dpkg/status"
  : >"$KOK/var/lib/dpkg/available"
  cp "$(sed -n 's/^anahtar: //p' "$GECICI/depo-cikti")" "$KOK/etc/apt/keyrings/kelvofatura.gpg"
  echo "${kaynak//\/etc\/apt\/keyrings/$KOK/etc/apt/keyrings}" >"$KOK/etc/apt/sources.list.d/kelvofatura.list"
  cat >"$KOK/apt.conf" <<EOF
Dir "$KOK/";
Dir::State::status "$KOK/var/lib/dpkg/status";
Dir::Etc::Parts "$KOK/etc/apt/apt.conf.d";
Dir::Etc::SourceList "$KOK/etc/apt/sources.list";
Dir::Etc::SourceParts "$KOK/etc/apt/sources.list.d";
Dir::Log "$KOK/var/log/apt";
DPkg::Options { "--root=$KOK"; "--log=$KOK/var/log/dpkg.log"; "--force-script-chrootless"; };
APT::Sandbox::User "root";
EOF
  # apt waits for a dpkg lock another process holds (an unattended upgrade)
  # instead of failing the check.
  apt_() { APT_CONFIG="$KOK/apt.conf" DEBIAN_FRONTEND=noninteractive apt-get -q -o Dpkg::Use-Pty=0 -o DPkg::Lock::Timeout=600 "$@" >>"$GECICI/apt-gunlugu" 2>&1 ||
    { cat "$GECICI/apt-gunlugu"; hata "apt-get $* başarısız."; }; }
  apt_ update
  apt_ install -y --no-install-recommends kelvofatura
  surum=$(dpkg-query --admindir="$KOK/var/lib/dpkg" -W -f='${Version}' kelvofatura)
  adim "imzalı ofis deposundan apt ile kuruldu: kelvofatura $surum"
else
  dpkg-deb -x "$deb" "$KOK"
  adim "root değil: apt ile kurulum, root başlangıcı ve yükseltme denetlenmeden paket açıldı"
fi

desktop-file-validate "$KOK"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$KOK"/usr/share/metainfo/*.metainfo.xml
kurulu="$KOK/usr/lib/kelvofatura"
cmp -s "$GECICI/acik.pem" "$kurulu/guncelleme-anahtari.pem" || hata "İmza anahtarı kurulu yerinde değil."
[ -f "$kurulu/paket-yonetiminde" ] || hata "Paketin klasör işareti (paket-yonetiminde) kurulu değil."
adim "masaüstü girdisi, AppStream, anahtar ve klasör işareti"

# Starts the installed program as the PATH finds it on the home folder $EV
# (no other environment), the start-up's log in $GECICI/gunluk, until the log
# says `$1`; then ends it. With `izle`, every file operation is traced.
baslat() {
  local bekle=$1 izle=("${@:2}")
  ((${#izle[@]})) || izle=(env)
  : >"$GECICI/izler"
  (cd "$EV" && exec env -i HOME="$EV" PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$GECICI/calisma" \
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="kf.baslangic.info=true" \
    "${izle[@]}" "$KOK/usr/bin/kelvofatura") 2>"$GECICI/gunluk" &
  local izleyici=$! program=""
  for _ in $(seq 3000); do
    grep -q -e "$bekle" "$GECICI/gunluk" && break
    kill -0 "$izleyici" 2>/dev/null || break
    # The trace's first line is the program's own start, under its process id.
    [ -n "$program" ] || [ ! -s "$GECICI/izler" ] || program=$(head -n1 "$GECICI/izler" | grep -o '^[0-9]*' || true)
    sleep 0.1
  done
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; else kill "$izleyici" 2>/dev/null || true; fi
  wait "$izleyici" 2>/dev/null || true
  cat "$GECICI/gunluk"
  grep -q -e "$bekle" "$GECICI/gunluk"
}

# The program as the PATH finds it, on a home folder of its own, its every
# file operation traced; the start-up's log says when the login is up. A
# container that forbids tracing still gets the start checked by the
# program's own log (where it looked for its files); only the list of every
# path it touched is then missing, and the check says so.
EV="$GECICI/ev"
mkdir -p "$EV" && mkdir -m 700 "$GECICI/calisma"
izle=(strace -f -qq -e trace=%file -o "$GECICI/izler")
izlendi="kaynak ve derleme klasörüne dokunmadı"
if ! strace -f -qq -o /dev/null true 2>/dev/null; then
  echo "paket denetimi: bu makinede süreç izlenemiyor; dokunulan yollar denetlenmeden başlatılıyor"
  izle=()
  izlendi="dokunduğu yollar izlenemedi"
fi
baslat "Giriş ekranı açık" "${izle[@]}" || hata "Kurulu program giriş ekranına gelmedi."
grep -qF "Program: $kurulu/KelvoFatura güncelleme programı: $kurulu/guncelle imza anahtarı: $kurulu/guncelleme-anahtari.pem" \
  "$GECICI/gunluk" || hata "Program kendi dosyalarını kurulu yerlerinde aramadı."
[ -f "$EV/.config/KelvoFatura/KelvoFatura.ini" ] && [ -f "$EV/.local/share/KelvoFatura/kelvofatura.db" ] ||
  hata "Program ayar dosyasını ve veritabanını ev klasöründe açmadı."
if grep -F -e "$KAYNAK" -e "$DERLEME" "$GECICI/izler"; then hata "Kurulu program kaynak ya da derleme klasörüne dokundu (yukarıda)."; fi
adim "kurulu program giriş ekranına geldi; $izlendi"

[ "$(id -u)" -eq 0 ] || exit 0

# Root starts the installed program while its database holds a newer signed
# program and updater (published with the installed tool, which checks them
# with the installed key): the program only says so; the package's folder
# stays as dpkg put it.
for ad in KelvoFatura guncelle; do
  # The same file made a newer build: its number's ten digits all nines.
  perl -0pe 's/KFDERLEMENO=([0-9]{10})/KFDERLEMENO=9999999999/' "$kurulu/$ad" >"$GECICI/$ad"
done
chmod 600 "$GECICI/ozel.pem"
for secenek in "" --guncelleyici; do
  ad=KelvoFatura; [ -z "$secenek" ] || ad=guncelle
  env -i HOME="$EV" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    "$KOK/usr/bin/kelvofatura-yonetim" yayinla --anahtar "$GECICI/ozel.pem" $secenek "$GECICI/$ad" ||
    hata "Kurulu yönetim aracı derlemeyi yayınlamadı."
done
baslat "Yeni derleme 9999999999 var" || hata "Root'un başlattığı kurulu program yeni derlemeyi bildirmedi."
if ! dpkg --root="$KOK" --verify kelvofatura; then hata "Root'un başlattığı program paketin dosyalarını değiştirdi (yukarıda)."; fi
dpkg-query --admindir="$KOK/var/lib/dpkg" -L kelvofatura | sed -n "s#^/usr/lib/kelvofatura/##p" | sort >"$GECICI/paketin"
(cd "$kurulu" && find . -mindepth 1 | sed 's#^\./##' | sort) >"$GECICI/klasorde"
diff "$GECICI/paketin" "$GECICI/klasorde" || hata "Program klasörüne paketin olmayan bir dosya girdi (yukarıda)."
adim "root başlattı, yeni derleme bildirildi; dpkg --verify temiz, klasörde yalnız paketin dosyaları"

# N+1: the next build, packaged as the README says for a checkout that
# cannot count it (KF_DERLEME_NO) and published to the repository, reaches
# the workstation with apt upgrade; the upgraded program says it is that
# build (the number of its status bar).
no=$(dpkg-deb --field "$deb" Version | sed 's/.*+//')
sonraki=$((no + 1))
yeni_deb=$(KF_DERLEME_NO=$sonraki KF_GUNCELLEME_ANAHTARI="$GECICI/acik.pem" bash scripts/package.sh | tail -n1)
yeni=$(dpkg-deb --field "$yeni_deb" Version)
[ "$yeni" = "${surum%+*}+$sonraki" ] || hata "KF_DERLEME_NO=$sonraki ile yapılan paketin sürümü $yeni."
cp "$yeni_deb" "$GECICI/"
bash scripts/office-repo.sh --klasor "$GECICI/depo" "$GECICI/$(basename "$yeni_deb")" >/dev/null
apt_ update
apt_ upgrade -y
[ "$(dpkg-query --admindir="$KOK/var/lib/dpkg" -W -f='${Version}' kelvofatura)" = "$yeni" ] ||
  { cat "$GECICI/apt-gunlugu"; hata "apt upgrade kelvofatura $yeni'i kurmadı."; }
dpkg --root="$KOK" --verify kelvofatura || hata "Yükseltilen paketin dosyaları eksik ya da değişik (yukarıda)."
# (Its database still holds the newer builds published above: it says so
# in a question, after the start-up's log has named the running build.)
baslat "derleme: $sonraki\$" || hata "Yükseltilen program kendini derleme $sonraki olarak bilmiyor (yukarıda)."
adim "depoya $yeni yayınlandı; apt upgrade onu kurdu; program derleme $sonraki olarak açıldı"
