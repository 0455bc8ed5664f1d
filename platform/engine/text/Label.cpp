/*
 * Lays its text out anew whenever the text, font, format or effects change. The setters store
 * their value and call `typeset`, which sets the content size and builds the mesh that `draw`
 * hands on to the renderer.
 */
#include "engine/text/Label.h"

#include "engine/text/TextMesh.h"

namespace engine {

Label* Label::create() {
    return make<Label>();
}

Label* Label::create(std::string text, std::string_view fontName, float fontSize) {
    Label* label = create();
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    // Set last: while the string is empty the setters above skip the layout, so it is done once.
    label->setString(std::move(text));
    return label->font_ ? label : nullptr;
}

Label::Label() {
    Node::setAnchor(Center);
}

// Defined here because destroying `mesh_` needs the complete `TextMesh`, which the header only
// declares.
Label::~Label() = default;

void Label::setString(std::string text) {
    if (text != string_) {
        string_ = std::move(text);
        typeset();
    }
}

void Label::setFontName(std::string_view fontName) {
    if (Font* font = Font::named(fontName)) {
        font_ = font;
        typeset();
    }
}

void Label::setFontSize(float size) {
    format_.fontSize = size;
    typeset();
}

void Label::setLineSpacing(float factor) {
    format_.lineSpacing = factor;
    typeset();
}

void Label::setDimensions(Size dimensions) {
    format_.dimensions = dimensions;
    typeset();
}

void Label::setWrapWidth(float width) {
    format_.wrapWidth = width;
    typeset();
}

void Label::setShrinksToFit(bool shrinks) {
    format_.shrinksToFit = shrinks;
    typeset();
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    format_.horizontal = alignment;
    typeset();
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    format_.vertical = alignment;
    typeset();
}

void Label::setOutline(const TextOutline& outline) {
    outline_ = outline;
    typeset();
}

void Label::setShadow(const TextShadow& shadow) {
    shadow_ = shadow;
    typeset();
}

void Label::typeset() {
    // Dropped first, so that the early return below leaves no old text to draw.
    mesh_.reset();
    // Written as a negation so that a size that is not a number is refused as well.
    if (string_.empty() || !font_ || !(format_.fontSize > 0)) {
        setContentSize(format_.dimensions);
        return;
    }
    // The qualifier is needed, as the member of the same name hides the free function.
    TypesetText text = engine::typeset(string_, *font_, format_);
    // The size is read before `text` is moved into the mesh.
    setContentSize(text.size);
    mesh_ = std::make_unique<TextMesh>(*font_, std::move(text), outline_, shadow_);
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (mesh_) {
        mesh_->draw(renderer, toWorld, displayedColor(), globalZ());
    }
}

} // namespace engine
