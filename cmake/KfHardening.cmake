# Debian's hardening flags for the Release build and the package made from it
# (the program parses integrator answers and spreadsheets from outside):
# _FORTIFY_SOURCE, the stack protector and immediate binding, as
# dpkg-buildflags gives them for this architecture. Only those: its
# optimisation and debug flags stay the build type's, and its file-prefix map
# would name this folder.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  find_program(KF_DPKG_BUILDFLAGS dpkg-buildflags)
  if(KF_DPKG_BUILDFLAGS)
    set(_kf_eski_secenekler "$ENV{DEB_BUILD_MAINT_OPTIONS}")
    set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
    foreach(_tur CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${KF_DPKG_BUILDFLAGS} --get ${_tur} OUTPUT_VARIABLE _kf_bayraklar
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      separate_arguments(_kf_bayraklar UNIX_COMMAND "${_kf_bayraklar}")
      list(FILTER _kf_bayraklar INCLUDE REGEX "^(-D_FORTIFY_SOURCE=|-fstack-|-fcf-protection|-Wl,-z,|-Wformat|-Werror=format)")
      set(KF_SERTLESTIRME_${_tur} ${_kf_bayraklar})
    endforeach()
    set(ENV{DEB_BUILD_MAINT_OPTIONS} "${_kf_eski_secenekler}")
    add_compile_options(${KF_SERTLESTIRME_CPPFLAGS} ${KF_SERTLESTIRME_CXXFLAGS})
    add_link_options(${KF_SERTLESTIRME_LDFLAGS})
  endif()
endif()
