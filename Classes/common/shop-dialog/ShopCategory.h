#pragma once

#include "data/QOEventInfo.h"

namespace shop {

/// The tabs of the shop.
enum class ShopCategory { Gem, Item };

/// Makes a tab the current one; every tab and tab button hears it.
extern const qo::EventInfo<ShopCategory> SwitchTab;

} // namespace shop
