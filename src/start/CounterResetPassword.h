#pragma once
#include <QString>

class QSettings;

// The setting CounterResetPassword: the password both reset buttons of the counter service
// window require. Kept in the settings only as a salted hash; until someone sets it, the
// default password's hash is computed and stored at first use.
class CounterResetPassword {
public:
    static constexpr const char *kSettingKey = "CounterResetPassword";

    explicit CounterResetPassword(QSettings &settings) : settings_(settings) {}

    // Exact comparison: case and blanks count.
    bool Matches(const QString &typed);
    void Set(const QString &newPassword);

private:
    QString storedHash();
    QSettings &settings_;
};
