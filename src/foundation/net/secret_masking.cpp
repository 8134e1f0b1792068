#include "foundation/net/secret_masking.h"

#include <algorithm>

namespace tandril {

std::string MaskSecrets(std::string_view text) {
    std::string masked(text);
    for (std::string_view key : {"token=", "api-key="}) {
        for (std::size_t at = masked.find(key); at != masked.npos; at = masked.find(key, at)) {
            at += key.size();
            const std::size_t end = std::min(masked.find_first_of("&#\"] \n", at), masked.size());
            masked.replace(at, end - at, "***");
        }
    }
    return masked;
}

}  // namespace tandril
