# System authentication for the login's domain-user check.
pkg_check_modules(KF_PAM REQUIRED IMPORTED_TARGET pam)
target_link_libraries(kf_platform_data PUBLIC PkgConfig::KF_PAM)

# The SQLite connection registers SQL functions on the driver's own handle.
pkg_check_modules(KF_SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
target_link_libraries(kf_platform_data PUBLIC PkgConfig::KF_SQLITE3)

# A dataset's command time-out reaches an ODBC statement as its query time-out.
pkg_check_modules(KF_ODBC REQUIRED IMPORTED_TARGET odbc)
target_link_libraries(kf_platform_data PUBLIC PkgConfig::KF_ODBC)
