#pragma once

namespace store {
class Base;
}

namespace calc {

// While alive, the connection may keep every page a bulk recalculation changes in memory:
// with the small default cache SQLite spills dirty pages to the file in the middle of the
// transaction, which more than doubles the cost of rewriting a whole base. The previous
// cache size comes back afterwards, releasing the memory.
class BulkCache
{
public:
    explicit BulkCache(store::Base& base);
    ~BulkCache();
    BulkCache(const BulkCache&) = delete;
    BulkCache& operator=(const BulkCache&) = delete;

private:
    store::Base& m_base;
    long long m_previous;
};

} // namespace calc
