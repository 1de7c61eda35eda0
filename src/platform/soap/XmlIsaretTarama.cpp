#include "platform/soap/XmlIsaretTarama.h"

#include <cstring>
#include <iterator>
#include <string_view>

namespace kf::soap {

namespace {

bool bosluk(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Where the next '<' stands from i, or n; a NUL before it (when looked for)
// is at *nul.
template <class Unit>
qint64 sonrakiEtiket(const Unit* d, qint64 n, qint64 i, bool nulAra, qint64* nul)
{
    qint64 j = n;
    if constexpr (sizeof(Unit) == 1) {
        const void* k = std::memchr(d + i, '<', size_t(n - i));
        j = k ? static_cast<const Unit*>(k) - d : n;
        if (nulAra)
            if (const void* z = std::memchr(d + i, 0, size_t(j - i)))
                *nul = static_cast<const Unit*>(z) - d;
    } else {
        for (j = i; j < n && d[j] != u'<'; ++j)
            if (nulAra && d[j] == 0 && *nul < 0)
                *nul = j;
    }
    return j;
}

} // namespace

bool XmlIsaretTarayici::isle(const char* veri, qint64 n)
{
    return tara(veri, n);
}

bool XmlIsaretTarayici::isle(const char16_t* veri, qint64 n)
{
    return tara(veri, n);
}

template <class Unit>
bool XmlIsaretTarayici::tara(const Unit* d, qint64 n)
{
    if (hata_)
        return false;
    const qint64 taban = yer_;
    for (qint64 i = 0; i < n; ++i) {
        if (durum_ == Durum::Metin) {
            // Text goes by at once, up to the next tag.
            qint64 nul = -1;
            const qint64 j = sonrakiEtiket(d, n, i, sinir_.nul, &nul);
            if (nul >= 0)
                return dur(XmlIsaretAsimi::Nul, taban + nul);
            parca_ += j - i;
            if (sinir_.parca && parca_ > sinir_.parca)
                return dur(XmlIsaretAsimi::Parca, yapiBasi_);
            i = j;
            if (i == n)
                break;
        }
        yer_ = taban + i;
        if (!birim(sizeof(Unit) == 1 ? char16_t(uchar(d[i])) : char16_t(d[i])))
            return false;
    }
    yer_ = taban + n;
    return true;
}

bool XmlIsaretTarayici::dur(XmlIsaretAsimi tur, qint64 yer)
{
    hata_ = XmlIsaretHatasi{tur, yer};
    return false;
}

// At the end of a tag or construct: text follows.
void XmlIsaretTarayici::yapiBitti()
{
    durum_ = Durum::Metin;
    parca_ = 0;
    yapiBasi_ = yer_ + 1;
}

// A quoted value begins: one more attribute, and a namespace declared when
// its name is "xmlns" or "xmlns:p". The attributes are bounded as they come
// (the tag may never end); the declarations, which are attributes too, when
// the tag ends, so that an element beyond both bounds is named by its
// attributes.
bool XmlIsaretTarayici::tirnakBasladi()
{
    if (++oznitelik_ > sinir_.oznitelik && sinir_.oznitelik)
        return dur(XmlIsaretAsimi::Oznitelik, yapiBasi_);
    if (adUzunlugu_ >= 5 && std::u16string_view(ad_, 5) == u"xmlns" && (adUzunlugu_ == 5 || ad_[5] == u':'))
        ++adAlani_;
    return true;
}

// At the ">" of a start tag: its declarations in scope, and one more element
// open with them unless the tag closes itself.
bool XmlIsaretTarayici::etiketBitti()
{
    const qint64 bas = yapiBasi_;
    const bool kendiKapanir = onceki_ == u'/';
    yapiBitti();
    if (sinir_.ogeAdAlani && adAlani_ > sinir_.ogeAdAlani)
        return dur(XmlIsaretAsimi::OgeAdAlani, bas);
    if (sinir_.kapsamAdAlani && kapsamdaki_ + adAlani_ > sinir_.kapsamAdAlani)
        return dur(XmlIsaretAsimi::KapsamAdAlani, bas);
    if (kendiKapanir)
        return true;
    if (sinir_.derinlik && derinlik_ >= sinir_.derinlik)
        return dur(XmlIsaretAsimi::Derinlik, bas);
    if (sinir_.kapsamAdAlani && adAlani_ > 0) {
        kapsam_.push_back({derinlik_, adAlani_});
        kapsamdaki_ += adAlani_;
    }
    ++derinlik_;
    return true;
}

bool XmlIsaretTarayici::birim(char16_t c)
{
    if (durum_ == Durum::Metin) { // c is '<'
        if (metinGorucu_ && yer_ > yapiBasi_)
            metinGorucu_(yapiBasi_, yer_ - yapiBasi_, derinlik_);
        durum_ = Durum::Ac;
        yapiBasi_ = yer_;
        parca_ = 1;
        return true;
    }
    if (c == 0 && sinir_.nul)
        return dur(XmlIsaretAsimi::Nul, yer_);
    if (sinir_.parca && ++parca_ > sinir_.parca)
        return dur(XmlIsaretAsimi::Parca, yapiBasi_);
    return yapiBirimi(c);
}

// A unit inside a tag or construct, by where it stands.
bool XmlIsaretTarayici::yapiBirimi(char16_t c)
{
    switch (durum_) {
    case Durum::Metin:
        break;
    case Durum::Ac:
        if (c == u'!') {
            durum_ = Durum::Unlem;
        } else if (c == u'?') {
            durum_ = Durum::Isleme;
            tekrar_ = 0;
        } else if (c == u'/') {
            durum_ = Durum::Bitis;
        } else {
            // The element's own name is the tag's first name.
            durum_ = Durum::Etiket;
            oznitelik_ = adAlani_ = 0;
            adBitti_ = true;
            onceki_ = 0;
            return yapiBirimi(c);
        }
        return true;
    case Durum::Unlem:
    case Durum::UnlemTire:
        if (c == u'-' && durum_ == Durum::Unlem) {
            durum_ = Durum::UnlemTire;
        } else if (c == u'-') {
            durum_ = Durum::Yorum;
            tekrar_ = 0;
        } else if (c == u'[' && durum_ == Durum::Unlem) {
            durum_ = Durum::CData;
            tekrar_ = 0;
        } else {
            // <!DOCTYPE …>, <!ENTITY …>
            if (sinir_.bildirim)
                return dur(XmlIsaretAsimi::Bildirim, yapiBasi_);
            durum_ = Durum::Bildirim;
            tirnak_ = 0;
            koseli_ = 0;
            return yapiBirimi(c);
        }
        return true;
    case Durum::Yorum:
    case Durum::CData:
    case Durum::Isleme: {
        const char16_t tekrarlanan = durum_ == Durum::Yorum ? u'-' : durum_ == Durum::CData ? u']' : u'?';
        if (c == u'>' && tekrar_ >= (durum_ == Durum::Isleme ? 1 : 2))
            yapiBitti();
        else
            tekrar_ = c == tekrarlanan ? tekrar_ + 1 : 0;
        return true;
    }
    case Durum::Bildirim:
        if (tirnak_) {
            if (c == tirnak_)
                tirnak_ = 0;
        } else if (c == u'"' || c == u'\'') {
            tirnak_ = c;
        } else if (c == u'[') {
            ++koseli_;
        } else if (c == u']') {
            --koseli_;
        } else if (c == u'>' && koseli_ <= 0) {
            yapiBitti();
        }
        return true;
    case Durum::Bitis:
        if (c == u'>') {
            if (derinlik_ > 0)
                --derinlik_;
            while (!kapsam_.empty() && kapsam_.back().derinlik >= derinlik_) {
                kapsamdaki_ -= kapsam_.back().sayi;
                kapsam_.pop_back();
            }
            yapiBitti();
        }
        return true;
    case Durum::Tirnak:
        if (c == tirnak_)
            durum_ = Durum::Etiket;
        onceki_ = c;
        return true;
    case Durum::Etiket:
        if (c == u'"' || c == u'\'') {
            tirnak_ = c;
            durum_ = Durum::Tirnak;
            if (!tirnakBasladi())
                return false;
            adBitti_ = true;
        } else if (c == u'>') {
            return etiketBitti();
        } else if (bosluk(c) || c == u'=') {
            adBitti_ = true;
        } else {
            if (adBitti_) {
                adUzunlugu_ = 0;
                adBitti_ = false;
            }
            if (adUzunlugu_ < int(std::size(ad_)))
                ad_[adUzunlugu_] = c;
            ++adUzunlugu_;
        }
        onceki_ = c;
        return true;
    }
    return true;
}

} // namespace kf::soap
