#pragma once
// The one-row rules of an item: per truck ("Kamyon Başı Ücret Formül") and
// per declaration item ("TCGB Kalem Ücret Formülü"). Both edit the first
// rule row of the current item, appending one when it has none.
#include <QDialog>
#include <QString>
#include <span>

class QLineEdit;
class QPushButton;

namespace kf {
class Binder;
class Dataset;

struct KuralAlani {
    const char* sutun;
    const char* etiket;
};

class TfrmFKKuralSatiri : public QDialog {
    Q_OBJECT
public:
    ~TfrmFKKuralSatiri() override;
    void KaydetClick();
    QLineEdit* Alan(const QString& sutun) const;
    QPushButton* BtnKaydet = nullptr;
    QPushButton* BtnKapat = nullptr;

protected:
    TfrmFKKuralSatiri(Dataset* ds, const QString& baslik, std::span<const KuralAlani> alanlar, QWidget* parent);
    void done(int r) override;

private:
    void kapat();
    Dataset* ds_;
    Binder* binder_;
};

class TfrmFKFormulKSayi : public TfrmFKKuralSatiri {
    Q_OBJECT
public:
    explicit TfrmFKFormulKSayi(QWidget* parent = nullptr);
};

class TfrmFKBeyannameKalem : public TfrmFKKuralSatiri {
    Q_OBJECT
public:
    explicit TfrmFKBeyannameKalem(QWidget* parent = nullptr);
};

} // namespace kf
