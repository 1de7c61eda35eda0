# System authentication for the login's domain-user check.
pkg_check_modules(KF_PAM REQUIRED IMPORTED_TARGET pam)
target_link_libraries(kf_platform PUBLIC PkgConfig::KF_PAM)
