#pragma once
#include <QColor>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QToolButton;
class QVBoxLayout;

namespace kf {

// The main window's left column: categories of big buttons, each category
// with a header that folds it.
class KategoriPaneli : public QWidget {
    Q_OBJECT
public:
    explicit KategoriPaneli(QWidget* parent = nullptr);

    // Adds a category; answers its number.
    int kategoriEkle(const QString& baslik, const QColor& renk);
    QAbstractButton* ogeEkle(int kategori, const QString& baslik);

    void setAcik(int kategori, bool acik);
    bool acik(int kategori) const;
    QToolButton* baslik(int kategori) const { return kategoriler_[std::size_t(kategori)].baslik; }

private:
    struct Kategori {
        QToolButton* baslik = nullptr;
        QWidget* ogeler = nullptr;
        QVBoxLayout* duzen = nullptr;
        QColor renk;
    };
    std::vector<Kategori> kategoriler_;
    QVBoxLayout* duzen_;
};

// A colour as the Windows form designer stores it (0x00BBGGRR).
QColor WindowsRengi(unsigned int renk);

} // namespace kf
