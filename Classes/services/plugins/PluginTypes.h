/*
 * Defines the plug-in families and ties each to a label and a table through PluginTypes. The enum
 * is the template argument, so a kind of one family cannot be looked up in another's table, even
 * where both have a Facebook or GooglePlay. Each family has its own registeredPlugins map, shared
 * by the whole program.
 */
#pragma once

#include <map>
#include <string>

namespace kelvaro::plugin {

enum class AnalyticsPluginType { Flurry, Google };
enum class AdsPluginType { Colony, Admob, Chartboost, Facebook, Flurry, Vungle, Unity };
enum class DataPluginType { GooglePlay };
enum class SocialPluginType { Facebook, GameCenter, GooglePlay };
enum class UserPluginType { Facebook, GameCenter, GooglePlay, GooglePlus };
enum class BaaSPluginType { Baasbox, Parse };
enum class SharePluginType { Facebook, GooglePlus };

/// A family of plug-ins.
template <class Family>
struct PluginTypes {
    // Has no value here: a new family needs its own specialization below, or using its name fails
    // to link.
    static const char* const name;

    /// The plug-in name of each kind; `KelvaroPluginManager` fills it.
    static inline std::map<Family, std::string> registeredPlugins;
};

template <>
inline const char* const PluginTypes<AnalyticsPluginType>::name = "PLUGIN_TYPE(Analytics)";
template <>
inline const char* const PluginTypes<AdsPluginType>::name = "PLUGIN_TYPE(Ads)";
template <>
inline const char* const PluginTypes<DataPluginType>::name = "PLUGIN_TYPE(Data)";
template <>
inline const char* const PluginTypes<SocialPluginType>::name = "PLUGIN_TYPE(Social)";
template <>
inline const char* const PluginTypes<UserPluginType>::name = "PLUGIN_TYPE(User)";
template <>
inline const char* const PluginTypes<BaaSPluginType>::name = "PLUGIN_TYPE(BaaS)";
template <>
inline const char* const PluginTypes<SharePluginType>::name = "PLUGIN_TYPE(Share)";

} // namespace kelvaro::plugin
