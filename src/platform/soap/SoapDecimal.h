#pragma once
#include <QString>
#include <QStringView>
#include <optional>

namespace kf::soap {

// An xsd:decimal held as its text, so that amounts travel exactly as written:
// no binary floating point, no exponent, C locale ("-1234.50000").
// The text is kept canonical: no '+' sign, no superfluous leading zeros,
// at least one digit before the point, no "-0". Trailing fraction zeros are
// kept (they are part of what was written); equality ignores them.
class SoapDecimal
{
public:
    SoapDecimal(); // "0"

    // Accepts the xsd:decimal lexical form (surrounding blanks allowed);
    // nullopt for anything else, exponents and locale separators included.
    static std::optional<SoapDecimal> parse(QStringView text);
    // units / 10^decimals, e.g. fromScaled(12345, 2) == "123.45".
    static SoapDecimal fromScaled(qint64 units, int decimals);
    static SoapDecimal fromInt(qint64 value);
    // The double rounded to `decimals` places (for rates kept as floating point).
    static SoapDecimal fromDouble(double value, int decimals);

    QString text() const { return m_text; }
    bool isZero() const;
    bool isNegative() const { return m_text.startsWith(u'-'); }
    int decimals() const; // digits after the point as written

    // The value scaled to `decimals` places, further digits rounded half to
    // even; nullopt when it does not fit 64 bits.
    std::optional<qint64> toScaled(int decimals) const;
    double toDouble() const;

    // Numeric equality: "1.50" == "1.5".
    friend bool operator==(const SoapDecimal& a, const SoapDecimal& b);

private:
    explicit SoapDecimal(QString canonical) : m_text(std::move(canonical)) {}
    QString m_text;
};

} // namespace kf::soap
