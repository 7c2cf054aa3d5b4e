/*
 * Converts between stored number texts and doubles working on raw bytes. bytesValue reads plain
 * ASCII texts with a fast parser that turns the decimal comma into a point for from_chars, and
 * passes anything else to numberValue. formatNumberBytes writes 15 significant digits with a
 * decimal comma and drops trailing zeros, switching to an E exponent for very small or very large
 * values. storedValue chains the two to give the value a number will have after it is stored and
 * read back.
 */
#include "calc/NumberBytes.h"

#include "numbers/NumberText.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <cstring>

namespace calc {

namespace {

// Fifteen significant digits: scientific format with 14 digits after the point.
constexpr int storedDigits = 15;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Plain ASCII texts are read here; anything else (non-ASCII blanks, values out of range)
// goes the general way so both readers always agree.
bool readAscii(const char* text, std::size_t length, double* value)
{
    std::size_t begin = 0;
    std::size_t end = length;
    while (begin < end && isAsciiBlank(text[begin]))
        ++begin;
    while (end > begin && isAsciiBlank(text[end - 1]))
        --end;
    char plain[64];
    std::size_t out = 0;
    std::size_t i = begin;
    // The trimmed text must fit the 64-byte copy; a longer text returns false and goes the general
    // way.
    if (end - begin >= sizeof plain)
        return false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain[out++] = '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool comma = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            plain[out++] = c;
            ++mantissaDigits;
        } else if (c == ',' && !comma) {
            comma = true;
            plain[out++] = '.';
        } else {
            break;
        }
    }
    // A text with no mantissa digits, such as "-" or ",", reads as 0.
    if (mantissaDigits == 0) {
        *value = 0;
        return true;
    }
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain[out++] = 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            plain[out++] = text[i++];
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i) {
            plain[out++] = text[i];
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            *value = 0;
            return true;
        }
    }
    // Anything left after the number makes the whole text 0, so "12abc" reads as 0, not 12.
    if (i != end) {
        *value = 0;
        return true;
    }
    double parsed = 0;
    const auto result = std::from_chars(plain, plain + out, parsed);
    // A failure here, such as an exponent out of range, returns false so that numberValue decides.
    if (result.ec != std::errc() || result.ptr != plain + out)
        return false;
    *value = parsed;
    return true;
}

} // namespace

double bytesValue(const char* text, std::size_t length)
{
    if (length == 1 && text[0] == '0')
        return 0;
    bool ascii = true;
    for (std::size_t i = 0; i < length && ascii; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    double value = 0;
    if (ascii && readAscii(text, length, &value))
        return value;
    return numbers::numberValue(QString::fromUtf8(text, qsizetype(length)));
}

std::size_t formatNumberBytes(double value, char* out)
{
    if (value == 0 || !std::isfinite(value)) {
        out[0] = '0';
        return 1;
    }
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, storedDigits - 1);
    const char* p = buffer;
    std::size_t n = 0;
    if (*p == '-') {
        out[n++] = '-';
        ++p;
    }
    char digits[storedDigits];
    int digitCount = 0;
    const char* e = p;
    for (; *e != 'e'; ++e) {
        if (*e != '.')
            digits[digitCount++] = *e;
    }
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is skipped: "e+03" yields 3.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), result.ptr, exponent);
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;
    // Example: 1234.5 gives digits 12345 and exponent 3 and is written "1234,5". 0.00125 gives
    // digits 125 and exponent -3 and is written "0,00125". 1e-6 has exponent -6 and becomes
    // "1E-6".
    if (exponent < -5 || exponent >= storedDigits) {
        out[n++] = digits[0];
        if (digitCount > 1) {
            out[n++] = ',';
            std::memcpy(out + n, digits + 1, digitCount - 1);
            n += digitCount - 1;
        }
        out[n++] = 'E';
        n += std::to_chars(out + n, out + numberBytesCapacity, exponent).ptr - (out + n);
    } else if (exponent < 0) {
        out[n++] = '0';
        out[n++] = ',';
        for (int i = 0; i < -exponent - 1; ++i)
            out[n++] = '0';
        std::memcpy(out + n, digits, digitCount);
        n += digitCount;
    } else {
        for (int i = 0; i <= exponent; ++i)
            out[n++] = i < digitCount ? digits[i] : '0';
        if (digitCount > exponent + 1) {
            out[n++] = ',';
            std::memcpy(out + n, digits + exponent + 1, digitCount - exponent - 1);
            n += digitCount - exponent - 1;
        }
    }
    return n;
}

double storedValue(double value)
{
    char text[numberBytesCapacity];
    return bytesValue(text, formatNumberBytes(value, text));
}

} // namespace calc
