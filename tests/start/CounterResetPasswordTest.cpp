#include "CounterResetPassword.h"
#include "PasswordHash.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, SaltedAndChecked)
{
    const QString a = PasswordHash::Make("KTV8061");
    const QString b = PasswordHash::Make("KTV8061");
    EXPECT_NE(a, b) << "every hash has its own salt";
    EXPECT_FALSE(a.contains("KTV8061"));
    EXPECT_TRUE(PasswordHash::Matches("KTV8061", a));
    EXPECT_TRUE(PasswordHash::Matches("KTV8061", b));
    EXPECT_FALSE(PasswordHash::Matches("ktv8061", a));
    EXPECT_FALSE(PasswordHash::Matches("KTV8061 ", a));
    EXPECT_FALSE(PasswordHash::Matches("", a));
    // A stored value that is not a hash never matches, not even its own text.
    for (const QString &stored : {QString("KTV8061"), QString(), QString("pbkdf2-sha256$x$00$00"),
                                  QString("pbkdf2-sha256$10$$"), QString("md5$1$00$00")})
        EXPECT_FALSE(PasswordHash::Matches("KTV8061", stored)) << stored.toStdString();
}

TEST(CounterResetPassword, DefaultHashedAtFirstUseAndChangeable)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    {
        QSettings settings(file, QSettings::IniFormat);
        CounterResetPassword password(settings);
        EXPECT_TRUE(password.Matches("KTV8061"));
        EXPECT_FALSE(password.Matches("ktv8061"));
    }
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray content = stored.readAll();
    EXPECT_TRUE(content.contains("CounterResetPassword")) << content.toStdString();
    EXPECT_FALSE(content.contains("KTV8061")) << "the clear text is never stored";
    stored.close();
    {
        QSettings settings(file, QSettings::IniFormat);
        CounterResetPassword password(settings);
        password.Set("Lab 42");
        EXPECT_TRUE(password.Matches("Lab 42"));
        EXPECT_FALSE(password.Matches("KTV8061"));
    }
    QSettings reread(file, QSettings::IniFormat);
    EXPECT_TRUE(CounterResetPassword(reread).Matches("Lab 42"));
}

} // namespace
