#pragma once

#include "menu/MenuStructure.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace store {
class Base;
}

// The fourteen texts each menu kind prints on its documents, kept in `Podpisi` under the
// kind's id (columns pol_1 to pol_14).
namespace settings {

inline constexpr int signatureFieldCount = 14;
using SignatureTexts = std::array<QString, signatureFieldCount>;

// "pol_" + field, field 1 to 14.
QString signatureColumn(int field);
// The labels of the fourteen fields on the settings page, field 1 first.
const QStringList& signatureLabels();

// The kinds the signature box offers, in the order of `Razdel`.
QList<menu::Kind> signatureKinds(store::Base& base);

// The kind's texts, field 1 first; a missing row or value reads as "".
SignatureTexts readSignatures(store::Base& base, qint64 kindId);
// Stores one field (1 to 14) of an existing kind; a kind without its row gets one.
void writeSignature(store::Base& base, qint64 kindId, int field, const QString& text);
// Gives kind `to` the texts of kind `from`; both rows must exist.
void copySignatures(store::Base& base, qint64 from, qint64 to);

} // namespace settings
