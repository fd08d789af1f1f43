/*
 * Remembers answers about component classes in a fixed table. Class and test address together pick
 * a slot, and a miss runs the test and overwrites what the slot held.
 */
#include "platform/scene/kind.h"

#include <typeinfo>

namespace vant {
namespace {

struct Answer {
    const std::type_info* type;
    uintptr_t test;
    uint32_t bits;
};

/// Two questions that share a slot only take turns in it.
constexpr size_t kSlots = 4093;
Answer answers[kSlots];

template <class Test>
uint32_t remembered(Component& component, Test test) {
    const std::type_info* type = &typeid(component);
    const auto question = reinterpret_cast<uintptr_t>(test);
    Answer& answer = answers[(reinterpret_cast<uintptr_t>(type) * 31 + question) % kSlots];
    // Both keys are compared because different questions can land in one slot. An untouched slot
    // has a null type, so it never matches.
    if (answer.type != type || answer.test != question) answer = {type, question, uint32_t(test(&component))};
    return answer.bits;
}

}  // namespace

bool isOfKind(Component& component, bool (*test)(Component*)) { return remembered(component, test) != 0; }

uint32_t kindBits(Component& component, uint32_t (*test)(Component*)) { return remembered(component, test); }

}  // namespace vant
