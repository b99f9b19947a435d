#pragma once
#include "PasswordHash.h"

#include <QString>

class QSettings;

// The setting CounterResetPassword: the password both reset buttons of the counter service
// window require. Kept in the settings only as a salted hash; until someone sets it, the
// default password's hash is computed and stored at first use.
class CounterResetPassword {
public:
    static constexpr const char *kSettingKey = "CounterResetPassword";

    // `iterations`: the rounds of a hash stored from now on (tests pass fewer); a stored hash
    // is checked with the rounds it was made with.
    explicit CounterResetPassword(QSettings &settings, int iterations = PasswordHash::kIterations)
        : settings_(settings), iterations_(iterations)
    {
    }

    // Exact comparison: case and blanks count.
    bool Matches(const QString &typed);
    void Set(const QString &newPassword);

private:
    QString storedHash();
    QSettings &settings_;
    int iterations_;
};
