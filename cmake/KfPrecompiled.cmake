# Precompiled headers: the Qt and standard headers that most files include,
# parsed once per group of targets that share compiler flags instead of once
# per file. Only headers from outside the program belong here, so that a
# change to the program's own headers never rebuilds them.
#
# kf_precompile(<target> <set>) gives <target> its own precompiled headers of
# the named set; kf_precompile_like(<target> <owner>) reuses <owner>'s (the
# flags and definitions of both must match, as they do for targets linking
# the same Qt modules).

set(KF_PCH_CORE
  <QString> <QStringList> <QByteArray> <QVariant> <QVariantMap> <QList> <QHash> <QMap> <QSet>
  <QDate> <QDateTime> <QRegularExpression> <QLocale> <QFile> <QDir> <QFileInfo>
  <algorithm> <functional> <memory> <optional> <stdexcept> <utility> <vector>)
set(KF_PCH_SQL ${KF_PCH_CORE} <QSqlDatabase> <QSqlQuery> <QSqlRecord> <QSqlError>)
set(KF_PCH_INTEGRATOR ${KF_PCH_SQL} <QXmlStreamReader> <QXmlStreamWriter> <QDomDocument> <QDomElement>)
set(KF_PCH_WIDGETS ${KF_PCH_SQL}
  <QWidget> <QDialog> <QAbstractButton> <QPushButton> <QToolButton> <QCheckBox> <QRadioButton>
  <QLineEdit> <QPlainTextEdit> <QComboBox> <QLabel> <QBoxLayout> <QGridLayout> <QFormLayout>
  <QGroupBox> <QTableView> <QHeaderView> <QAction>)
set(KF_PCH_PROGRAM ${KF_PCH_WIDGETS} <QXmlStreamReader> <QXmlStreamWriter>)
# The test programs' files get a small set. Every file that uses precompiled
# headers pays, at its end, for the templates that all of them use, whether
# the file needs them or not; with the program's widget, SQL and XML headers
# and gmock in the set a test file compiled in twice the time it takes with
# this one (a test that needs widgets includes them itself).
set(KF_PCH_TESTS <QString> <QStringList> <QByteArray> <QVariant> <QList> <QDate> <QDateTime>
  <QDir> <QFile> <functional> <memory> <vector> <gtest/gtest.h>)

function(kf_precompile target set)
  if(KF_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${KF_PCH_${set}})
  endif()
endfunction()

function(kf_precompile_like target owner)
  if(KF_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()
