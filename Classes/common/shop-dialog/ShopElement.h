#pragma once

namespace shop {

/// The mixin of the shop's nodes, of which at most one child of any parent has the focus. An
/// override calls its base and then changes its look.
class ShopElement {
public:
    /// Takes the focus from the siblings.
    virtual void focus();
    virtual void unfocus() {}

protected:
    ~ShopElement() = default;
};

} // namespace shop
