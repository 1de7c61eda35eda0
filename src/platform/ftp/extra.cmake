# Qt 6 has no FTP: uploads and connection tests go through libcurl.
pkg_check_modules(KF_FTP_CURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(kf_platform_ftp PUBLIC PkgConfig::KF_FTP_CURL)
