/*
 * Writes a byte array to a file and reads it back. A write replaces the file rather than appending
 * to it, and binary data with zero bytes comes back unchanged. A missing file or folder raises
 * DosyaHatasi, whose message names the file, and the read buffer is left as it was.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/helpers/ByteDosya.h"

namespace test_byte_dosya {
using namespace kf;

TEST(ByteDosya, YazOkuVeHatalar)
{
    QTemporaryDir dir;
    const QString ad = dir.filePath(u"belge.pdf"_qs);
    QByteArray veri;
    for (int i = 0; i < 2500; ++i) // more than two read blocks, with zero bytes inside
        veri.append(char(i % 256));
    ByteDizisiDosyayaYaz(veri, ad);
    ByteDizisiDosyayaYaz(veri.left(10), ad); // replaces, does not append
    // Seeded with other bytes, so a passing check shows the read replaces the buffer instead of
    // appending to it.
    QByteArray okunan = "eski";
    DosyadanByteDizisiOku(ad, okunan);
    EXPECT_EQ(okunan, veri.left(10));
    ByteDizisiDosyayaYaz(veri, ad);
    DosyadanByteDizisiOku(ad, okunan);
    EXPECT_EQ(okunan, veri);

    try {
        DosyadanByteDizisiOku(dir.filePath(u"yok.pdf"_qs), okunan);
        FAIL() << "no error for a missing file";
    } catch (const DosyaHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains(u"yok.pdf"_qs));
    }
    EXPECT_EQ(okunan, veri); // untouched on failure
    EXPECT_THROW(ByteDizisiDosyayaYaz(veri, dir.filePath(u"klasor/yok/belge.pdf"_qs)), DosyaHatasi);
}

} // namespace test_byte_dosya
