#pragma once

#include <QString>
#include <array>
#include <optional>

// The 32-byte key that protects the server password, in secret.key beside the deployment
// settings (mode 0600). The bytes are wiped when the object goes.
namespace settings {

class SecretKey
{
public:
    ~SecretKey();
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;
    SecretKey(SecretKey&& other) noexcept;

    // The key, made on first use; throws EngineError when it can be neither read nor made.
    static SecretKey loadOrCreate();
    // The key when a usable key file exists.
    static std::optional<SecretKey> loadExisting();
    static QString filePath();

    const unsigned char* bytes() const { return m_bytes.data(); }

private:
    SecretKey() = default;
    std::array<unsigned char, 32> m_bytes{};
};

} // namespace settings
