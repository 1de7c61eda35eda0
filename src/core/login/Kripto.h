#pragma once
// Reversible text cipher under which the customs application stores user
// passwords in KULLANICI.SIFRE.
#include <QString>
#include <QtGlobal>

namespace kf {

// Starting values of the cipher's state word and step counter. They must be the
// values the customs application used when it stored the passwords, so they
// come from the configuration (see LoginAyarlari); these are the defaults.
struct KriptoBaslangic {
    quint32 durum = 0x4B454C56u;
    quint32 sayac = 0;
};

// The core transform; applying it twice with the same key gives the text back.
// Characters outside 32..126 pass through unchanged and do not advance the state.
QString MetinDonustur(const QString& metin, const QString& anahtar, KriptoBaslangic baslangic = {});

// Nine decimal digits: a random number 0..999999998, right-padded with "0".
QString RastgeleOnEk();

// sifrele = true: enciphers with a random nine-character prefix, so the same
// text enciphers differently each time. false: deciphers; anything of nine
// characters or fewer deciphers to an empty text.
QString MetinSifrele(const QString& metin, const QString& anahtar, bool sifrele,
                     KriptoBaslangic baslangic = {});

} // namespace kf
