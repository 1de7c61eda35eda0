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
# Release signed by gpg (InRelease and Release.gpg). It prints the line a
# workstation's /etc/apt/sources.list.d/kelvofatura.list holds and the key
# file (DEPO/kelvofatura-depo.gpg) that goes to /etc/apt/keyrings/kelvofatura.gpg
# on each workstation; the last two lines, "sources.list: …" and "anahtar: …",
# are for scripts.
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
for p in "${paketler[@]}"; do
  [ -f "$p" ] || hata "Paket bulunamadı: $p"
  ad=$(dpkg-deb --show --showformat='${Package}_${Version}_${Architecture}.deb' "$p") ||
    hata "Debian paketi değil: $p"
  cp -f "$p" "$depo/$ad"
done

cd "$depo"
apt-ftparchive packages . >Packages
gzip -9 -n -c Packages >Packages.gz
apt-ftparchive -o APT::FTPArchive::Release::Origin=KelvoFatura \
  -o APT::FTPArchive::Release::Label="KelvoFatura ofis deposu" \
  -o APT::FTPArchive::Release::Suite=ofis -o APT::FTPArchive::Release::Codename=ofis release . >Release.yeni
mv -f Release.yeni Release
gpg --batch --yes --local-user "$kimlik" --clearsign --output InRelease Release
gpg --batch --yes --local-user "$kimlik" --armor --detach-sign --output Release.gpg Release
gpg --batch --yes --export "$kimlik" >kelvofatura-depo.gpg

[ -n "$adres" ] || adres="file:$depo"
satir="deb [signed-by=/etc/apt/keyrings/kelvofatura.gpg] $adres ./"
cat <<EOF
Depo hazır: $depo ($(grep -c '^Package:' Packages) paket).
Her iş istasyonunda, root olarak, bir kez:
  install -D -m 644 kelvofatura-depo.gpg /etc/apt/keyrings/kelvofatura.gpg   (anahtar: $depo/kelvofatura-depo.gpg)
  echo '$satir' > /etc/apt/sources.list.d/kelvofatura.list
  apt update && apt install kelvofatura
Sonra her yeni pakette: bu betikle depoya ekleyin; iş istasyonları "apt update && apt upgrade" ile alır.
sources.list: $satir
anahtar: $depo/kelvofatura-depo.gpg
EOF
