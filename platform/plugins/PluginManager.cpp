#include "plugins/PluginManager.h"

namespace plugins {

PluginManager& PluginManager::instance() {
    // Never destroyed: by the time of static destruction the Java VM may be gone.
    static auto* const manager = new PluginManager;
    return *manager;
}

Protocol* PluginManager::find(const char* name) const {
    const auto found = name ? loaded_.find(name) : loaded_.end();
    return found == loaded_.end() ? nullptr : found->second.get();
}

void PluginManager::unload(const char* name) {
    if (name) {
        loaded_.erase(name);
    }
}

void PluginManager::keep(const char* name, std::unique_ptr<Protocol> plugin) {
    if (plugin->isLoaded()) {
        loaded_.emplace(name, std::move(plugin));
    }
}

} // namespace plugins
