#pragma once
#include <QByteArray>
#include <QString>

// A password kept only as a salted hash: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
// The clear text is never stored.
namespace PasswordHash {

// A fresh random salt for every call, so two hashes of one password differ.
QString Make(const QString &password);

// True when the password hashes to the stored value; false for a stored value that is not a
// hash of this form. Compares in constant time.
bool Matches(const QString &password, const QString &stored);

} // namespace PasswordHash
