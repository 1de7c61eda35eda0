// Every input a fuzz target ever failed on (fuzz/regressions/<name>/) and
// every seed of its corpus (fuzz/corpus/<name>/) read again by the same
// reader, in the ordinary build: a reader that crashes or hangs on one of
// them fails here too, without the fuzz build.
#include "../../fuzz/FuzzOkuyuculari.h"
// The readers' calls themselves, which the ordinary build has in no library.
#include "../../fuzz/FuzzOkuyuculari.cpp"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace test_fuzz_regresyonlari {

TEST(FuzzRegresyonlari, HerOkuyucuKaydedilenGirdileriOkur)
{
    int okunan = 0;
    for (const kf::fuzz::Okuyucu& o : kf::fuzz::kOkuyucular) {
        for (const char* klasor : {"corpus", "regressions"}) {
            const QDir d(QStringLiteral(KF_SOURCE_DIR "/fuzz/%1/%2").arg(QLatin1String(klasor), QLatin1String(o.ad)));
            for (const QString& ad : d.entryList(QDir::Files)) {
                SCOPED_TRACE(d.filePath(ad).toStdString());
                QFile f(d.filePath(ad));
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                const QByteArray girdi = f.readAll();
                o.oku(reinterpret_cast<const uint8_t*>(girdi.constData()), size_t(girdi.size()));
                ++okunan;
            }
        }
    }
    // The seeds at least: a corpus folder that went missing would test nothing.
    EXPECT_GE(okunan, 20);
}

} // namespace test_fuzz_regresyonlari
