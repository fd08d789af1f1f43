/*
 * Draws random codes and lowers the case of typed text.
 */
#include "puzzles/codes/codes.h"

#include "platform/random.h"

namespace vant {

std::string drawCode(std::string_view alphabet) {
    constexpr int kShortest = 5, kLongest = 6;
    // The upper bound is exclusive, hence the added 1. The alphabet must not be empty.
    std::string code(size_t(chance().integer(kShortest, kLongest + 1)), ' ');
    for (char& character : code) character = alphabet[chance().integer(0, int(alphabet.size()))];
    return code;
}

std::string lowerCased(std::string text) {
    for (char& character : text) {
        // Only A to Z change; other bytes stay.
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return text;
}

}  // namespace vant
