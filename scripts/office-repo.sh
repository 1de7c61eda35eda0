#!/usr/bin/env bash
# Makes (or adds to) the office's own signed apt repository, so that every
# workstation takes a new KelvoFatura with `apt upgrade`:
#
#   bash scripts/office-repo.sh [--klasor DEPO] [--adres ADRES] [--anahtar KIMLIK] PAKET.deb...
#
#   DEPO     the repository's folder (default: kelvofatura-depo); the packages
#            are copied into it beside the ones it already holds, and its
#            indexes are made anew over all of them
#   ADRES    how the workstations reach that folder: a web server's address
#            (http://sunucu/kelvofatura) or a shared folder mounted on them
#            (file:/mnt/paylasim/kelvofatura); default file:<DEPO>
#   KIMLIK   the gpg key that signs the repository (default: the only secret
#            key of the keyring; GNUPGHOME is honoured). Made once with
#              gpg --quick-gen-key "KelvoFatura ofis deposu" ed25519 sign never
#
# A flat repository of Debian's own tools: Packages made by apt-ftparchive,
# Release signed by gpg (InRelease and Release.gpg). A package of a version
# the folder already holds with other bytes is refused; the indexes are
# replaced only once signed. It prints the line a workstation's
# /etc/apt/sources.list.d/kelvofatura.list holds, the key file
# (DEPO/kelvofatura-depo.gpg) that goes to /etc/apt/keyrings/kelvofatura.gpg
# on each workstation and its fingerprint, to compare there; the last three
# lines, "sources.list: …", "anahtar: …" and "parmak izi: …", are for scripts.
set -euo pipefail
hata() { echo "HATA: $*" >&2; exit 1; }
kullanim() {
  sed -n '2,/^set -euo/p' "$0" | sed -e '/^set -euo/d' -e 's/^# \{0,1\}//' >&2
  exit 2
}

depo=kelvofatura-depo
adres=""
kimlik=""
paketler=()
while (($#)); do
  case $1 in
  --klasor) depo=${2:?}; shift 2 ;;
  --adres) adres=${2:?}; shift 2 ;;
  --anahtar) kimlik=${2:?}; shift 2 ;;
  -h | --help) kullanim ;;
  -*) hata "Bilinmeyen seçenek: $1 (--help)" ;;
  *) paketler+=("$1"); shift ;;
  esac
done
((${#paketler[@]})) || kullanim
command -v apt-ftparchive >/dev/null || hata "apt-ftparchive yok: apt-get install apt-utils"
command -v gpg >/dev/null || hata "gpg yok: apt-get install gnupg"

if [ -z "$kimlik" ]; then
  # A key's subkeys print fingerprints of their own: the first of each key counts.
  mapfile -t anahtarlar < <(gpg --batch --list-secret-keys --with-colons 2>/dev/null |
    awk -F: '$1 == "sec" { yeni = 1 } $1 == "fpr" && yeni { print $10; yeni = 0 }')
  case ${#anahtarlar[@]} in
  1) kimlik=${anahtarlar[0]} ;;
  0) hata "İmza anahtarı yok. Bir kez yapınız: gpg --quick-gen-key \"KelvoFatura ofis deposu\" ed25519 sign never" ;;
  *) hata "Birden çok gizli anahtar var; hangisi imzalayacak: --anahtar KIMLIK (gpg --list-secret-keys)" ;;
  esac
fi
gpg --batch --list-secret-keys "$kimlik" >/dev/null 2>&1 || hata "Gizli anahtar bulunamadı: $kimlik"

mkdir -p "$depo"
depo=$(cd "$depo" && pwd -P)
# Every package checked before any is copied. A version the folder holds
# already goes in only as the same bytes: apt never takes a second package of
# a version it has installed, so the workstations would never receive it.
eklenecek=()
for p in "${paketler[@]}"; do
  [ -f "$p" ] || hata "Paket bulunamadı: $p"
  ad=$(dpkg-deb --show --showformat='${Package}_${Version}_${Architecture}.deb' "$p") ||
    hata "Debian paketi değil: $p"
  if [ -e "$depo/$ad" ]; then
    cmp -s "$p" "$depo/$ad" ||
      hata "Depoda $ad zaten var ve $p ondan farklı: iş istasyonları aynı sürümü ikinci kez almaz. Paketi yeni bir derleme numarasıyla yapınız (scripts/package.sh). Depo değişmedi."
    continue
  fi
  eklenecek+=("$p:$ad")
done

# The indexes are made and signed beside the folder's own and put in place
# only when all of them are ready: a failed signature leaves the repository
# as it was, signed, and what this run copied goes again.
hazirlik=$(mktemp -d "$depo/.hazirlik.XXXXXX")
kopyalanan=()
temizle() {
  rm -rf "$hazirlik"
  if ((${#kopyalanan[@]})); then rm -f "${kopyalanan[@]}"; fi
}
trap temizle EXIT
for e in ${eklenecek[@]+"${eklenecek[@]}"}; do
  cp "${e%%:*}" "$depo/${e#*:}"
  kopyalanan+=("$depo/${e#*:}")
done

cd "$depo"
# What an earlier version of this script left when it stopped halfway.
rm -f Release.yeni
mkdir "$hazirlik/indeks"
apt-ftparchive packages . >"$hazirlik/indeks/Packages"
gzip -9 -n -c "$hazirlik/indeks/Packages" >"$hazirlik/indeks/Packages.gz"
# Release lists the indexes alone: made over a folder that holds nothing
# else (over the repository's folder it listed the last run's Release too).
(cd "$hazirlik/indeks" && apt-ftparchive -o APT::FTPArchive::Release::Origin=KelvoFatura \
  -o APT::FTPArchive::Release::Label="KelvoFatura ofis deposu" \
  -o APT::FTPArchive::Release::Suite=ofis -o APT::FTPArchive::Release::Codename=ofis release .) >"$hazirlik/Release"
mv "$hazirlik/indeks/Packages" "$hazirlik/indeks/Packages.gz" "$hazirlik/"
gpg --batch --yes --local-user "$kimlik" --clearsign --output "$hazirlik/InRelease" "$hazirlik/Release" ||
  hata "Depo imzalanamadı (gpg, anahtar $kimlik); depo değişmedi."
gpg --batch --yes --local-user "$kimlik" --armor --detach-sign --output "$hazirlik/Release.gpg" "$hazirlik/Release" ||
  hata "Depo imzalanamadı (gpg, anahtar $kimlik); depo değişmedi."
gpg --batch --yes --export "$kimlik" >"$hazirlik/kelvofatura-depo.gpg"
for f in Packages Packages.gz Release InRelease Release.gpg kelvofatura-depo.gpg; do
  mv -f "$hazirlik/$f" "$depo/$f"
done
kopyalanan=()
parmakizi=$(gpg --batch --with-colons --fingerprint "$kimlik" | awk -F: '$1 == "fpr" { print $10; exit }')

[ -n "$adres" ] || adres="file:$depo"
satir="deb [signed-by=/etc/apt/keyrings/kelvofatura.gpg] $adres ./"
cat <<EOF
Depo hazır: $depo ($(grep -c '^Package:' Packages) paket).
Depo anahtarının parmak izi: $parmakizi
Her iş istasyonunda, root olarak, bir kez:
  install -D -m 644 kelvofatura-depo.gpg /etc/apt/keyrings/kelvofatura.gpg   (anahtar: $depo/kelvofatura-depo.gpg)
  gpg --show-keys /etc/apt/keyrings/kelvofatura.gpg   (parmak izi yukarıdakiyle aynı olmalıdır; gpg: apt install gnupg)
  echo '$satir' > /etc/apt/sources.list.d/kelvofatura.list
  apt update && apt install kelvofatura
Sonra her yeni pakette: bu betikle depoya ekleyin; iş istasyonları "apt update && apt upgrade" ile alır.
sources.list: $satir
anahtar: $depo/kelvofatura-depo.gpg
parmak izi: $parmakizi
EOF
