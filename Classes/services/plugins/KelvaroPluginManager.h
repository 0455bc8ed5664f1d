#pragma once

#include "plugins/PluginManager.h"
#include "services/plugins/AdmobProtocolAds.h"
#include "services/plugins/GoogleProtocolAnalytics.h"
#include "services/plugins/PluginTypes.h"

namespace kelvaro::plugin {

/// Loads plug-ins by kind. The framework owns them; a load gives null when the kind has no name or
/// the app does not ship that plug-in.
class KelvaroPluginManager {
public:
    static KelvaroPluginManager* getInstance();

    /// Deletes the manager, which unloads every plug-in.
    static void end();

    virtual ~KelvaroPluginManager();

    /// Null for a value that has no entry.
    template <class Family>
    const char* getPluginName(Family kind) const {
        const auto& names = PluginTypes<Family>::registeredPlugins;
        const auto found = names.find(kind);
        return found == names.end() ? nullptr : found->second.c_str();
    }

    analytics::GoogleProtocolAnalytics* loadAnalyticsPlugin(AnalyticsPluginType kind);
    ads::AdmobProtocolAds* loadAdsPlugin(AdsPluginType kind);
    plugins::Protocol* loadDataPlugin(DataPluginType kind);
    plugins::Protocol* loadSocialPlugin(SocialPluginType kind);
    plugins::Protocol* loadUserPlugin(UserPluginType kind);
    plugins::Protocol* loadBaaSPlugin(BaaSPluginType kind);
    plugins::Protocol* loadSharePlugin(SharePluginType kind);

    void unloadAnalyticsPlugin(AnalyticsPluginType kind) { framework_.unload(getPluginName(kind)); }
    void unloadAdsPlugin(AdsPluginType kind) { framework_.unload(getPluginName(kind)); }
    void unloadDataPlugin(DataPluginType kind) { framework_.unload(getPluginName(kind)); }
    void unloadSocialPlugin(SocialPluginType kind) { framework_.unload(getPluginName(kind)); }
    void unloadUserPlugin(UserPluginType kind) { framework_.unload(getPluginName(kind)); }
    void unloadBaaSPlugin(BaaSPluginType kind) { framework_.unload(getPluginName(kind)); }
    void unloadSharePlugin(SharePluginType kind) { framework_.unload(getPluginName(kind)); }

private:
    KelvaroPluginManager();

    plugins::PluginManager& framework_;
};

} // namespace kelvaro::plugin
