/*
 * Hands out plug-in objects by asking KelvaroPluginManager for one kind within a family: ads,
 * analytics, user or social. Every function keeps the pointer it got in its own static local, so
 * later calls read that local and do not go back to the manager. The first two give concrete
 * types, the others a plain Protocol.
 */
#include "services/plugins/PluginProvider.h"

#include "services/plugins/KelvaroPluginManager.h"

namespace kq {

using namespace kelvaro::plugin;

ads::AdmobProtocolAds* PluginProvider::loadAdmobProtocolAds() {
    // The language runs this initializer once, even when threads race to it. A null result is kept
    // as well, so a later call does not try again.
    static auto* const plugin =
        KelvaroPluginManager::getInstance()->loadAdsPlugin(AdsPluginType::Admob);
    return plugin;
}

analytics::GoogleProtocolAnalytics* PluginProvider::loadGoogleProtocolAnalytics() {
    static auto* const plugin =
        KelvaroPluginManager::getInstance()->loadAnalyticsPlugin(AnalyticsPluginType::Google);
    return plugin;
}

plugins::Protocol* PluginProvider::loadGameCenterProtocolUser() {
    static auto* const plugin =
        KelvaroPluginManager::getInstance()->loadUserPlugin(UserPluginType::GameCenter);
    return plugin;
}

plugins::Protocol* PluginProvider::loadGameCenterProtocolSocial() {
    static auto* const plugin =
        KelvaroPluginManager::getInstance()->loadSocialPlugin(SocialPluginType::GameCenter);
    return plugin;
}

plugins::Protocol* PluginProvider::loadGooglePlayProtocolUser() {
    static auto* const plugin =
        KelvaroPluginManager::getInstance()->loadUserPlugin(UserPluginType::GooglePlay);
    return plugin;
}

plugins::Protocol* PluginProvider::loadGooglePlayProtocolSocial() {
    static auto* const plugin =
        KelvaroPluginManager::getInstance()->loadSocialPlugin(SocialPluginType::GooglePlay);
    return plugin;
}

} // namespace kq
