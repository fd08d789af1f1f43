/*
 * Damages copies of a valid input in small random ways, for tests of code that has to cope with
 * broken data. A copy can by chance come out equal to the original.
 */
#include "support/mutations.h"

#include "platform/random.h"

namespace vant {
namespace {

void mutate(std::string& bytes, Random& random) {
    const auto anywhere = [&] { return size_t(random.integer(0, int(bytes.size()))); };
    const size_t at = anywhere(), length = size_t(random.integer(1, 9));
    switch (random.integer(0, 6)) {
        case 0: bytes[at] = char(random.next()); break;
        case 1: bytes[at] ^= char(1 << random.integer(0, 8)); break;
        case 2: bytes.erase(at, length); break;
        case 3: bytes.insert(at, bytes.substr(anywhere(), length)); break;
        case 4: bytes.insert(at, length, '9'); break;
        // Keeping up to the later of two positions favours short cuts: of 20 and 80, it keeps 80
        // bytes.
        default: bytes.resize(std::max(at, anywhere()));
    }
}

}  // namespace

std::vector<std::string> mutationsOf(const std::string& sound, int count) {
    Random random(5);
    std::vector<std::string> copies(size_t(count), sound);
    for (std::string& bytes : copies) {
        for (int left = random.integer(1, 4); left > 0 && !bytes.empty(); --left) mutate(bytes, random);
    }
    return copies;
}

}  // namespace vant
