# Writes the build number into HEDEF (a header with KF_DERLEME_NO and its
# text of ten digits), run at every build: the number given (SABIT), or else
# the count of commits the checkout's history holds, which grows with every
# commit. The file is rewritten only when the number changed, so that a build
# of the same commit compiles nothing again.
#   cmake -DKAYNAK=<source> -DHEDEF=<header> [-DSABIT=<n>] -P DerlemeNumarasi.cmake
if(SABIT)
  set(_no ${SABIT})
else()
  execute_process(COMMAND git -C "${KAYNAK}" rev-list --count HEAD
                  OUTPUT_VARIABLE _no RESULT_VARIABLE _sonuc ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(_sonuc OR NOT _no MATCHES "^[0-9]+$")
    set(_no 0)
  endif()
endif()
if(NOT _no MATCHES "^[0-9]+$" OR _no GREATER 9999999999)
  message(FATAL_ERROR "KF_DERLEME_NO must be a whole number of at most ten digits: ${_no}")
endif()
# Ten digits whatever the number: a build's mark keeps its length.
string(LENGTH "${_no}" _boy)
math(EXPR _eksik "10 - ${_boy}")
string(REPEAT "0" ${_eksik} _sifirlar)
set(_metin "#define KF_DERLEME_NO ${_no}\n#define KF_DERLEME_NO_METNI \"${_sifirlar}${_no}\"\n")
set(_eski "")
if(EXISTS "${HEDEF}")
  file(READ "${HEDEF}" _eski)
endif()
if(NOT _eski STREQUAL _metin)
  file(WRITE "${HEDEF}" "${_metin}")
  if(_no EQUAL 0)
    message(WARNING "Derleme numarası bilinmiyor (git geçmişi yok): 0 yazıldı; yayınlamak için KF_DERLEME_NO verin.")
  endif()
endif()
