#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/world.h"

namespace vant {

/// Keeps states, decisions and actions for the whole run, with whatever they remember.
class SharedAssets : public System {
public:
    template <class Asset>
    Asset& get(std::string name) {
        std::shared_ptr<void>& slot = assets_[{typeid(Asset), std::move(name)}];
        if (!slot) slot = std::make_shared<Asset>();
        return *static_cast<Asset*>(slot.get());
    }

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
};

/// The state, decision or action of that class and name, made on first use and shared by every enemy that asks for it.
template <class Asset>
Asset& sharedAsset(std::string name = {}) {
    return world().system<SharedAssets>().get<Asset>(std::move(name));
}

}  // namespace vant
