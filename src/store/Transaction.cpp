#include "store/Transaction.h"

#include "store/Base.h"

namespace store {

Transaction::Transaction(Base& base) : m_base(base)
{
    m_base.exec(QStringLiteral("SAVEPOINT operation"));
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        m_base.exec(QStringLiteral("ROLLBACK TO operation"));
        m_base.exec(QStringLiteral("RELEASE operation"));
    } catch (...) {
        // The connection is gone; SQLite has already rolled the work back.
    }
}

void Transaction::commit()
{
    m_base.exec(QStringLiteral("RELEASE operation"));
    m_done = true;
}

} // namespace store
