#pragma once

#include "services/plugins/AdmobProtocolAds.h"
#include "services/plugins/GoogleProtocolAnalytics.h"

namespace kq {

/// Each function loads its plug-in on the first call and gives the same object ever after. The app
/// ships the first two; the others come back null.
class PluginProvider {
public:
    PluginProvider() = delete;

    static kelvaro::plugin::ads::AdmobProtocolAds* loadAdmobProtocolAds();
    static kelvaro::plugin::analytics::GoogleProtocolAnalytics* loadGoogleProtocolAnalytics();

    static plugins::Protocol* loadGameCenterProtocolUser();
    static plugins::Protocol* loadGameCenterProtocolSocial();
    static plugins::Protocol* loadGooglePlayProtocolUser();
    static plugins::Protocol* loadGooglePlayProtocolSocial();
};

} // namespace kq
