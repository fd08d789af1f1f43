/*
 * Logs an exception that game code threw, with the culprit's class and its object's path when
 * there is a culprit.
 */
#include "platform/scene/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/log.h"
#include "platform/scene.h"

namespace vant {
namespace {

std::string className(const Component& component) {
    const char* mangled = typeid(component).name();
    // __cxa_demangle allocates with malloc, hence std::free. It returns null on failure, and then
    // the mangled name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

}  // namespace

void reportFailure(const Component* culprit, const std::exception& failure) {
    if (!culprit) return logError("A listener failed: {}", failure.what());
    logError("{} on '{}' failed: {}", className(*culprit), culprit->object().path(), failure.what());
}

}  // namespace vant
