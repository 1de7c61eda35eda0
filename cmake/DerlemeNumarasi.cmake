# Writes the build number into HEDEF (a header with KF_DERLEME_NO and its
# text of ten digits), run at every build: the number given (SABIT: the
# cache's KF_DERLEME_NO; or the environment's KF_DERLEME_NO), or else the
# count of commits in the checkout's history, which grows with every commit.
# A count that would not be the office's number stops the build instead of
# giving a silently wrong one: a shallow clone (its count is its depth), a
# folder inside another repository (that one's count), no history at all, or
# a checkout git will not read (root building another user's clone). The
# number is read in decimal whatever its leading zeros. The file is
# rewritten only when the number changed, so that a build of the same
# commit compiles nothing again.
#   cmake -DKAYNAK=<source> -DHEDEF=<header> [-DSABIT=<n>] -P DerlemeNumarasi.cmake
set(_ne "Derleme numarası bilinemiyor")
set(_yapin "Tam bir klonda derleyiniz (git clone, --depth olmadan; sığ bir klonu \"git fetch --unshallow\" tamamlar) ya da numarayı veriniz: KF_DERLEME_NO=N bash scripts/package.sh")
set(_ortamdaki "$ENV{KF_DERLEME_NO}")
if(NOT "${SABIT}" STREQUAL "" AND NOT "${_ortamdaki}" STREQUAL "" AND NOT "${SABIT}" STREQUAL "${_ortamdaki}")
  message(FATAL_ERROR "KF_DERLEME_NO iki yerde, iki ayrı değerle verilmiş: cmake önbelleğinde ${SABIT}, ortamda ${_ortamdaki}. Birini bırakınız.")
endif()
if(NOT "${SABIT}" STREQUAL "")
  set(_no "${SABIT}")
elseif(NOT "${_ortamdaki}" STREQUAL "")
  set(_no "${_ortamdaki}")
else()
  find_program(_git git)
  if(NOT _git)
    message(FATAL_ERROR "${_ne}: git yok. ${_yapin}")
  endif()
  execute_process(COMMAND "${_git}" -C "${KAYNAK}" rev-parse --show-toplevel --is-shallow-repository
                  OUTPUT_VARIABLE _git_cikti ERROR_VARIABLE _git_hata RESULT_VARIABLE _sonuc
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(_sonuc)
    if(_git_hata MATCHES "dubious ownership")
      message(FATAL_ERROR "${_ne}: ${KAYNAK} başka bir kullanıcının klonu ve git onu bu kullanıcı için okumuyor "
                          "(root başka birinin klonunu derliyor). Klonun sahibi olarak derleyiniz ya da numarayı veriniz: "
                          "KF_DERLEME_NO=N bash scripts/package.sh\n${_git_hata}")
    endif()
    message(FATAL_ERROR "${_ne}: ${KAYNAK} bir git klonu değil (git geçmişi yok). ${_yapin}")
  endif()
  string(REPLACE "\n" ";" _git_cikti "${_git_cikti}")
  list(GET _git_cikti 0 _kok)
  list(GET _git_cikti 1 _sig)
  get_filename_component(_kok "${_kok}" REALPATH)
  get_filename_component(_kaynak "${KAYNAK}" REALPATH)
  if(NOT _kok STREQUAL _kaynak)
    message(FATAL_ERROR "${_ne}: ${KAYNAK} kendi git geçmişi olmayan bir klasör; sayılan, içinde bulunduğu ${_kok} deposunun geçmişi olurdu. ${_yapin}")
  endif()
  if(_sig STREQUAL "true")
    message(FATAL_ERROR "${_ne}: ${KAYNAK} sığ bir klon (--depth); geçmişinin yalnız bir kısmı sayılırdı. ${_yapin}")
  endif()
  execute_process(COMMAND "${_git}" -C "${KAYNAK}" rev-list --count HEAD
                  OUTPUT_VARIABLE _no ERROR_VARIABLE _git_hata RESULT_VARIABLE _sonuc
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(_sonuc OR NOT _no MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${_ne}: git geçmişi sayılamadı (${_git_hata}). ${_yapin}")
  endif()
endif()
if(NOT _no MATCHES "^[0-9]+$")
  message(FATAL_ERROR "KF_DERLEME_NO 1 ile 9999999999 arasında bir tam sayı olmalıdır: ${_no}")
endif()
# Decimal: leading zeros (the mark's own ten-digit form) are dropped, never
# read by the compiler as an octal number.
string(REGEX REPLACE "^0+" "" _ondalik "${_no}")
string(LENGTH "${_ondalik}" _boy)
if(_boy EQUAL 0 OR _boy GREATER 10)
  message(FATAL_ERROR "KF_DERLEME_NO 1 ile 9999999999 arasında bir tam sayı olmalıdır: ${_no}")
endif()
set(_no "${_ondalik}")
# Ten digits whatever the number: a build's mark keeps its length.
math(EXPR _eksik "10 - ${_boy}")
string(REPEAT "0" ${_eksik} _sifirlar)
set(_metin "#define KF_DERLEME_NO ${_no}\n#define KF_DERLEME_NO_METNI \"${_sifirlar}${_no}\"\n")
set(_eski "")
if(EXISTS "${HEDEF}")
  file(READ "${HEDEF}" _eski)
endif()
if(NOT _eski STREQUAL _metin)
  file(WRITE "${HEDEF}" "${_metin}")
endif()
