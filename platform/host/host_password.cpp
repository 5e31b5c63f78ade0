#include "platform/host/host_password.h"

#include <crypt.h>

#include <cstring>
#include <memory>

namespace host {
namespace {

constexpr const char *hash_prefix = "$y$";

// Null, or a text beginning "*", when the library refuses the text or the setting.
std::string run_crypt(const char *clear, const char *setting)
{
    // The work area is tens of kilobytes: too much for the stack.
    auto data = std::make_unique<crypt_data>();
    std::memset(data.get(), 0, sizeof(crypt_data));
    const char *result = crypt_r(clear, setting, data.get());
    std::string hash = result && result[0] == '$' ? std::string(result) : std::string();
    // The work area held the clear text while hashing.
    explicit_bzero(data.get(), sizeof(crypt_data));
    return hash;
}

} // namespace

std::string hash_password(const char *clear)
{
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // Null random bytes let the library take them from the system.
    if (!crypt_gensalt_rn(hash_prefix, 0, nullptr, 0, setting, sizeof setting))
        return std::string();
    return run_crypt(clear ? clear : "", setting);
}

bool check_password_hash(const char *clear, const std::string &hash)
{
    if (!is_password_hash(hash))
        return false;
    const std::string computed = run_crypt(clear ? clear : "", hash.c_str());
    if (computed.size() != hash.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < hash.size(); ++i)
        difference |= static_cast<unsigned char>(computed[i] ^ hash[i]);
    return difference == 0;
}

bool is_password_hash(const std::string &text)
{
    return text.compare(0, std::strlen(hash_prefix), hash_prefix) == 0;
}

} // namespace host
