/*
 * Reads and writes the signature texts of the Podpisi table: one row per menu kind, keyed by the
 * kind's id, and one pol_N column per field. Every column name comes from signatureColumn, which
 * throws for a field outside 1 to signatureFieldCount. writeSignature creates a missing row, while
 * copySignatures only updates an existing target.
 */
#include "settings/Signatures.h"

#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/Transaction.h"

namespace settings {

QString signatureColumn(int field)
{
    if (field < 1 || field > signatureFieldCount)
        throw EngineError(QStringLiteral("Нет поля подписи %1").arg(field));
    return QStringLiteral("pol_%1").arg(field);
}

const QStringList& signatureLabels()
{
    static const QStringList labels{
        QStringLiteral("Структурное подразделение (получатель)"),
        QStringLiteral("Структурное подразделение (отправитель)"),
        QStringLiteral("Вид деятельности"),
        QStringLiteral("Должность руководителя"),
        QStringLiteral("Руководитель (ФИО)"),
        QStringLiteral("Затребовал (ФИО)"),
        QStringLiteral("Разрешил (ФИО)"),
        QStringLiteral("Отпустил (должность)"),
        QStringLiteral("Отпустил (ФИО)"),
        QStringLiteral("Получил (должность)"),
        QStringLiteral("Получил (ФИО)"),
        QStringLiteral("Калькулятор (ФИО)"),
        QStringLiteral("Медицинский работник (ФИО)"),
        QStringLiteral("Название в меню")};
    return labels;
}

QList<menu::Kind> signatureKinds(store::Base& base)
{
    return menu::listKinds(base);
}

namespace {

QString allColumns()
{
    QStringList columns;
    for (int field = 1; field <= signatureFieldCount; ++field)
        columns << store::quoteIdent(signatureColumn(field));
    return columns.join(QLatin1String(", "));
}

} // namespace

SignatureTexts readSignatures(store::Base& base, qint64 kindId)
{
    SignatureTexts texts;
    store::Statement query =
        base.prepare(QStringLiteral("SELECT %1 FROM \"Podpisi\" WHERE \"id\" = ?").arg(allColumns()));
    query.bind(1, kindId);
    // Without a row, the texts stay as default-constructed.
    if (query.next()) {
        for (int i = 0; i < signatureFieldCount; ++i)
            texts[i] = query.text(i);
    }
    return texts;
}

void writeSignature(store::Base& base, qint64 kindId, int field, const QString& text)
{
    // The field is checked before the base is touched, and an unknown kind throws before the
    // transaction starts.
    const QString column = store::quoteIdent(signatureColumn(field));
    if (!menu::findKind(base, kindId))
        throw EngineError(QStringLiteral("Нет вида меню с номером %1").arg(kindId));
    store::Transaction transaction(base);
    // A base whose signature row went missing must not swallow what the user types.
    {
        // OR IGNORE keeps an existing row untouched. pol_1 is the only column given, and the
        // UPDATE then sets the wanted one.
        store::Statement insert =
            base.prepare(QStringLiteral("INSERT OR IGNORE INTO \"Podpisi\" (\"id\", \"pol_1\") VALUES (?, '')"));
        insert.bind(1, kindId);
        insert.run();
    }
    store::Statement update = base.prepare(QStringLiteral("UPDATE \"Podpisi\" SET %1 = ? WHERE \"id\" = ?").arg(column));
    update.bind(1, text);
    update.bind(2, kindId);
    update.run();
    transaction.commit();
}

void copySignatures(store::Base& base, qint64 from, qint64 to)
{
    QStringList assignments;
    for (int field = 1; field <= signatureFieldCount; ++field) {
        const QString column = store::quoteIdent(signatureColumn(field));
        // SQLite numbers named parameters by first appearance, so the repeated :from shares index
        // 1 and :to is 2; the positional binds below rely on this.
        assignments << QStringLiteral("%1 = (SELECT %1 FROM \"Podpisi\" WHERE \"id\" = :from)").arg(column);
    }
    // One statement copies all fields; a target id without a row updates nothing.
    store::Statement update = base.prepare(QStringLiteral("UPDATE \"Podpisi\" SET %1 WHERE \"id\" = :to")
                                               .arg(assignments.join(QLatin1String(", "))));
    update.bind(1, from);
    update.bind(2, to);
    update.run();
}

} // namespace settings
