#pragma once
// The login screen: checks a user of KULLANICI by the stored password or by
// a domain logon and writes the user and his rights into DM1.
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kf {

class Dataset;

// Where the screen gets the system's user name and the domain check; tests
// replace them.
struct LogonOrtami {
    std::function<QString()> windowsKullaniciAdi;
    std::function<bool(const QString& domain, const QString& kullanici, const QString& sifre, QString& hata)>
        domainLogon;
    static LogonOrtami sistem();
};

class TfrmLogon : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogon(QWidget* parent = nullptr, LogonOrtami ortam = LogonOrtami::sistem());
    ~TfrmLogon() override;

    QLineEdit* kullaniciEdit() const { return kullanici_; }
    QLineEdit* sifreEdit() const { return sifre_; }
    QPushButton* tamamDugmesi() const { return tamam_; }
    QPushButton* vazgecDugmesi() const { return vazgec_; }
    QLabel* lokasyonEtiketi() const { return lokasyon_; }
    bool kullaniciKilitli() const { return kilitli_; }

private:
    void tamamTikla();
    void kullaniciKilitle();
    void kullaniciKilidiAc();
    bool kullaniciBul(const QString& logonAdi);
    void durBirak(QWidget* odak);

    LogonOrtami ortam_;
    Dataset* DsKullanici = nullptr;
    quint8 denemeSayisi_ = 0;
    bool kilitli_ = false;
    QLineEdit* kullanici_ = nullptr;
    QLineEdit* sifre_ = nullptr;
    QPushButton* tamam_ = nullptr;
    QPushButton* vazgec_ = nullptr;
    QLabel* lokasyon_ = nullptr;
};

} // namespace kf
