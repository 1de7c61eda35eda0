#pragma once
// A whole document screen made of the kit alone, on a table of its own kind
// (a debit note's header and its project codes): the screen as data, a save
// that runs its checks, the close question, a side-row list with its editor
// and a printout through the stored-document print frame. A new document
// screen starts from this shape; no invoice code is needed.
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DM1.h"
#include "core/sidetables/YanKaydiGir.h"
#include "core/sidetables/YanSatirListesi.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/FormBuilder.h"
#include "reports/document/BelgeCizimi.h"
#include "reports/document/BelgeDokumu.h"
#include "reports/engine/PreviewWindow.h"

namespace kf::test {

// ---- the printout: one design function in a one-row table ------------------------------
inline const BelgeKaynagi kOrnekBelgeKaynagi{"FTDEKONT", "FTDEKONTID", "AQOrnekDokum"};
class OrnekBelgeDokumu : public TasarliDokum<OrnekBelgeDokumu> {
public:
    OrnekBelgeDokumu(TDM1& dm, const Tanim& t, report::Form f) : TasarliDokum(dm, kOrnekBelgeKaynagi, t, f)
    {
        tasarla();
    }
};

inline void OrnekBelgeTasarimi(OrnekBelgeDokumu& d)
{
    BelgeCizimi c(d);
    c.baslik(0, 0, QStringLiteral("ÖRNEK BELGE"), report::arial(14));
    c.alan(QStringLiteral("FTDSIRANO"), 0, 10, 30, report::arial(10));
    c.musteri(40, 10, 100, 5, report::arial(10), QStringLiteral("FTD"), 20);
}

inline const DokumTanimi<OrnekBelgeDokumu> kOrnekBelgeDokumu{
    {0, "TOrnekOngoruntu", "TOrnekDokum", report::PaperSize::A5, 10, 10, 10, 10, 40, "Örnek", ""},
    OrnekBelgeTasarimi};

// ---- the save's rule: a plain function over the row -------------------------------------
inline std::vector<FailedCheck> OrnekBelgeKontrolleri(const RowReader& r)
{
    std::vector<FailedCheck> tutmayan;
    if (r.text("FTDADI").trimmed().isEmpty())
        tutmayan.push_back(
            {FailedCheck::Error, QStringLiteral("HATA: Firma adı boş olamaz!"), QStringLiteral("FTDADI")});
    if (r.integer("FTDSIRANO") <= 0)
        tutmayan.push_back({FailedCheck::Question, QStringLiteral("Sıra no girilmedi. Devam edilsin mi?"),
                            QStringLiteral("FTDSIRANO")});
    return tutmayan;
}

// ---- the screen as data -----------------------------------------------------------------
inline constexpr form::GridColumn kOrnekProjeSutunlari[] = {{"KODU", "Proje Kodu"}};

inline const form::Block kOrnekBlok{
    "PanelUst", "header",
    {{"GroupBelge", "Belge",
      {form::integer("FTDSIRANO", "Sıra No"), form::date("FTDTARIH", "Tarih", nullptr, nullptr, form::SameLine),
       form::text("FTDADI", "Firma", form::Wide)}},
     {"GroupProje", "Proje Kodları",
      {form::grid("AQOrnekProje", nullptr, "GridProje", kOrnekProjeSutunlari), form::button("BtnProjeEkle", "&Yeni"),
       form::button("BtnProjeSil", "&Sil", form::SameLine)}}}};

class OrnekBelgeEkrani : public DocumentScreen {
public:
    OrnekBelgeEkrani(TDM1& dm, qint64 id, QWidget* parent = nullptr)
        : DocumentScreen(parent), dm_(dm), belge_(dm.ADOConnection1), proje_(dm.ADOConnection1)
    {
        ac(belge_, "SELECT * FROM FTDEKONT WHERE FTDEKONTID = :ID", "FTDEKONT", "FTDEKONTID", id);
        ac(proje_, "SELECT * FROM FTDPROJEKODU WHERE FTDEKONTID = :ID", "FTDPROJEKODU", "PROJEKODUID", id);
        belge_.edit();
        auto* ana = new QVBoxLayout(this);
        ana->addWidget(form_.buildBlock(kOrnekBlok, this));
        auto* binder = new Binder(belge_, this);
        bindForm(*binder, form_, [this](const QString&) { return &proje_; });
        setForm(&form_, binder);

        YanSatirListesiBagla(this, {&proje_, findChild<QTableView*>(QStringLiteral("GridProje")),
                                    findChild<QAbstractButton*>(QStringLiteral("BtnProjeEkle")),
                                    findChild<QAbstractButton*>(QStringLiteral("BtnProjeSil")),
                                    QStringLiteral("Proje kodu silinecek mi?"), [this](bool yeni) {
                                        const YanKaydiGir::Tanim t{"Proje Kodu", "Proje Kodu", "KODU"};
                                        YanKaydiGir(proje_, belge_, "FTDEKONTID", yeni, t, this).exec();
                                    }});

        SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Apart, false);
        auto* ongoruntu = new QPushButton(QStringLiteral("Ön&görüntü"), this);
        ongoruntu->setObjectName(QStringLiteral("BtnOngoruntu"));
        dugmeler.addLeft(ongoruntu);
        connect(dugmeler.save, &QPushButton::clicked, this, command([this] { Kaydet(); }));
        connect(ongoruntu, &QPushButton::clicked, this, command([this] { Ongoruntu(); }));
        ana->addLayout(dugmeler.layout);
    }

    Dataset& document() override { return belge_; }

    // "Ka&ydet": false when a check stopped it (its field has the focus).
    bool Kaydet()
    {
        if (!passChecks(OrnekBelgeKontrolleri(RowReader(belge_))))
            return false;
        belge_.post();
        belge_.edit();
        return true;
    }

    // Saves first; the layout prints the document as stored.
    void Ongoruntu()
    {
        if (!Kaydet())
            return;
        OrnekBelgeDokumu d(dm_, kOrnekBelgeDokumu, report::Form::Full);
        d.BelgeAc(belge_.field(QStringLiteral("FTDEKONTID")).asInteger());
        report::previewModal(d, this, true);
    }

protected:
    bool saveOnClose() override
    {
        bool kaydedildi = false;
        return runCommand([&] { kaydedildi = Kaydet(); }) && kaydedildi;
    }

private:
    static void ac(Dataset& ds, const char* sql, const char* tablo, const char* anahtar, qint64 id)
    {
        ds.setSql(QString::fromLatin1(sql));
        ds.setUpdateTable(QString::fromLatin1(tablo), QString::fromLatin1(anahtar));
        ds.setParam(QStringLiteral("ID"), id);
        ds.open();
    }

    TDM1& dm_;
    Dataset belge_;
    Dataset proje_;
    form::Builder form_;
};

} // namespace kf::test
