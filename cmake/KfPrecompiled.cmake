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
set(KF_PCH_TESTS ${KF_PCH_PROGRAM} <gtest/gtest.h> <gmock/gmock.h> <QTest> <QSignalSpy> <QTemporaryDir>
  <QApplication> <QTimer> <QProcess> <QElapsedTimer> <QSettings>)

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
