/*
 * Keeps the counter reset password as a hash in QSettings. storedHash writes the default
 * password's hash when the setting is empty or missing. Matches compares typed text against the
 * stored hash. Set replaces the hash and syncs at once, so the new password holds even if the
 * program ends abruptly.
 */
#include "CounterResetPassword.h"

#include <QSettings>

namespace {
// The service department's password until someone changes it.
const QString kDefaultPassword = QStringLiteral("KTV8061");
} // namespace

QString CounterResetPassword::storedHash()
{
    QString stored = settings_.value(kSettingKey).toString();
    if (stored.isEmpty()) {
        stored = PasswordHash::Make(kDefaultPassword, iterations_);
        settings_.setValue(kSettingKey, stored);
        settings_.sync();
    }
    return stored;
}

bool CounterResetPassword::Matches(const QString &typed)
{
    return PasswordHash::Matches(typed, storedHash());
}

void CounterResetPassword::Set(const QString &newPassword)
{
    settings_.setValue(kSettingKey, PasswordHash::Make(newPassword, iterations_));
    settings_.sync();
}
