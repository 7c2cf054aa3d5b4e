#pragma once

namespace store {

class Base;

// One user operation as a whole: a savepoint that is rolled back unless committed.
// Savepoints nest, so an operation built from other operations is still one unit.
class Transaction
{
public:
    explicit Transaction(Base& base);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Base& m_base;
    bool m_done = false;
};

} // namespace store
