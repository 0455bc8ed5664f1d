#pragma once

#include "components/store/StoreEventDispatcher.h"
#include "engine/text/Label.h"
#include "layout/Interfaces.h"

#include <optional>
#include <string>
#include <vector>

/// Shows the balance of a store item, and counts up or down to each new one while it is on screen.
/// Unlimited lives show as "∞".
///
/// A layout sets the custom properties "type" ("life", "gem", "bird" or "hammer") and "format".
class ItemLabel : public engine::Label, public layout::MemberAssigner {
public:
    static ItemLabel* create();

    const std::string& getItemId() const { return itemId_; }
    void setItemId(const std::string& itemId);

    const std::string& getDisplayFormat() const { return displayFormat_; }

    /// A `printf` format with exactly one conversion of an int; any other is logged and ignored.
    void setDisplayFormat(const std::string& format);

    /// The balance that is shown or being counted to; -1 until there has been one.
    int getItemBalance() const { return lastBalance_.value_or(-1); }

    void updateText();
    void updateText(int balance);

    void onEnter() override;
    void onExit() override;

    bool onAssignMemberVariable(engine::Ref* target, std::string_view name,
                                engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, std::string_view name,
                                const engine::Value& value) override;

private:
    bool acceptDisplayFormat(const std::string& format);
    void onBalanceChanged(const std::string& itemId, int balance);
    void countTo(int balance);
    void show(int number);

    std::string displayFormat_ = "%d";
    std::string itemId_;
    std::optional<int> lastBalance_;
    /// None while the text is no number.
    std::optional<int> shownNumber_;
    std::vector<store::StoreEventDispatcher::Handle> listeners_;
};
