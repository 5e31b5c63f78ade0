// One-way password hashes from the system's crypt library. Plain C++ with no game types,
// like host.h.
#pragma once

#include <string>

namespace host {

// A salted yescrypt hash of the text ("$y$..."); empty when the library cannot make one.
std::string hash_password(const char *clear);
// True when the text hashes, under the stored hash's own salt, to the stored hash. The
// comparison takes the same time wherever the two first differ.
bool check_password_hash(const char *clear, const std::string &hash);
// Whether a stored text is a hash this library made, rather than a password kept as it
// was typed.
bool is_password_hash(const std::string &text);

} // namespace host
