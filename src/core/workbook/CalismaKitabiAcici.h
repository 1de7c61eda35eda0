#pragma once
// How a written workbook reaches the user: the desktop's program registered
// for .xlsx files, started on the file and left running. Where no program is
// registered the workbook is still written, and the screen shows its path.
// Tests put their own opener in place for their duration.
#include <QString>
#include <QStringList>

namespace kf {

class CalismaKitabiAcici {
public:
    virtual ~CalismaKitabiAcici() = default;
    // True when an application is registered for .xlsx workbooks.
    virtual bool programVar() = 0;
    // Opens the file with that application; does nothing when there is none.
    virtual void ac(const QString& dosya) = 0;
};

// The opener in use: the one set last, else the desktop's.
CalismaKitabiAcici& calismaKitabiAcici();
// nullptr puts the desktop's opener back.
void calismaKitabiAciciAyarla(CalismaKitabiAcici* acici);

// Installs itself for its lifetime and records what it was asked to open.
class KayitliCalismaKitabiAcici : public CalismaKitabiAcici {
public:
    explicit KayitliCalismaKitabiAcici(bool programVar = true);
    ~KayitliCalismaKitabiAcici() override;
    KayitliCalismaKitabiAcici(const KayitliCalismaKitabiAcici&) = delete;
    KayitliCalismaKitabiAcici& operator=(const KayitliCalismaKitabiAcici&) = delete;

    bool programVar() override { return program_; }
    void ac(const QString& dosya) override;
    const QStringList& acilanlar() const { return acilanlar_; }

private:
    bool program_;
    QStringList acilanlar_;
    CalismaKitabiAcici* onceki_ = nullptr;
};

} // namespace kf
