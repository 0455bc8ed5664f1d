/*
 * Shows an item's balance as text and animates changes. While on screen, the label listens for
 * balance events; these and the setters lead to `updateText`, which shows the number at once,
 * starts a count or shows "∞". The last balance is the target, while the shown number is what the
 * text says now, so the two differ during a count. Formats are checked before they are stored,
 * because `show` passes them on with a single int.
 */
#include "components/store/ItemLabel.h"

#include "components/store/StoreItems.h"
#include "components/store/StoreManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/files/Value.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int CountActionTag = 4660;
// A change of 3 takes 0.3 seconds; from 10 units on, the limit of one second applies.
constexpr double UnitsCountedPerSecond = 10;
constexpr double MaxCountDuration = 1;

/// Widths and precisions stay below 100, so that a format cannot ask for a huge text.
constexpr std::size_t MaxFieldDigits = 2;

/// Drops up to `most` leading characters of the set; false when there was none.
bool skip(std::string_view& text, std::string_view characters, std::size_t most) {
    // When all characters belong to the set, the search gives `npos`, and the minimum with the
    // size brings that down to the whole text.
    const std::size_t count = std::min({text.find_first_not_of(characters), text.size(), most});
    text.remove_prefix(count);
    return count > 0;
}

// "x%d" and "%5d%%" pass. "%s", "%ld" and "%*d" fail, since they would read something other than
// one int. "%100d" fails too: two digits are skipped and the third is no conversion.
bool hasOneIntegerConversion(std::string_view format) {
    constexpr std::string_view Digits = "0123456789";
    int conversions = 0;
    for (auto start = format.find('%'); start != format.npos; start = format.find('%')) {
        format.remove_prefix(start + 1);
        if (skip(format, "%", 1)) {
            continue;
        }
        skip(format, "-+ 0", format.size());
        skip(format, Digits, MaxFieldDigits);
        if (skip(format, ".", 1)) {
            skip(format, Digits, MaxFieldDigits);
        }
        if (!skip(format, "diuoxX", 1)) {
            return false;
        }
        ++conversions;
    }
    return conversions == 1;
}

} // namespace

ItemLabel* ItemLabel::create() {
    return engine::create<ItemLabel>();
}

void ItemLabel::setItemId(const std::string& itemId) {
    if (itemId != itemId_) {
        itemId_ = itemId;
        updateText();
    }
}

void ItemLabel::setDisplayFormat(const std::string& format) {
    if (format != displayFormat_ && acceptDisplayFormat(format)) {
        updateText();
    }
}

void ItemLabel::updateText() {
    updateText(store::StoreManager::getInstance()->getItemBalance(itemId_));
}

void ItemLabel::updateText(int balance) {
    // The count is stopped, or its next step would overwrite the sign. Forgetting the shown number
    // makes an unchanged balance appear again once the lives are limited.
    if (itemId_ == Item::Life.getItemId() && ItemPack::UnlimitedLives.get() != 0) {
        stopActionsWithTag(CountActionTag);
        shownNumber_.reset();
        setString("∞");
        return;
    }
    if (lastBalance_ && balance != *lastBalance_) {
        countTo(balance);
    } else if (shownNumber_ != balance && !actionWithTag(CountActionTag)) {
        // The first number, the one after "∞", or that of a count which leaving the screen cut off.
        show(balance);
    }
    lastBalance_ = balance;
}

void ItemLabel::onEnter() {
    Label::onEnter();
    using Listener = store::StoreEventListener;
    auto* dispatcher = store::StoreEventDispatcher::getInstance();
    const auto callback = [this](const std::string& itemId, int balance, int) {
        onBalanceChanged(itemId, balance);
    };
    listeners_ = {dispatcher->addListener<Listener::GoodBalanceChanged>(callback),
                  dispatcher->addListener<Listener::CurrencyBalanceChanged>(callback)};
    // Changes made while the label was off screen reached no listener, so it catches up here.
    updateText();
}

void ItemLabel::onExit() {
    Label::onExit();
    // The dispatcher holds only weak pointers, so releasing the handles ends the calls into this
    // label.
    listeners_.clear();
}

bool ItemLabel::onAssignMemberVariable(engine::Ref*, std::string_view, engine::Node*) {
    return false;
}

bool ItemLabel::onAssignCustomProperty(engine::Ref* target, std::string_view name,
                                       const engine::Value& value) {
    if (target != this) {
        return false;
    }
    const std::string text = value.asString();
    if (name == "type" && (text == "life" || text == "gem" || text == "bird" || text == "hammer")) {
        setItemId(text);
    } else if (name == "format") {
        acceptDisplayFormat(text);
    }
    return false;
}

bool ItemLabel::acceptDisplayFormat(const std::string& format) {
    if (!hasOneIntegerConversion(format)) {
        engine::log::error("ItemLabel",
                           "The format needs exactly one integer conversion: " + format);
        return false;
    }
    displayFormat_ = format;
    return true;
}

void ItemLabel::onBalanceChanged(const std::string& itemId, int balance) {
    if (itemId == itemId_) {
        updateText(balance);
    } else if (itemId == ItemPack::UnlimitedLives.getItemId() &&
               itemId_ == Item::Life.getItemId()) {
        // The event's balance belongs to the unlimited item, so the number of lives is fetched
        // separately.
        updateText();
    }
}

// Must run before `updateText` stores the new balance, because the count starts from the old one.
// From 10 to 25 it takes one second, and halfway 17.5 is cut to 17.
void ItemLabel::countTo(int balance) {
    // In doubles, because a float cannot hold every balance.
    const double from = *lastBalance_;
    const double to = balance;
    const double duration = std::min(std::abs(to - from) / UnitsCountedPerSecond, MaxCountDuration);
    const auto showProgress = [this, from, to](double progress) {
        show(static_cast<int>(std::lerp(from, to, progress)));
    };
    // Two counts at once would both write the text.
    stopActionsWithTag(CountActionTag);
    runAction(engine::actions::tween(static_cast<float>(duration), 0, 1, showProgress),
              CountActionTag);
}

void ItemLabel::show(int number) {
    shownNumber_ = number;
    setString(engine::format(displayFormat_.c_str(), number));
}
