# The public key that goes into the package beside the program
# (KF_GUNCELLEME_ANAHTARI): every workstation's users can read it there, so a
# private key given in its place would give every one of them the power to
# sign builds. Only a PEM public key passes.
#   cmake -DANAHTAR=<file> -P GuncellemeAnahtari.cmake   (scripts/package.sh, before it builds)
#   include(); kf_guncelleme_anahtarini_denetle(<file>)   (packaging/Paket.cmake)
function(kf_guncelleme_anahtarini_denetle dosya)
  if(NOT EXISTS "${dosya}" OR IS_DIRECTORY "${dosya}")
    message(FATAL_ERROR "HATA: Anahtar dosyası bulunamadı: ${dosya} (KF_GUNCELLEME_ANAHTARI)")
  endif()
  file(READ "${dosya}" _icerik LIMIT 65536)
  if(_icerik MATCHES "PRIVATE KEY")
    message(FATAL_ERROR "HATA: ${dosya} bir özel anahtar; pakete giren anahtarı her iş istasyonunda herkes okur. "
                        "Pakete yalnız açık yarısı girer: openssl pkey -in ${dosya} -pubout -out acik.pem, sonra "
                        "KF_GUNCELLEME_ANAHTARI=acik.pem. Özel anahtar yöneticide kalır. Paket yapılmadı.")
  endif()
  if(NOT _icerik MATCHES "-----BEGIN PUBLIC KEY-----")
    message(FATAL_ERROR "HATA: ${dosya} PEM biçiminde bir açık anahtar değil (-----BEGIN PUBLIC KEY-----); "
                        "KF_GUNCELLEME_ANAHTARI imza anahtarının açık yarısını (openssl pkey -pubout) göstermelidir. "
                        "Paket yapılmadı.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  kf_guncelleme_anahtarini_denetle("${ANAHTAR}")
endif()
