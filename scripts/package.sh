#!/usr/bin/env bash
# Builds the office's Debian package, build/paket/kelvofatura_<version>_<arch>.deb,
# from the build folder: the program, the updater and the administrator's tool
# (built first when they are not up to date; nothing else is), installed as
# Debian keeps programs, with dependencies computed from the linked libraries.
#
# KF_GUNCELLEME_ANAHTARI=<public key, PEM>: the key whose private half signs the
# builds the administrator publishes in the database (kelvofatura-yonetim
# yayinla). A package made without it takes no build from the database. It is
# read at every packaging; the private key stays with the administrator.
#
# KF_DERLEME_NO=N: the build number, where the checkout cannot give it (a
# shallow clone, a tarball): the build stops and says so rather than number
# the package wrongly.
set -euo pipefail
cd "$(dirname "$0")/.."
anahtar=""
if [ -n "${KF_GUNCELLEME_ANAHTARI:-}" ]; then
  anahtar=$(realpath -m "$KF_GUNCELLEME_ANAHTARI")
  # Before anything is built: a private key given here would go to every workstation.
  cmake -DANAHTAR="$anahtar" -P cmake/GuncellemeAnahtari.cmake
fi
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
KF_TARGETS="KelvoFatura guncelle kelvofatura-yonetim kf_paket_dosyalari" bash scripts/build.sh
if ! grep -qxF "KF_GUNCELLEME_ANAHTARI:FILEPATH=$anahtar" "$BUILD_DIR/CMakeCache.txt"; then
  cmake -S . -B "$BUILD_DIR" -DKF_GUNCELLEME_ANAHTARI="$anahtar" >/dev/null
fi

rm -f "$BUILD_DIR"/paket/kelvofatura_*.deb
cpack --config "$BUILD_DIR/CPackConfig.cmake" >/dev/null
deb=$(ls "$BUILD_DIR"/paket/kelvofatura_*.deb)
echo "$deb"
[ -n "$anahtar" ] || echo "UYARI: Paket imza anahtarı olmadan yapıldı (KF_GUNCELLEME_ANAHTARI): kurulan program veritabanından derleme almaz." >&2
