#pragma once
// A document that makes an XML reader look every prefixed name up among tens
// of thousands of namespace declarations: `icIce` nested elements, each
// declaring `herOgede` prefixes of its own, and inside the innermost, names
// with the outermost prefixes up to about `dolgu` bytes. With 100 on each of
// 240 the reader searched 24 000 declarations for every name: seconds per
// megabyte.
//
//     const AdAlaniYigini y(100, 240, 3 << 20, kMaxNamespaceDeclarations, kMaxNamespacesInScope);
//     const QByteArray belge = "<a>" + y.govde + "</a>";
//     … the reader must stop at column belge.indexOf(y.ilkFazla) + 1
#include <QByteArray>

namespace kf::test {

struct AdAlaniYigini {
    QByteArray govde;
    // The start of the first element past the limits ("<p3_0:e"): the first
    // one with more than `herOgedeSinir`, or the one that brings the
    // declarations in scope past `kapsamSinir`; empty when none is.
    QByteArray ilkFazla;

    AdAlaniYigini(int herOgede, int icIce, qsizetype dolgu, int herOgedeSinir, int kapsamSinir)
    {
        govde.reserve(dolgu + qsizetype(icIce) * herOgede * 24 + 4096);
        int kapsam = 0;
        for (int d = 0; d < icIce; ++d) {
            kapsam += herOgede;
            if (ilkFazla.isEmpty() && (herOgede > herOgedeSinir || kapsam > kapsamSinir))
                ilkFazla = "<" + onek(d, 0) + ":e";
            govde += "<" + onek(d, 0) + ":e";
            for (int k = 0; k < herOgede; ++k)
                govde += " xmlns:" + onek(d, k) + "=\"urn:kf:" + QByteArray::number(d) + ":" + QByteArray::number(k) + "\"";
            govde += ">";
        }
        const QByteArray ad = onek(0, herOgede - 1) + ":x";
        const QByteArray oznitelik = onek(0, 0) + ":a";
        while (govde.size() < dolgu)
            govde += "<" + ad + " " + oznitelik + "=\"1\">t</" + ad + ">";
        for (int d = icIce - 1; d >= 0; --d)
            govde += "</" + onek(d, 0) + ":e>";
    }

private:
    static QByteArray onek(int duzey, int k) { return "p" + QByteArray::number(duzey) + "_" + QByteArray::number(k); }
};

} // namespace kf::test
