# Spreadsheet workbooks (.xlsx): written with libxlsxwriter, read back with
# minizip (the two share no zip symbols, unlike QuaZip).
pkg_check_modules(KF_XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(KF_MINIZIP REQUIRED IMPORTED_TARGET minizip)
target_link_libraries(kf_core PUBLIC PkgConfig::KF_XLSXWRITER PkgConfig::KF_MINIZIP)
# Old-format .xls workbooks are read by the program itself (core/workbook/XlsOkuyucu).
# Builds stored in the database run only with a valid Ed25519 signature (OpenSSL's libcrypto).
pkg_check_modules(KF_LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)
target_link_libraries(kf_core PUBLIC PkgConfig::KF_LIBCRYPTO)
