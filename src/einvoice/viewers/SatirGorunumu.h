#pragma once
// The lines of a large UTF-8 text shown read-only, a screen at a time. It
// keeps the bytes (shared with whoever gave them) and where each line starts:
// a text widget keeps the text again as UTF-16 and some hundreds of bytes for
// every line besides, ten times a large document's size. Lines end at LF,
// CR LF or CR; a byte-order mark at the start is not shown. Horizontal
// scrolling goes by bytes, so that a line of megabytes costs no more to paint
// than a short one.

#include <QAbstractScrollArea>
#include <QByteArray>
#include <vector>

namespace kf::einvoice {

class SatirGorunumu : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SatirGorunumu(QWidget* ust = nullptr);

    void MetniAyarla(const QByteArray& utf8);
    qsizetype SatirSayisi() const { return qsizetype(m_baslar.size()); }
    // Line `i` without its line end.
    QByteArrayView Satir(qsizetype i) const;
    // The whole text, lines joined by LF.
    QString Metin() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void cubuklariAyarla();

    QByteArray m_metin;
    std::vector<qsizetype> m_baslar; // where each line starts
    qsizetype m_enUzun = 0;          // the longest line, in bytes
};

} // namespace kf::einvoice
