#include "calc/BulkCache.h"

#include "store/Base.h"

namespace calc {

namespace {

// In KiB (a negative cache_size): room for the pages of a large base, taken only as needed.
constexpr long long bulkCacheKiB = 256 * 1024;

void setCacheSize(store::Base& base, long long size)
{
    base.exec(QStringLiteral("PRAGMA cache_size = %1").arg(size));
}

} // namespace

BulkCache::BulkCache(store::Base& base) : m_base(base)
{
    store::Statement query = base.prepare(QStringLiteral("PRAGMA cache_size"));
    m_previous = query.next() ? query.integer(0) : 0;
    if (m_previous >= 0 || -m_previous < bulkCacheKiB)
        setCacheSize(base, -bulkCacheKiB);
}

BulkCache::~BulkCache()
{
    try {
        setCacheSize(m_base, m_previous);
    } catch (...) {
        // The connection is gone; there is no cache left to shrink.
    }
}

} // namespace calc
