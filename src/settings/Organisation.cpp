/*
 * Keeps the organisation name in set_1 of row 11, creating the row on first store for bases that
 * lack it.
 */
#include "settings/Organisation.h"

#include "settings/SettingRows.h"
#include "store/Base.h"
#include "store/Transaction.h"

namespace settings {

QString organisationName(store::Base& base)
{
    return readSetting(base, set1::organisation);
}

void setOrganisationName(store::Base& base, const QString& name)
{
    store::Transaction transaction(base);
    {
        // Adds the row with empty texts only when it is missing, so the write below has a row to
        // change; both commit together.
        store::Statement add = base.prepare(
            QStringLiteral("INSERT INTO \"Setting\" (\"id\", \"set_1\", \"set_2\") "
                           "SELECT ?, '', '' WHERE NOT EXISTS (SELECT 1 FROM \"Setting\" WHERE \"id\" = ?)"));
        add.bind(1, qint64(set1::organisation));
        add.bind(2, qint64(set1::organisation));
        add.run();
    }
    writeSetting(base, set1::organisation, name);
    transaction.commit();
}

} // namespace settings
