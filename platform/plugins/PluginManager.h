#pragma once

#include "plugins/Protocols.h"

#include <memory>

namespace plugins {

/// Owns the loaded plug-ins, by name. Engine thread only.
class PluginManager {
public:
    static PluginManager& instance();

    /// The plug-in of that name, made as a `T` unless it is loaded already. Null for a null name
    /// and when Java has no such class.
    template <class T = Protocol>
    T* load(const char* name) {
        if (name && !find(name)) {
            keep(name, std::make_unique<T>(name));
        }
        return dynamic_cast<T*>(find(name));
    }

    /// Null when it is not loaded.
    Protocol* find(const char* name) const;

    void unload(const char* name);
    void unloadAll() { loaded_.clear(); }

private:
    PluginManager() = default;

    void keep(const char* name, std::unique_ptr<Protocol> plugin);

    std::map<std::string, std::unique_ptr<Protocol>> loaded_;
};

} // namespace plugins
