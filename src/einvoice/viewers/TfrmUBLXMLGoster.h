#pragma once
// The XML viewer of the invoice screen, for the UBL text of an e-invoice
// (mode 0, with "Mail Gönder" and the format command) and for the copy of the
// invoice object as it was sent (mode 1). It shows the file it is given,
// read-only; "Fatura XML K&aydet" saves the row's stored bytes, not the text
// on screen.

#include <QDialog>

#include "einvoice/documents/EBelgeOrtami.h"

class QPushButton;
class QStatusBar;

namespace kf {
class Dataset;
}

namespace kf::einvoice {

class XmlGorunumu;

class TfrmUBLXMLGoster : public QDialog {
    Q_OBJECT
public:
    // The invoice row is the screen's (AQFatura); the viewer only reads it.
    TfrmUBLXMLGoster(QWidget* sahip, Dataset& fatura, EBelgeOrtami ortam);

    QString DosyaYolu;      // the file shown, set by the caller
    quint8 XML_or_UBL = 0;  // 0: the UBL text, 1: the copy as sent

    QPushButton* AdvGlowButton1 = nullptr; // "Mail Gönder"
    QPushButton* AdvGlowButton2 = nullptr; // "Fatura XML K&aydet"
    QPushButton* AdvGlowButton3 = nullptr; // "Fatura Format Kaydet (xslt)", hidden
    XmlGorunumu* WebBrowser1 = nullptr;    // the text view where the design had its browser
    QPushButton* BitBtn1 = nullptr;        // "&Kapat"
    QStatusBar* StatusBar1 = nullptr;

    void FormShow();
    void AdvGlowButton1Click();
    void AdvGlowButton2Click();
    void AdvGlowButton3Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Dataset& fatura_;
    EBelgeOrtami ortam_;
};

} // namespace kf::einvoice
