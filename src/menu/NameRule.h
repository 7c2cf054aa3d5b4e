#pragma once

#include <QString>
#include <QStringList>

// The rule for kind and section names: they become parts of table names, so only a small,
// Windows-1251-safe set of characters and at most 30 of them are allowed.
namespace menu {

inline constexpr int maxNameLength = 30;

// 1 when `s` holds a character outside digits, Latin A-Z a-z, Cyrillic А-я (no Ё/ё),
// space and hyphen-minus; 0 otherwise, also for an empty text.
int ZapretSimv(const QString& s);

// The number of characters (code points), which is what the length limit counts.
int nameLength(const QString& name);

// Whether `name` equals one of `names` regardless of letter case, Latin or Cyrillic.
bool nameTaken(const QStringList& names, const QString& name);
// The refusal of a name that is already used.
QString takenMessage();

// Whose name is checked: the messages call a kind "раздел" and a section "подраздел".
enum class NameOf { Kind, Section };

// The first refusal of a new name, "" when it may be used (duplicates aside). Adding checks
// length, characters, then emptiness; renaming and copying check characters first.
QString addRefusal(const QString& name, NameOf what);
QString renameRefusal(const QString& name, NameOf what);

} // namespace menu
