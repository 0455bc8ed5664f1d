#pragma once

#include "common/LayoutOwner.h"
#include "widgets/QOGroupNode.h"
#include "widgets/QONodeButton.h"

#include <initializer_list>

class ZoomInButton;

/// A row of the home scene: its buttons slide out from under the one that opens it, and a tap
/// beside the row puts them away. Its layout shows it open, on the nine-slice "background".
class ButtonRow : public qo::ActiveNodeButton, public qo::GroupNode, public LayoutOwner {
public:
    bool init() override;

protected:
    struct Entry {
        ZoomInButton* button;
        /// Its name in analytics.
        const char* label;
        std::function<void()> action;
    };

    bool bindMembers(layout::MemberBinder members) override;

    /// Wires the buttons and collapses the row, once the layout has loaded.
    void setUp(float duration, const Entry& opener, std::initializer_list<Entry> entries);

    void toggle();
    /// A tap beside the row.
    virtual void pressed();

private:
    engine::Node* background_ = nullptr;
    bool expanded_ = false;
};
