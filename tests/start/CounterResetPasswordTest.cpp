/*
 * Tests the hashing of the counter reset password and its storage in settings. PasswordHash::Make
 * salts and hashes a text, Matches checks a text against a stored
 * "pbkdf2-sha256$rounds$salt$digest" value, and Iterations reads the round count back, refusing
 * counts out of bounds. CounterResetPassword keeps its hash under kSettingKey in a QSettings. On
 * first use it writes a hash of "KTV8061" at 600,000 rounds, while the later hashes here take
 * kQuickRounds so the tests stay fast.
 */
#include "CounterResetPassword.h"
#include "PasswordHash.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Few rounds, for the tests that are about salting, comparing and storing rather than cost.
constexpr int kQuickRounds = 1000;

// "KTV8061" as earlier versions stored it: 20,000 rounds.
const QString kEarlierHash =
    QStringLiteral("pbkdf2-sha256$20000$00112233445566778899aabbccddeeff$"
                   "def302623fb64ecb84bd0b2546f4f0aee82de4089c70a9f69f60e1fffafa3c84");

// Replaces only the second '$' field of kEarlierHash, so withCount("1") gives "pbkdf2-sha256$1$"
// followed by the same salt and digest; only the count check is exercised.
QString withCount(const QString &count)
{
    QStringList parts = kEarlierHash.split('$');
    parts[1] = count;
    return parts.join('$');
}

TEST(PasswordHash, SaltedAndChecked)
{
    // Hashing the same text twice must give two different values, one salt per call, and each must
    // still verify.
    const QString a = PasswordHash::Make("KTV8061", kQuickRounds);
    const QString b = PasswordHash::Make("KTV8061", kQuickRounds);
    EXPECT_NE(a, b) << "every hash has its own salt";
    EXPECT_FALSE(a.contains("KTV8061"));
    EXPECT_TRUE(PasswordHash::Matches("KTV8061", a));
    EXPECT_TRUE(PasswordHash::Matches("KTV8061", b));
    // Case, a trailing space and the empty text are each a different password.
    EXPECT_FALSE(PasswordHash::Matches("ktv8061", a));
    EXPECT_FALSE(PasswordHash::Matches("KTV8061 ", a));
    EXPECT_FALSE(PasswordHash::Matches("", a));
    // A stored value that is not a hash never matches, not even its own text.
    for (const QString &stored : {QString("KTV8061"), QString(), QString("pbkdf2-sha256$x$00$00"),
                                  QString("pbkdf2-sha256$10$$"), QString("md5$1$00$00")})
        EXPECT_FALSE(PasswordHash::Matches("KTV8061", stored)) << stored.toStdString();
}

TEST(PasswordHash, EarlierHashesVerifyWithTheirOwnRounds)
{
    // The hash verifies at the 20,000 rounds it names, not at the current default.
    EXPECT_EQ(PasswordHash::Iterations(kEarlierHash), 20000);
    EXPECT_TRUE(PasswordHash::Matches("KTV8061", kEarlierHash));
    EXPECT_FALSE(PasswordHash::Matches("KTV8062", kEarlierHash));
}

TEST(PasswordHash, StoredRoundCountsOutOfBoundsAreRefusedUnchecked)
{
    // Counts from 1 to 10,000,000 are accepted; zero, signs, spaces, exponents, the empty text and
    // anything larger give nullopt.
    struct Case {
        const char *count;
        std::optional<int> rounds;
    } cases[] = {
        {"10000000", 10000000},
        {"1", 1},
        {"10000001", std::nullopt},
        {"2147483647", std::nullopt},
        {"99999999999", std::nullopt},
        {"0", std::nullopt},
        {"-20000", std::nullopt},
        {"+20000", std::nullopt},
        {" 20000", std::nullopt},
        {"2e4", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PasswordHash::Iterations(withCount(c.count)), c.rounds) << c.count;

    // Refused before any hashing: a planted count does not hold the program (were it hashed,
    // two thousand million rounds would keep this test busy far past its time-out).
    EXPECT_FALSE(PasswordHash::Matches("KTV8061", withCount("2000000000")));
    // The first count above the upper bound is refused in the same way.
    EXPECT_FALSE(PasswordHash::Matches("KTV8061", withCount("10000001")));
}

TEST(CounterResetPassword, DefaultHashedAtFirstUseAndChangeable)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    {
        // The block ends the QSettings, so its contents are written to the file before it is read
        // raw below.
        QSettings settings(file, QSettings::IniFormat);
        CounterResetPassword password(settings);
        EXPECT_TRUE(password.Matches("KTV8061")); // the one real round trip at full rounds
    }
    // Reading the raw ini shows that only the hash reaches the disk.
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray content = stored.readAll();
    EXPECT_TRUE(content.contains("CounterResetPassword")) << content.toStdString();
    EXPECT_FALSE(content.contains("KTV8061")) << "the clear text is never stored";
    stored.close();
    {
        QSettings settings(file, QSettings::IniFormat);
        // With no round count given, the first password object hashed the default at 600,000
        // rounds.
        EXPECT_EQ(PasswordHash::Iterations(settings.value(CounterResetPassword::kSettingKey).toString()),
                  600000)
            << "new hashes take the current guidance's rounds";
        // Set replaces the stored hash, here at kQuickRounds.
        CounterResetPassword password(settings, kQuickRounds);
        password.Set("Lab 42");
        EXPECT_TRUE(password.Matches("Lab 42"));
        EXPECT_FALSE(password.Matches("KTV8061"));
        EXPECT_FALSE(password.Matches("lab 42"));
    }
    // A fresh QSettings on the same file shows that Set persisted.
    QSettings reread(file, QSettings::IniFormat);
    EXPECT_TRUE(CounterResetPassword(reread, kQuickRounds).Matches("Lab 42"));
}

TEST(CounterResetPassword, AnEarlierStoredHashKeepsWorking)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    // A value stored before construction is kept, and Matches uses its own 20,000 rounds rather
    // than kQuickRounds.
    settings.setValue(CounterResetPassword::kSettingKey, kEarlierHash);
    CounterResetPassword password(settings, kQuickRounds);
    EXPECT_TRUE(password.Matches("KTV8061"));
    EXPECT_FALSE(password.Matches("ktv8061"));
    // Verifying leaves the stored hash as it was, without rehashing it at new rounds.
    EXPECT_EQ(settings.value(CounterResetPassword::kSettingKey).toString(), kEarlierHash);
}

} // namespace
