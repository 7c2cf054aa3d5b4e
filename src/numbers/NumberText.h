#pragma once

#include <QString>
#include <QStringList>

// The one text form of every stored number: decimal comma, normalised general form,
// and the display form with a chosen number of decimals.
namespace numbers {

// Reads a readable number text (blanks around, sign, one decimal comma, exponent).
// Returns false when the text is not one or is too large for a double (a magnitude too
// small for one reads as 0); a point is NOT accepted here.
bool parseNumberText(const QString& text, double* value);

// The normalised number text of a value: at most 15 significant digits, decimal comma,
// exponent form below 0,00001 and from 10^15 on ("1,5E-6", "1E15"). Zero, negative
// zero and values that are not finite give "0", so every stored text stays readable.
QString formatNumber(double value);

// The value of a stored number text; empty or unreadable texts count as 0.
double numberValue(const QString& text);

// Normalises a typed or read number: points become commas, unreadable gives "0".
QString chislo(const QString& s0);

// Display text with `toch` decimals (halves away from zero, 18 significant digits);
// nevivod_nol = 1 shows zero as the empty text; a small non-zero value gets more decimals
// (at most 20 more; below that it keeps `toch` decimals). Unreadable texts count as 0.
QString VivodDan(const QString& dan, int toch, int nevivod_nol);

// The text without its "." and ":" characters (document numbers from date and time).
QString tochdvoetoch(const QString& s);

// A total rounded to `toch` decimals, written in the normalised form ("1234,5").
QString roundedTotal(double sum, int toch);

// Arithmetic on stored number texts: operands read as number texts, computed in double,
// the result in the normalised form and never rounded; a sum of no terms is "0".
QString multiplyTexts(const QString& a, const QString& b);
QString addTexts(const QStringList& terms);

} // namespace numbers
