/*
 * The server password is stored under "enc1:" as protected text, using a 32-byte key file in the
 * config folder. The key file is made on the first non-empty store and is readable only by its
 * owner. Each store uses a fresh nonce. An old clear value is read as is and protected at the next
 * write. Undecryptable values read as empty. An empty password is stored empty without a key, and
 * a damaged key raises EngineError and is left in place.
 */
#include "settings/Deployment.h"
#include "settings/ServerPassword.h"
#include "settings/SettingRows.h"
#include "settings/TempConfig.h"
#include "store/Error.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace settings;

namespace {

class ServerPassword : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useTemporaryConfigFolder();
        // A key left from an earlier run is removed, so each test starts with no key file.
        QFile::remove(keyPath());
    }
    static QString keyPath()
    {
        return QDir(Deployment::configFolder()).filePath(QStringLiteral("secret.key"));
    }
    // Column set_1 of Setting row "6" holds the password.
    QString stored() { return store::SchitDan(base(), "set_1", "Setting", "6", 0); }
    void storeRaw(const QString& value) { store::ZapisDan(base(), "Setting", "set_1", value, "6"); }
    store::Base& base() { return m_temp.base(); }
    TempBase m_temp;
};

TEST_F(ServerPassword, IsStoredProtectedUnderAKeyMadeOnFirstUse)
{
    ASSERT_FALSE(QFile::exists(keyPath()));
    const QString password = QStringLiteral("Пароль-42");
    EXPECT_EQ(storeTextField(base(), set1::serverPassword, password), QString());

    EXPECT_TRUE(stored().startsWith(QLatin1String("enc1:")));
    EXPECT_FALSE(stored().contains(password));
    EXPECT_EQ(serverPassword(base()), password);
    EXPECT_EQ(readSetting(base(), set1::serverPassword), password);

    QFile key(keyPath());
    EXPECT_EQ(key.size(), 32);
    // Clearing the owner and user read and write bits must leave nothing, so no group or other
    // bits are set.
    EXPECT_EQ(key.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                    QFileDevice::WriteUser),
              QFileDevice::Permissions());

    // A fresh nonce every time: equal passwords do not give equal stored texts.
    const QString first = stored();
    setServerPassword(base(), password);
    EXPECT_NE(stored(), first);
    EXPECT_EQ(serverPassword(base()), password);
}

TEST_F(ServerPassword, AnOldClearValueIsReadAndProtectedAtTheNextEdit)
{
    storeRaw(QStringLiteral("старый"));
    EXPECT_EQ(serverPassword(base()), QStringLiteral("старый"));

    writeSetting(base(), set1::serverPassword, QStringLiteral("старый1"));
    EXPECT_TRUE(stored().startsWith(QLatin1String("enc1:")));
    EXPECT_EQ(serverPassword(base()), QStringLiteral("старый1"));
}

TEST_F(ServerPassword, ValuesThatCannotBeDecryptedReadEmpty)
{
    setServerPassword(base(), QStringLiteral("secret"));
    const QString sealed = stored();
    // A character inside the text: one near the end may only hold base64 padding bits.
    QString tampered = sealed;
    const qsizetype inside = QStringLiteral("enc1:").size() + 10;
    // Swapping one base64 letter for another keeps the text decodable but changes the sealed
    // bytes.
    tampered[inside] = tampered[inside] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    for (const QString& value :
         {tampered, QStringLiteral("enc1:"), QStringLiteral("enc1:%%%"), QStringLiteral("enc1:AAAA")}) {
        storeRaw(value);
        EXPECT_EQ(serverPassword(base()), QString()) << value.toStdString();
    }

    // Another machine's key: the stored value no longer opens, and typing it again works.
    storeRaw(sealed);
    // Without the key the sealed value no longer opens. The next store makes a new key.
    QFile::remove(keyPath());
    EXPECT_EQ(serverPassword(base()), QString());
    setServerPassword(base(), QStringLiteral("secret"));
    EXPECT_EQ(serverPassword(base()), QStringLiteral("secret"));
}

TEST_F(ServerPassword, EmptyPasswordNeedsNoKey)
{
    setServerPassword(base(), QString());
    EXPECT_EQ(stored(), QString());
    EXPECT_FALSE(QFile::exists(keyPath()));
}

TEST_F(ServerPassword, DamagedKeyIsReportedNotReplaced)
{
    QDir().mkpath(Deployment::configFolder());
    QFile key(keyPath());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("short");
    key.close();
    EXPECT_THROW(setServerPassword(base(), QStringLiteral("x")), EngineError);
    // The 5-byte key is left as it was, and nothing is stored.
    EXPECT_EQ(QFile(keyPath()).size(), 5);
    EXPECT_EQ(stored(), QString());
}

} // namespace
