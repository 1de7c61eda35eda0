#pragma once
// What both cover-letter screens do the same way with the debit note's one
// letter row (AQUstYazi): opening it (a new unsaved row when there is none),
// "Ka&ydet", "Üst Yazı Sil", the preview and the print of the format's
// layout under its margin set, the margin editor, and closing, which drops
// what was not saved without asking. A format writes its blocks and its
// layout; the base builds the toolbar and the button row around them.
#include <QDate>
#include <memory>

#include "platform/Money.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/FormBuilder.h"
#include "reports/engine/PreviewWindow.h"

class QAction;
class QPushButton;
class QToolBar;
class QVBoxLayout;

namespace kf {
class BelgeDokumu;
class TDM1;

class UstYaziEkrani : public DocumentScreen {
    Q_OBJECT
public:
    ~UstYaziEkrani() override;

    Dataset& document() override;

    // Opens the debit note's letter and shows it (the fields are built and
    // bound the first time, on the open row); a debit note not stored yet
    // has no letter (UserError, nothing opened).
    void Ac(qint64 dekontId, Money dekontToplami, QDate bugun);
    bool YeniUstYazi() const { return yeni_; }

    // "Ka&ydet": posts the row and goes on editing it.
    void Kaydet();
    // "Üst Yazı Sil": a stored letter only, after the question; closes the screen.
    void Sil();
    // "Üst Yazı Ön&görüntü" / "Ü&st Yazı Yaz": store the row, then preview or print.
    void Ongoruntu();
    void Yaz();
    // "&Marjin Ayar": the format's margin set.
    void MarjinAyar();

    const form::Builder& Form() const { return form_; }
    QWidget* Alan(const QString& sutunVeyaAd) const { return fieldWidget(sutunVeyaAd); }

    QToolBar* ToolBar1 = nullptr;
    QAction* ActionOngoruntu = nullptr;
    QAction* ActionYaz = nullptr;
    QAction* ActionMarjin = nullptr;
    QPushButton* BitBtnKaydet = nullptr;
    QPushButton* BitBtnKapat = nullptr;
    QPushButton* BitBtnSil = nullptr;

protected:
    UstYaziEkrani(TDM1& dm, int marjinNo, report::OpeningZoom zoom, QWidget* parent);

    // The format's fields, built between the toolbar and the buttons; "Üst
    // Yazı Sil" is the block button "BitBtnSil".
    virtual const form::Block& Blok() const = 0;
    // After the fields were built and bound (format 2 ties its events).
    virtual void Kuruldu() {}
    // The format's layout, not yet opened.
    virtual std::unique_ptr<BelgeDokumu> DokumYap() = 0;
    // After the letter opened (format 2 fills what it derives).
    virtual void Acildi() {}
    void closeDocument() override;

    TDM1& dm_;
    form::Builder form_;
    QVBoxLayout* govde_ = nullptr;

private:
    void Kur();
    template <class Is>
    void Dokumle(Is is);

    const int marjinNo_;
    const report::OpeningZoom zoom_;
    bool yeni_ = false;
};

extern const char* const kUstYaziYazSorusu;

} // namespace kf
