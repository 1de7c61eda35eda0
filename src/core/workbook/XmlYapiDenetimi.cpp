#include "core/workbook/XmlYapiDenetimi.h"

#include <cstring>

namespace kf {

bool XmlYapiDenetimi::dur(XmlYapiHatasi h)
{
    hata_ = h;
    return false;
}

// At the ">" of a start tag: one more element in scope, with its namespaces,
// unless the tag closes itself.
bool XmlYapiDenetimi::etiketBitti()
{
    durum_ = Durum::Metin;
    parca_ = 0;
    if (onceki_[1] == '/')
        return true;
    if (int(acik_.size()) >= kEnFazlaDerinlik)
        return dur(XmlYapiHatasi::DerinIcIce);
    acik_.push_back(adAlani_);
    adAlaniKapsamda_ += adAlani_;
    return true;
}

bool XmlYapiDenetimi::isle(const char* veri, qint64 n)
{
    if (hata_)
        return false;
    for (qint64 i = 0; i < n; ++i) {
        const char c = veri[i];
        if (c == '\0')
            return dur(XmlYapiHatasi::Bozuk);
        if (++parca_ > kEnBuyukParca)
            return dur(XmlYapiHatasi::BuyukIsaret);
        bool ilkKarakter = false;
        switch (durum_) {
        case Durum::Metin:
            if (c == '<') {
                durum_ = Durum::Ac;
                parca_ = 1;
            }
            break;
        case Durum::Ac:
            if (c == '!') {
                durum_ = Durum::Unlem;
            } else if (c == '?') {
                durum_ = Durum::Isleme;
                onceki_[1] = 0;
            } else if (c == '/') {
                durum_ = Durum::Bitis;
            } else {
                // The element's own name is the tag's first name.
                durum_ = Durum::Etiket;
                oznitelik_ = adAlani_ = 0;
                adBitti_ = true;
                ilkKarakter = true;
            }
            break;
        case Durum::Unlem:
            if (c == '-') {
                durum_ = Durum::UnlemTire;
            } else if (c == '[') {
                durum_ = Durum::CData;
                onceki_[1] = 0;
            } else {
                return dur(XmlYapiHatasi::Bozuk); // <!DOCTYPE …>
            }
            break;
        case Durum::UnlemTire:
            if (c != '-')
                return dur(XmlYapiHatasi::Bozuk);
            durum_ = Durum::Yorum;
            onceki_[1] = 0;
            break;
        case Durum::Yorum:
            if (c == '>' && onceki_[0] == '-' && onceki_[1] == '-') {
                durum_ = Durum::Metin;
                parca_ = 0;
            }
            break;
        case Durum::CData:
            if (c == '>' && onceki_[0] == ']' && onceki_[1] == ']') {
                durum_ = Durum::Metin;
                parca_ = 0;
            }
            break;
        case Durum::Isleme:
            if (c == '>' && onceki_[1] == '?') {
                durum_ = Durum::Metin;
                parca_ = 0;
            }
            break;
        case Durum::Bitis:
            if (c == '>') {
                if (!acik_.empty()) {
                    adAlaniKapsamda_ -= acik_.back();
                    acik_.pop_back();
                }
                durum_ = Durum::Metin;
                parca_ = 0;
            }
            break;
        case Durum::Tirnak:
            if (c == tirnak_)
                durum_ = Durum::Etiket;
            break;
        case Durum::Etiket:
            ilkKarakter = true;
            break;
        }
        if (ilkKarakter) {
            if (c == '"' || c == '\'') {
                tirnak_ = c;
                durum_ = Durum::Tirnak;
                if (++oznitelik_ > kEnFazlaOznitelik)
                    return dur(XmlYapiHatasi::BuyukIsaret);
                // The value of "xmlns" or "xmlns:p" declares a namespace.
                if (adUzunlugu_ >= 5 && std::memcmp(ad_, "xmlns", 5) == 0 && (adUzunlugu_ == 5 || ad_[5] == ':')
                    && adAlaniKapsamda_ + ++adAlani_ > kEnFazlaAdAlani)
                    return dur(XmlYapiHatasi::BuyukIsaret);
                adBitti_ = true;
            } else if (c == '>') {
                if (!etiketBitti())
                    return false;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '=') {
                adBitti_ = true;
            } else {
                if (adBitti_) {
                    adUzunlugu_ = 0;
                    adBitti_ = false;
                }
                if (adUzunlugu_ < int(sizeof(ad_)))
                    ad_[adUzunlugu_] = c;
                ++adUzunlugu_;
            }
        }
        onceki_[0] = onceki_[1];
        onceki_[1] = c;
    }
    return true;
}

} // namespace kf
