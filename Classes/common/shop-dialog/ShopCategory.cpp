/*
 * Defines the single event that carries a newly selected shop tab.
 */
#include "common/shop-dialog/ShopCategory.h"

const qo::EventInfo<shop::ShopCategory> shop::SwitchTab("SwitchTab");
