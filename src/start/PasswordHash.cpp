/*
 * Makes and verifies salted PBKDF2-HMAC-SHA256 password hashes in the four-part, dollar-separated
 * form. Make draws a salt, derives the key, and joins scheme, count, salt hex and hash hex.
 * Matches parses the same four parts back through Iterations and re-derives the key with the
 * stored salt and count.
 */
#include "PasswordHash.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

#include <algorithm>

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr qsizetype kMaxCountDigits = 8; // kMaxIterations has eight digits
const QString kScheme = QStringLiteral("pbkdf2-sha256");
const QChar kSeparator = QLatin1Char('$');

// OpenSSL's PBKDF2 runs several times faster than QPasswordDigestor's, which matters at
// 600,000 rounds: the operator waits for it on every reset button.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(kHashBytes, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                                     reinterpret_cast<const unsigned char *>(salt.constData()),
                                     int(salt.size()), iterations, EVP_sha256(), kHashBytes,
                                     reinterpret_cast<unsigned char *>(key.data()));
    // A failed derivation returns an empty array, which Matches treats as no match.
    return ok == 1 ? key : QByteArray();
}

// Unequal lengths return at once. For equal lengths, every byte is visited and the differences are
// ORed together, so the time does not depend on where the first mismatch lies.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

std::optional<int> countOf(const QString &text)
{
    // The count may have at most eight digit characters, so toInt cannot overflow: the largest,
    // 99999999, fits in an int. Signs, spaces and an empty count are refused before the range
    // test.
    if (text.isEmpty() || text.size() > kMaxCountDigits)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int count = text.toInt();
    if (count < 1 || count > PasswordHash::kMaxIterations)
        return std::nullopt;
    return count;
}

} // namespace

namespace PasswordHash {

QString Make(const QString &password, int iterations)
{
    // A count outside 1 to kMaxIterations is clamped, so Make never writes a count that Iterations
    // would refuse; for example, 0 becomes 1.
    iterations = std::clamp(iterations, 1, kMaxIterations);
    QByteArray salt;
    for (int i = 0; i < kSaltBytes; ++i)
        salt.append(static_cast<char>(QRandomGenerator::system()->bounded(256)));
    const QByteArray hash = derive(password, salt, iterations);
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toHex()),
                       QString::fromLatin1(hash.toHex())}
        .join(kSeparator);
}

std::optional<int> Iterations(const QString &stored)
{
    const QStringList parts = stored.split(kSeparator);
    if (parts.size() != 4 || parts[0] != kScheme)
        return std::nullopt;
    return countOf(parts[1]);
}

bool Matches(const QString &password, const QString &stored)
{
    const auto iterations = Iterations(stored);
    if (!iterations)
        return false;
    const QStringList parts = stored.split(kSeparator);
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    // The stored hash must decode to exactly 32 bytes and the salt to at least one byte; otherwise
    // no key is derived at all.
    if (salt.isEmpty() || expected.size() != kHashBytes)
        return false;
    const QByteArray actual = derive(password, salt, *iterations);
    return !actual.isEmpty() && sameBytes(actual, expected);
}

} // namespace PasswordHash
