/*
 * Test base class that gives each test a fresh temporary base and offers helpers to add kinds,
 * sections, products and dishes and to read and write single cells by table, column and id. The
 * add helpers that go through the dish operations expect an empty error text, then look the new id
 * up by name, so a refused add fails the test at once. Tests call addKind first, then addSection,
 * and only then add dishes, because a dish needs the dish table that addSection copies for its
 * kind and section.
 */
#pragma once

// A base with kinds, sections, dishes and products made directly through the store, so
// the dish-base operations are tested without the menu operations.
#include "dishes/DishList.h"
#include "dishes/Products.h"
#include "store/Base.h"
#include "store/Invariants.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>
#include <ostream>

// Readable failures for Russian texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class DishFixture : public ::testing::Test
{
protected:
    // The base is owned by m_temp, and gtest builds a new fixture for each test, so every test
    // starts from the base TempBase provides.
    store::Base& base() { return m_temp.base(); }

    // A kind as the menu makes it: Razdel and Podpisi rows, section table, six columns.
    QString addKind(const QString& name)
    {
        // The kind's id is the id of the new Razdel row, and the Podpisi row is inserted with that
        // same id.
        store::Statement insert =
            base().prepare(QStringLiteral("INSERT INTO [Razdel] ([Вид меню]) VALUES (?)"));
        insert.bind(1, name);
        insert.run();
        const qint64 id = base().lastInsertId();
        store::Statement signature =
            base().prepare(QStringLiteral("INSERT INTO [Podpisi] ([id], [pol_1]) VALUES (?, '')"));
        signature.bind(1, id);
        signature.run();
        // k, the kind id as text, names the kind's requisition columns: one column per prefix,
        // called prefix + k.
        const QString k = QString::number(id);
        store::KopirTabl(base(), store::sectionTable(name), QStringLiteral("PodRazdel_obr"));
        for (const QString& prefix : store::kindColumnPrefixes()) {
            // The fifth prefix's column is added with a null default; the others default to "0".
            const bool card = prefix == store::kindColumnPrefixes()[4];
            store::addTextColumn(base(), QStringLiteral("Nakladnaya"), prefix + k,
                                 card ? QString() : QStringLiteral("0"));
        }
        return k;
    }

    void addSection(const QString& kind, const QString& section)
    {
        // Each section gets its own dish table and weight table, copied from the BS_obr and GB_obr
        // templates.
        store::KopirTabl(base(), store::dishTable(kind, section), QStringLiteral("BS_obr"));
        store::KopirTabl(base(), store::weightTable(kind, section), QStringLiteral("GB_obr"));
        store::Statement insert = base().prepare(QStringLiteral("INSERT INTO %1 ([Раздел меню]) VALUES (?)")
                                                     .arg(store::quoteIdent(store::sectionTable(kind))));
        insert.bind(1, section);
        insert.run();
    }

    QString addProduct(const QString& name)
    {
        // DobPoduct returns an empty text on success and a message otherwise.
        EXPECT_EQ(dishes::DobPoduct(base(), name), QString());
        return store::ShitId(base(), QStringLiteral("Nakladnaya"), QStringLiteral("Материальные ценности"),
                             name);
    }

    QString addDish(const QString& kind, const QString& section, const QString& name)
    {
        EXPECT_EQ(dishes::addDish(base(), kind, section, name), QString());
        return store::ShitId(base(), store::dishTable(kind, section), QStringLiteral("Название"), name);
    }

    QString cell(const QString& table, const QString& column, const QString& id)
    {
        // SchitDan takes the column before the table, unlike ZapisDan; these wrappers give both
        // the same table, column, id order.
        return store::SchitDan(base(), column, table, id, 0);
    }

    void setCell(const QString& table, const QString& column, const QString& id, const QString& value)
    {
        store::ZapisDan(base(), table, column, value, id);
    }

    // checkInvariants lists every broken rule of the base, so an empty list means the base is
    // consistent.
    void expectSound() { EXPECT_EQ(store::checkInvariants(base()), QStringList()); }

    TempBase m_temp;
};
