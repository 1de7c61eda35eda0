#pragma once
// A throw-away Ed25519 key pair for the tests of signed builds: the tests
// sign with the private half and hand the program the public half's file.
#include <QByteArray>
#include <QString>

namespace kf::test {

struct ImzaAnahtari {
    QByteArray ozel;  // private key, PEM
    QByteArray acik;  // public key, PEM

    static ImzaAnahtari uret();
    // Writes the public half where the program reads its key.
    bool acigiYaz(const QString& dosya) const;
};

} // namespace kf::test
