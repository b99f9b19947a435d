#pragma once
#include <QString>
#include <optional>

// A password kept only as a salted hash: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
// The clear text is never stored.
namespace PasswordHash {

// Rounds of PBKDF2-HMAC-SHA256 for new hashes (current guidance for this hash).
inline constexpr int kIterations = 600000;
// A stored count above this is refused unchecked: a planted value must not hold the program
// for minutes. Hashes made with fewer rounds (20,000 in earlier versions) keep verifying.
inline constexpr int kMaxIterations = 10000000;

// A fresh random salt for every call, so two hashes of one password differ.
QString Make(const QString &password, int iterations = kIterations);

// True when the password hashes to the stored value; false for a stored value that is not a
// hash of this form or whose count is out of bounds. Compares in constant time.
bool Matches(const QString &password, const QString &stored);

// The round count of a stored hash of this form, 1 to kMaxIterations; nothing otherwise.
std::optional<int> Iterations(const QString &stored);

} // namespace PasswordHash
