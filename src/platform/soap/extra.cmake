# The HTTP exchange of SOAP calls: libcurl, which never repeats a request on
# its own (Qt's HTTP stack re-sends a POST whose connection dropped).
pkg_check_modules(KF_SOAP_CURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(kf_platform_soap PUBLIC PkgConfig::KF_SOAP_CURL)
