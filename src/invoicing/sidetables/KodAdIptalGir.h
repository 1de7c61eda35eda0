#pragma once
// The editors of one code of the office's lists: a code, a name and the
// check box "İptal" (withdrawn). New rows start not withdrawn. "Ka&ydet"
// posts and closes; a code that is empty or already used is refused by the
// database (the code is the key) and the editor stays open with its message.
// "&Kapat" and closing discard what was not saved.
//
//     DM1->YeniKomisyonTipi = true;
//     TfrmKomisyonTipiGir g(*DM1, parent);
//     g.exec();
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kf {
class Dataset;
class TDM1;

class KodAdIptalGir : public QDialog {
    Q_OBJECT
public:
    QLineEdit* EditKodu = nullptr;
    QLineEdit* EditAdi = nullptr;
    QCheckBox* CheckBoxIptal = nullptr;
    QPushButton* BitBtnKaydet = nullptr; // "Ka&ydet"
    QPushButton* BitBtnKapat = nullptr;  // "&Kapat"

    // "Ka&ydet": false when the database refused the row (its message was shown).
    bool Kaydet();

protected:
    struct Etiketler {
        QString baslik, kodu, adi;
        bool buyukHarf = false; // typing in Turkish capitals
    };
    KodAdIptalGir(Dataset& ds, bool yeni, const Etiketler& etiketler, QWidget* parent);
    void done(int r) override;

private:
    Dataset& ds_;
};

// "Komisyon Tipi Giriş & Güncelleme" on AQKomisyonTipi; YeniKomisyonTipi of
// the data module says new or current.
class TfrmKomisyonTipiGir : public KodAdIptalGir {
    Q_OBJECT
public:
    explicit TfrmKomisyonTipiGir(TDM1& dm, QWidget* parent = nullptr);
};

// "KDV İstisnaları Giriş & Güncelleme" on AQKDVIstisna.
class TfrmKDVIstisnaGir : public KodAdIptalGir {
    Q_OBJECT
public:
    TfrmKDVIstisnaGir(TDM1& dm, bool YeniKayit, QWidget* parent = nullptr);
};

} // namespace kf
