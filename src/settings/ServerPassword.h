#pragma once

#include <QString>

namespace store {
class Base;
}

// The server password of set_1 row 6, kept out of the base in clear: stored as "enc1:" +
// base64(nonce ‖ secretbox ciphertext) under a key that lives beside the deployment
// settings (secret.key, mode 0600, made on first use).
namespace settings {

// The clear password. A value without the prefix (an older base) is returned as it is;
// a protected value that cannot be decrypted (another machine's key) reads as empty.
QString serverPassword(store::Base& base);

// Stores the password protected; an empty password is stored as the empty text.
void setServerPassword(store::Base& base, const QString& password);

// The stored form of a password and back; exposed for the row functions above.
QString protectPassword(const QString& password);
QString revealPassword(const QString& stored);

} // namespace settings
