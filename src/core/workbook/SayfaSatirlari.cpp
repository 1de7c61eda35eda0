#include "core/workbook/SayfaSatirlari.h"

namespace kf {

int sutunNumarasi(QStringView ad, qsizetype* son)
{
    int s = 0;
    qsizetype i = 0;
    for (; i < ad.size() && ad[i] >= u'A' && ad[i] <= u'Z'; ++i) {
        s = s * 26 + (ad[i].unicode() - 'A' + 1);
        if (s > kEnFazlaSutun)
            return -1;
    }
    if (son)
        *son = i;
    return s;
}

bool SatirKurucu::reddet(SayfaOkumaHatasi neden)
{
    if (!hata_)
        hata_ = neden;
    return false;
}

bool SatirKurucu::hucre(int satir, int sutun, const QString& metin, bool sayi, bool kalin)
{
    if (durdu())
        return false;
    if (satir < 1 || satir > kEnFazlaSatir || sutun < 1 || sutun > kEnFazlaSutun)
        return reddet(SayfaOkumaHatasi::Okunamadi);
    if (satir != satir_.no) {
        if (satir_.no > 0 && !satirBitti())
            return false;
        if (satir <= sonSatir_)
            return reddet(SayfaOkumaHatasi::Okunamadi);
        satir_.no = satir;
    }
    if (metin.isEmpty() || sutun > sutunSiniri_)
        return true;
    karakter_ += metin.size();
    if (karakter_ > kEnUzunSatir)
        return reddet(SayfaOkumaHatasi::AsiriIcerik);
    if (satir_.hucreler.size() < sutun)
        satir_.hucreler.resize(sutun);
    satir_.hucreler[sutun - 1] = metin;
    if (sayi)
        satir_.sayiSutunlari << sutun;
    if (kalin)
        satir_.kalinSutunlari << sutun;
    return true;
}

bool SatirKurucu::satirBitti()
{
    if (durdu())
        return false;
    if (satir_.no == 0)
        return true;
    sonSatir_ = satir_.no;
    Alim alim = Alim::Devam;
    if (!satir_.hucreler.isEmpty())
        alim = alici_.satir(satir_);
    satir_.no = 0;
    satir_.hucreler.clear();
    satir_.sayiSutunlari.clear();
    satir_.kalinSutunlari.clear();
    karakter_ = 0;
    if (alim == Alim::Yeter) {
        yeter_ = true;
        return false;
    }
    return alim == Alim::Devam || reddet(SayfaOkumaHatasi::AsiriIcerik);
}

} // namespace kf
