/*
 * setOrganisationName adds the organisation row to Setting only when the base lacks it, taking the
 * count from 10 to 11. Later calls rewrite the same row. The name is stored exactly as given,
 * quotes and angle brackets included, and the base invariants still hold afterwards.
 */
#include "settings/Organisation.h"
#include "store/Base.h"
#include "store/Invariants.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>

using namespace settings;

namespace {

TEST(Organisation, RowIsAddedOnceWhenTheBaseLacksIt)
{
    TempBase temp;
    store::Base& base = temp.base();
    EXPECT_EQ(organisationName(base), QString());
    EXPECT_EQ(store::KolStrokTabl(base, "Setting"), 10);

    setOrganisationName(base, QStringLiteral("МБОУ \"Лицей\" <№ 2>"));
    EXPECT_EQ(store::KolStrokTabl(base, "Setting"), 11);
    EXPECT_EQ(organisationName(base), QStringLiteral("МБОУ \"Лицей\" <№ 2>"));

    setOrganisationName(base, QStringLiteral("Школа"));
    EXPECT_EQ(store::KolStrokTabl(base, "Setting"), 11);
    EXPECT_EQ(organisationName(base), QStringLiteral("Школа"));
    // Column set_2 of the added row stays empty.
    EXPECT_EQ(store::SchitDan(base, "set_2", "Setting", "11", 0), QString());
    EXPECT_TRUE(store::checkInvariants(base).isEmpty());
}

} // namespace
