# Installing KelvoFatura where Debian keeps programs (cmake --install), and
# its Debian package (scripts/package.sh, through CPack's DEB generator).
#
#   /usr/lib/kelvofatura/     KelvoFatura, guncelle, kelvofatura-yonetim and
#                             the public key of signed builds: the program
#                             folder of the self-update (the program file and
#                             the updater are looked for beside each other)
#   /usr/bin/kelvofatura, /usr/bin/kelvofatura-yonetim
#                             links to them
#   /usr/share/...            desktop entry, icon, AppStream data, manuals
#
# The demo's stand-ins (customs application, integrator) stay in the build
# folder: an office's package holds what an office runs.

# The public half of the key that signs the builds published in the database
# (PEM, Ed25519). Without it the installed program takes no build from the
# database. The private half never enters the source or the build.
set(KF_GUNCELLEME_ANAHTARI "" CACHE FILEPATH "Public key (PEM, Ed25519) of the builds published in the database")
set(KF_PAKET_SORUMLUSU "Velsokard <destek@velsokard.com>" CACHE STRING "The package's maintainer")

set(_kf_program lib/kelvofatura)
set(_kf_paket ${CMAKE_BINARY_DIR}/paket)
set(_kf_kaynak ${CMAKE_CURRENT_LIST_DIR})
include(GNUInstallDirs)
set(_kf_belgeler ${CMAKE_INSTALL_DATADIR}/doc/kelvofatura)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS KelvoFatura guncelle kelvofatura-yonetim RUNTIME DESTINATION ${_kf_program})
# The strip of the package leaves the compiler's and linker's notes; Debian's
# own strip takes them too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(_p KelvoFatura guncelle kelvofatura-yonetim)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_kf_program}/\${_p}\"
                      RESULT_VARIABLE _sonuc)
      if(_sonuc)
        message(FATAL_ERROR \"objcopy: \${_p}\")
      endif()
    endforeach()
  endif()")
# The folder is the package's: no program writes it, whoever runs it.
install(FILES ${_kf_kaynak}/paket-yonetiminde DESTINATION ${_kf_program})

# The key beside the program, in the build folder as in the installed one.
set(_kf_anahtar ${CMAKE_BINARY_DIR}/bin/guncelleme-anahtari.pem)
if(KF_GUNCELLEME_ANAHTARI)
  include(${CMAKE_SOURCE_DIR}/cmake/GuncellemeAnahtari.cmake)
  kf_guncelleme_anahtarini_denetle(${KF_GUNCELLEME_ANAHTARI})
  configure_file(${KF_GUNCELLEME_ANAHTARI} ${_kf_anahtar} COPYONLY)
  install(FILES ${_kf_anahtar} DESTINATION ${_kf_program})
else()
  file(REMOVE ${_kf_anahtar})
endif()

# Relative links, so that the tree works wherever it is unpacked.
file(MAKE_DIRECTORY ${_kf_paket}/bin)
foreach(_ad kelvofatura:KelvoFatura kelvofatura-yonetim:kelvofatura-yonetim)
  string(REPLACE ":" ";" _ad ${_ad})
  list(GET _ad 0 _bag)
  list(GET _ad 1 _hedef)
  file(CREATE_LINK ../${_kf_program}/${_hedef} ${_kf_paket}/bin/${_bag} SYMBOLIC)
  install(FILES ${_kf_paket}/bin/${_bag} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

set(_kf_kimlik com.velsokard.KelvoFatura)
install(FILES ${_kf_kaynak}/${_kf_kimlik}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${_kf_kaynak}/${_kf_kimlik}.metainfo.xml ${_kf_paket}/${_kf_kimlik}.metainfo.xml @ONLY)
install(FILES ${_kf_paket}/${_kf_kimlik}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${_kf_kaynak}/copyright ${_kf_paket}/copyright @ONLY)
install(FILES ${_kf_paket}/copyright DESTINATION ${_kf_belgeler})

# The icon is drawn once, as SVG; the theme's fixed sizes are made from it.
set(_kf_ikon ${_kf_kaynak}/kelvofatura.svg)
install(FILES ${_kf_ikon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(KF_RSVG_CONVERT rsvg-convert REQUIRED)
set(_kf_uretilen "")
foreach(_boy 16 24 32 48 64 128 256)
  set(_cikti ${_kf_paket}/icons/${_boy}x${_boy}/kelvofatura.png)
  add_custom_command(OUTPUT ${_cikti}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${_kf_paket}/icons/${_boy}x${_boy}
                     COMMAND ${KF_RSVG_CONVERT} -w ${_boy} -h ${_boy} -o ${_cikti} ${_kf_ikon}
                     DEPENDS ${_kf_ikon} VERBATIM)
  list(APPEND _kf_uretilen ${_cikti})
  install(FILES ${_cikti} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_boy}x${_boy}/apps)
endforeach()

# Manuals and the changelog, compressed as Debian keeps them.
foreach(_dosya kelvofatura.1:${CMAKE_INSTALL_MANDIR}/man1 kelvofatura-yonetim.1:${CMAKE_INSTALL_MANDIR}/man1
               changelog:${_kf_belgeler})
  string(REPLACE ":" ";" _dosya ${_dosya})
  list(GET _dosya 0 _ad)
  list(GET _dosya 1 _yer)
  configure_file(${_kf_kaynak}/${_ad} ${_kf_paket}/${_ad} @ONLY)
  add_custom_command(OUTPUT ${_kf_paket}/${_ad}.gz
                     COMMAND gzip -9 -n -c ${_kf_paket}/${_ad} > ${_kf_paket}/${_ad}.gz
                     DEPENDS ${_kf_paket}/${_ad})
  list(APPEND _kf_uretilen ${_kf_paket}/${_ad}.gz)
  install(FILES ${_kf_paket}/${_ad}.gz DESTINATION ${_yer})
endforeach()
add_custom_target(kf_paket_dosyalari ALL DEPENDS ${_kf_uretilen})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvofatura)
set(CPACK_PACKAGE_VENDOR Velsokard)
# The build number joins the version when cpack runs (see PaketSurumu.cmake.in).
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
configure_file(${_kf_kaynak}/PaketSurumu.cmake.in ${_kf_paket}/PaketSurumu.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${_kf_paket}/PaketSurumu.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "invoices and receipts of a customs brokerage office")
set(CPACK_PACKAGE_DESCRIPTION
    "KelvoFatura keeps the financial documents of a customs brokerage office beside
the office's customs application, in the same database (embedded, or SQL Server
through FreeTDS): paper, e-Fatura and e-Arsiv invoices, debit notes, receipts,
payment vouchers, transfers and expense documents, with their printouts,
reports and data exports. Builds that the office's administrator publishes in
the database are taken only with a valid signature.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KF_PAKET_SORUMLUSU}")
# The libraries the programs link are found by dpkg-shlibdeps. What the
# program loads or starts at run time it cannot see, so it is named here: Qt's
# SQL drivers of the embedded database and of SQL Server, FreeTDS's ODBC
# driver for the server, the fonts the printed forms and screens are
# measured in, and the icon theme whose folders hold the program's icon (the
# windows show a generic one without it).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-odbc, tdsodbc, fonts-liberation, fonts-dejavu-core, hicolor-icon-theme")
# Opening files and mail drafts with the desktop's programs; Qt's own dialogs in Turkish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0)
set(CPACK_PACKAGE_DIRECTORY ${_kf_paket})
include(CPack)
