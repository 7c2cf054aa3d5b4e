#include "numbers/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace numbers {

namespace {

// A small non-zero value gets more decimals until it shows; beyond this many extra
// decimals it is far below any weight or price and keeps its requested form.
constexpr int maxExtraDecimals = 20;

// Significant digits of the stored form and of display rounding.
constexpr int storedDigits = 15;
constexpr int displayDigits = 18;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Checks the readable number grammar and rewrites the text for std::from_chars:
// decimal point, no "+", no blanks. from_chars is used because it ignores the locale.
bool toPlainAscii(const QString& text, std::string* plain)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    std::string out;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        if (s[i] == QLatin1Char('-'))
            out += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool comma = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (isAsciiDigit(c)) {
            out += char(c.unicode());
            ++mantissaDigits;
        } else if (c == QLatin1Char(',') && !comma) {
            comma = true;
            out += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        out += 'e';
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
            out += char(s[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && isAsciiDigit(s[i]); ++i) {
            out += char(s[i].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    *plain = std::move(out);
    return true;
}

// For a valid plain text that from_chars found out of range: whether it is too large
// (overflow) rather than too small (underflow to zero).
bool exceedsRange(const std::string& plain)
{
    const std::size_t ePos = plain.find('e');
    const std::string mantissa = plain.substr(0, ePos);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    long long magnitude = 0;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        const char c = mantissa[i];
        if (c >= '1' && c <= '9') {
            magnitude = i < point ? (long long)(point - i) - 1 : -(long long)(i - point);
            break;
        }
    }
    long long exponent = 0;
    if (ePos != std::string::npos) {
        std::size_t i = ePos + 1;
        const bool negative = plain[i] == '-';
        if (plain[i] == '-' || plain[i] == '+')
            ++i;
        for (; i < plain.size(); ++i)
            exponent = std::min(exponent * 10 + (plain[i] - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

template <typename T> bool readNumber(const QString& text, T* value)
{
    std::string plain;
    if (!toPlainAscii(text, &plain))
        return false;
    T parsed{};
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        if (exceedsRange(plain))
            return false;
        parsed = 0;
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        return false;
    }
    *value = parsed;
    return true;
}

// A value as its first `significant` decimal digits d1 d2 ... and the decimal exponent e
// of d1 (value = d1,d2... × 10^e). Zero gives the digit "0" and exponent 0.
struct DecimalDigits
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

template <typename T> DecimalDigits decimalDigits(T value, int significant)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
    const std::string text(buffer, result.ptr);
    DecimalDigits d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    const std::size_t ePos = text.find('e');
    for (; i < ePos; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    d.exponent = std::stoi(text.substr(ePos + 1));
    return d;
}

// The digits cut to `decimals` decimals, halves (first dropped digit 5 or more) away
// from zero, written with a comma and exactly `decimals` decimals.
QString fixedText(const DecimalDigits& d, int decimals, bool* readsAsZero)
{
    const long long keep = (long long)d.exponent + 1 + decimals;
    std::string kept;
    if (keep > 0) {
        kept = d.digits.substr(0, std::min<std::size_t>(keep, d.digits.size()));
        kept.resize(keep, '0');
    }
    if (keep >= 0 && (std::size_t)keep < d.digits.size() && d.digits[keep] >= '5') {
        int i = int(kept.size()) - 1;
        for (; i >= 0 && kept[i] == '9'; --i)
            kept[i] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    const std::size_t firstNonZero = kept.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    kept = zero ? std::string() : kept.substr(firstNonZero);
    if (kept.size() < std::size_t(decimals) + 1)
        kept.insert(0, decimals + 1 - kept.size(), '0');
    if (decimals > 0)
        kept.insert(kept.size() - decimals, 1, ',');
    if (d.negative && !zero)
        kept.insert(0, 1, '-');
    *readsAsZero = zero;
    return QString::fromLatin1(kept);
}

// The number text rounded for display: 18 significant digits in extended precision,
// then cut at `decimals`.
QString roundedText(long double value, int decimals, bool* readsAsZero)
{
    return fixedText(decimalDigits(value, displayDigits), decimals, readsAsZero);
}

} // namespace

bool parseNumberText(const QString& text, double* value)
{
    return readNumber(text, value);
}

QString formatNumber(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    DecimalDigits d = decimalDigits(value, storedDigits);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    std::string out = d.negative ? "-" : "";
    if (d.exponent < -5 || d.exponent >= storedDigits) {
        out += d.digits[0];
        if (d.digits.size() > 1)
            out += ',' + d.digits.substr(1);
        out += 'E' + std::to_string(d.exponent);
    } else if (d.exponent < 0) {
        out += "0," + std::string(-d.exponent - 1, '0') + d.digits;
    } else {
        std::string digits = d.digits;
        if (digits.size() < std::size_t(d.exponent) + 1)
            digits.resize(d.exponent + 1, '0');
        out += digits.substr(0, d.exponent + 1);
        if (digits.size() > std::size_t(d.exponent) + 1)
            out += ',' + digits.substr(d.exponent + 1);
    }
    return QString::fromLatin1(out);
}

double numberValue(const QString& text)
{
    double value = 0;
    return readNumber(text, &value) ? value : 0;
}

QString chislo(const QString& s0)
{
    if (s0.isEmpty())
        return QStringLiteral("0");
    QString s = s0;
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return formatNumber(numberValue(s));
}

QString VivodDan(const QString& dan, int toch, int nevivod_nol)
{
    // An empty or unreadable text leaves v at 0.
    long double v = 0;
    readNumber(dan, &v);
    if (v == 0 && nevivod_nol == 1)
        return QString();
    toch = std::max(toch, 0);
    bool readsAsZero = false;
    for (int decimals = toch; decimals <= toch + maxExtraDecimals; ++decimals) {
        const QString text = roundedText(v, decimals, &readsAsZero);
        if (!readsAsZero || v == 0)
            return text;
    }
    return roundedText(v, toch, &readsAsZero);
}

QString tochdvoetoch(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (c != QLatin1Char('.') && c != QLatin1Char(':'))
            out += c;
    }
    return out;
}

QString roundedTotal(double sum, int toch)
{
    // Rounded from the stored form of the sum, so a total rounds like the same value
    // shown by VivodDan (1,005 gives 1,01, not the 1,00 of its binary neighbour).
    long double stored = 0;
    readNumber(formatNumber(sum), &stored);
    bool readsAsZero = false;
    return formatNumber(numberValue(roundedText(stored, std::max(toch, 0), &readsAsZero)));
}

QString multiplyTexts(const QString& a, const QString& b)
{
    return formatNumber(numberValue(a) * numberValue(b));
}

QString addTexts(const QStringList& terms)
{
    double sum = 0;
    for (const QString& term : terms)
        sum += numberValue(term);
    return formatNumber(sum);
}

} // namespace numbers
