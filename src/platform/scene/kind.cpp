#include "platform/scene/kind.h"

#include <typeinfo>

namespace vant {

bool isOfKind(Component& component, bool (*test)(Component*)) {
    struct Answer {
        const std::type_info* type;
        bool (*test)(Component*);
        bool holds;
    };
    // Two questions that share a slot only take turns in it.
    constexpr size_t kSlots = 4093;
    static Answer answers[kSlots];

    const std::type_info* type = &typeid(component);
    Answer& answer = answers[(reinterpret_cast<uintptr_t>(type) * 31 + reinterpret_cast<uintptr_t>(test)) % kSlots];
    if (answer.type != type || answer.test != test) answer = {type, test, test(&component)};
    return answer.holds;
}

}  // namespace vant
