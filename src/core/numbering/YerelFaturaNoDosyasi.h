#pragma once
#include <QString>

// The workstation's own paper-invoice pool: "yerelfaturano.ini" in the data
// folder, two lines in Windows-1254 with CR LF ends: the series and the next number.
namespace kf {

QString yerelFaturaNoDosyaYolu();
// Writes the lines "A" and "1" when the file is missing (start-up, settings screen).
void YerelFaturaNoDosyasiOlustur();

namespace numara {

// Holds the pool file's advisory lock (flock on a side file) for its lifetime;
// nested holders on one thread share the outer one.
class YerelDosyaKilidi {
public:
    YerelDosyaKilidi();
    ~YerelDosyaKilidi();
    YerelDosyaKilidi(const YerelDosyaKilidi&) = delete;
    YerelDosyaKilidi& operator=(const YerelDosyaKilidi&) = delete;

private:
    QString yol_;
};

// Under the lock: the series (line 1 as written) and the next number. With
// `eksikseOlustur` a missing file is first written as "A"/"1". Throws
// UserError naming the file when it is missing or line 2 is no whole number.
void yerelOku(QString& seri, int& no, bool eksikseOlustur);
// Moves the pool past `kullanilan` when the trimmed series match and the number
// is at least the stored one; at the top `ust` the pool stays there (the top
// being used, the pool gives no number any more). A file missing at this point
// is written anew past the used number, so that the number is not given again;
// the answer is then the "HATA: " text for the user, otherwise empty. Throws
// UserError when the file cannot be written or line 2 is no whole number.
QString yerelIlerlet(const QString& seri, int kullanilan, int ust);

} // namespace numara
} // namespace kf
