/*
 * Maps each kind of plug-in to its name and has the framework load it. Creating the manager fills
 * the name tables, so a load through it finds them ready. Analytics and ads plug-ins come back as
 * their own classes, the other families as the general Protocol. A call to end unloads everything,
 * and the next getInstance starts afresh.
 */
#include "services/plugins/KelvaroPluginManager.h"

#include <utility>

namespace kelvaro::plugin {

namespace {

KelvaroPluginManager* instance = nullptr;

/// The names come in the order of the family's values.
template <class Family>
void registerPlugins(std::initializer_list<const char*> names) {
    // Counting starts at 0, so each family's values have to run from 0 without gaps. AdsAdmob,
    // second in its list, is filed under 1.
    int value = 0;
    for (const char* name : names) {
        // Assignment overwrites, so a manager created again after end adds no duplicates.
        PluginTypes<Family>::registeredPlugins[static_cast<Family>(value++)] = name;
    }
}

} // namespace

KelvaroPluginManager* KelvaroPluginManager::getInstance() {
    if (!instance) {
        instance = new KelvaroPluginManager;
    }
    return instance;
}

void KelvaroPluginManager::end() {
    // The pointer is cleared before the delete, so getInstance cannot hand out the dying manager;
    // a second call deletes null, which does nothing.
    delete std::exchange(instance, nullptr);
}

KelvaroPluginManager::KelvaroPluginManager() : framework_(plugins::PluginManager::instance()) {
    registerPlugins<AnalyticsPluginType>({"AnalyticsFlurry", "AnalyticsGoogle"});
    registerPlugins<AdsPluginType>({"AdsColony", "AdsAdmob", "AdsChartboost", "AdsFacebook",
                                    "AdsFlurry", "AdsVungle", "AdsUnity"});
    registerPlugins<DataPluginType>({"DataGooglePlay"});
    registerPlugins<SocialPluginType>({"SocialFacebook", "SocialGameCenter", "SocialGooglePlay"});
    registerPlugins<UserPluginType>(
        {"UserFacebook", "UserGameCenter", "UserGooglePlay", "UserGooglePlus"});
    registerPlugins<BaaSPluginType>({"BaaSBaasbox", "BaaSParse"});
    registerPlugins<SharePluginType>({"ShareFacebook", "ShareGooglePlus"});
}

KelvaroPluginManager::~KelvaroPluginManager() {
    // Reaches whatever the shared framework holds, not just what was loaded through this class.
    framework_.unloadAll();
}

analytics::GoogleProtocolAnalytics*
KelvaroPluginManager::loadAnalyticsPlugin(AnalyticsPluginType kind) {
    return framework_.load<analytics::GoogleProtocolAnalytics>(getPluginName(kind));
}

ads::AdmobProtocolAds* KelvaroPluginManager::loadAdsPlugin(AdsPluginType kind) {
    // A kind that was not registered sends a null name on to the framework.
    return framework_.load<ads::AdmobProtocolAds>(getPluginName(kind));
}

plugins::Protocol* KelvaroPluginManager::loadDataPlugin(DataPluginType kind) {
    return framework_.load(getPluginName(kind));
}

plugins::Protocol* KelvaroPluginManager::loadSocialPlugin(SocialPluginType kind) {
    return framework_.load(getPluginName(kind));
}

plugins::Protocol* KelvaroPluginManager::loadUserPlugin(UserPluginType kind) {
    return framework_.load(getPluginName(kind));
}

plugins::Protocol* KelvaroPluginManager::loadBaaSPlugin(BaaSPluginType kind) {
    return framework_.load(getPluginName(kind));
}

plugins::Protocol* KelvaroPluginManager::loadSharePlugin(SharePluginType kind) {
    return framework_.load(getPluginName(kind));
}

} // namespace kelvaro::plugin
