#include "pages/memorytext.h"

std::string PhysMemText(std::uint64_t bytes, char thousandsSeparator) {
    const std::string digits = std::to_string(bytes / 1024);
    std::string text;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) text += thousandsSeparator;
        text += digits[i];
    }
    return text + " KB";
}
