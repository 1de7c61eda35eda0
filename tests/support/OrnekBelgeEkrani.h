#pragma once
// A whole document screen of the kit alone (a debit note's header, lines, project codes): the
// screen as data, checks, a numbered save, the close question, a line and side rows, each action
// one transaction (DocumentWrite), its printout (OrnekBelgeDokumu.h). A new document screen
// starts from this shape; no invoice code is needed.
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/DM1.h"
#include "core/dm/SatirAtamalari.h"
#include "core/sidetables/YanKaydiGir.h"
#include "core/sidetables/YanSatirListesi.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "platform/Dataset.h"
#include "platform/DocumentWrite.h"
#include "platform/RowReader.h"
#include "platform/ui/Binder.h"
#include "platform/ui/Command.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/FormBinding.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/SaveCloseRow.h"
#include "reports/engine/PreviewWindow.h"

#include "OrnekBelgeDokumu.h"

namespace kf::test {

// ---- the save's rule: a plain function over the row -------------------------------------
inline std::vector<FailedCheck> OrnekBelgeKontrolleri(const RowReader& r)
{
    std::vector<FailedCheck> tutmayan;
    if (r.text("FTDADI").trimmed().isEmpty())
        tutmayan.push_back({FailedCheck::Error, QStringLiteral("HATA: Firma adı boş olamaz!"), QStringLiteral("FTDADI")});
    if (r.integer("FTDSIRANO") <= 0 && !r.isNull("FTDEKONTID")) // a new document is numbered as it is stored
        tutmayan.push_back({FailedCheck::Question, QStringLiteral("Sıra no girilmedi. Devam edilsin mi?"),
                            QStringLiteral("FTDSIRANO")});
    return tutmayan;
}

// ---- the screen as data, and how the document keeps its rows --------------------------------
inline constexpr form::GridColumn kOrnekProjeSutunlari[] = {{"KODU", "Proje Kodu"}};
inline const DocumentKind kOrnekBelge{.key = "FTDEKONTID", .total = "FTDTOPLAMTUTAR", .lineTable = "FTDEKONTDETAIL",
                                      .lineAmount = "FTTUTAR", .updater = "FTDGUNCELLEYEN", .updatedAt = "FTDGUNCELLEMEZAMANI"};

inline const form::Block kOrnekBlok{
    "PanelUst", "header",
    {{"GroupBelge", "Belge",
      {form::integer("FTDSIRANO", "Sıra No"), form::date("FTDTARIH", "Tarih", nullptr, nullptr, form::SameLine),
       form::text("FTDADI", "Firma", form::Wide), form::amount("FTDTOPLAMTUTAR", "Toplam", form::ReadOnly)}},
     {"GroupProje", "Proje Kodları",
      {form::grid("AQOrnekProje", nullptr, "GridProje", kOrnekProjeSutunlari), form::button("BtnProjeEkle", "&Yeni"),
       form::button("BtnProjeSil", "&Sil", form::SameLine)}}}};

class OrnekBelgeEkrani : public DocumentScreen {
public:
    OrnekBelgeEkrani(TDM1& dm, qint64 id, QWidget* parent = nullptr)
        : DocumentScreen(parent), dm_(dm), belge_(dm.ADOConnection1), satir_(dm.ADOConnection1),
          proje_(dm.ADOConnection1), yeni_(id == 0)
    {
        ac(belge_, "SELECT * FROM FTDEKONT WHERE FTDEKONTID = :ID", "FTDEKONT", "FTDEKONTID", id);
        ac(satir_, "SELECT * FROM FTDEKONTDETAIL WHERE FTDEKONTID = :ID", "FTDEKONTDETAIL", "FTDEKONTDETAILID", id);
        ac(proje_, "SELECT * FROM FTDPROJEKODU WHERE FTDEKONTID = :ID", "FTDPROJEKODU", "PROJEKODUID", id);
        belge_.edit(); // `id` 0: an empty set, the new document appended
        auto* ana = new QVBoxLayout(this);
        ana->addWidget(form_.buildBlock(kOrnekBlok, this));
        auto* binder = new Binder(belge_, this);
        bindForm(*binder, form_, [this](const QString&) { return &proje_; });
        setForm(&form_, binder);
        YanSatirListesiBagla(this, {&proje_, findChild<QTableView*>(QStringLiteral("GridProje")),
                                    findChild<QAbstractButton*>(QStringLiteral("BtnProjeEkle")),
                                    findChild<QAbstractButton*>(QStringLiteral("BtnProjeSil")),
                                    QStringLiteral("Proje kodu silinecek mi?"), [this](bool yeni) {
                                        YanKaydiGir(proje_, belge_, "FTDEKONTID", yeni, {"Proje Kodu", "Proje Kodu", "KODU"}, this).exec();
                                    }});
        SaveCloseRow dugmeler = saveCloseRow(this, ButtonPlacement::Apart, false);
        QPushButton* ongoruntu = commandButton(QStringLiteral("Ön&görüntü"), "BtnOngoruntu", this);
        dugmeler.addLeft(ongoruntu);
        connect(dugmeler.save, &QPushButton::clicked, this, [this] { Kaydet(); });
        connect(ongoruntu, &QPushButton::clicked, this, command([this] { Ongoruntu(); }));
        ana->addLayout(dugmeler.layout);
    }

    Dataset& document() override { return belge_; }

    // "Ka&ydet": false when a check stopped it (its field has the focus) or the database
    // refused it (nothing stored). A new document's number, row and pool go together.
    bool Kaydet()
    {
        if (!passChecks(OrnekBelgeKontrolleri(RowReader(belge_))))
            return false;
        DocumentWrite w = yazim();
        const bool kaydedildi = runCommand([&] { w.run([&] {
            if (yeni_)
                kDekontHavuzu.takeAndSave(*dm_.ADOConnection1, QDate::currentDate().year(), [&](const QString&, int no) {
                    belge_.field(QStringLiteral("FTDSIRANO")).setInteger(no);
                    w.postHeader();
                });
        }); });
        yeni_ = yeni_ && !kaydedildi;
        return kaydedildi;
    }

    // The line window's save on a stored document: the line and its total together.
    bool SatirKaydet(const QString& ad, Money tutar)
    {
        return runCommand([&] { yazim().run([&] {
            satir_.append();
            AtamalariUygula(satir_, {{"FTDEKONTID", belge_.field(QStringLiteral("FTDEKONTID")).value()},
                                     {"FTBELGEADI", ad}, {"FTTUTAR", QVariant::fromValue(tutar)}});
            satir_.post();
        }); });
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
    bool saveOnClose() override { return Kaydet(); }

private:
    DocumentWrite yazim()
    {
        return {*dm_.ADOConnection1, kOrnekBelge, belge_, {LastUpdate::Always, dm_.Kullanici.KullaniciLOGON, QDateTime::currentDateTime()}};
    }
    static void ac(Dataset& ds, const char* sql, const char* tablo, const char* anahtar, qint64 id)
    {
        ds.setSql(QString::fromLatin1(sql));
        ds.setUpdateTable(QString::fromLatin1(tablo), QString::fromLatin1(anahtar));
        ds.setParam(QStringLiteral("ID"), id);
        ds.open();
    }
    TDM1& dm_;
    Dataset belge_, satir_, proje_;
    bool yeni_;
    form::Builder form_;
};

} // namespace kf::test
