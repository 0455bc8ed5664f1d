/*
 * Tests the loaders that build buttons, labels and other nodes from JSON layouts. A test registers
 * loaders under class names in the fixture's library. Then read writes the JSON to a file and has
 * the layout reader build the node from it. The trees show how GenericLoader passes a tag type and
 * stored arguments on to a node's own create function.
 */
#include "engine/text/Label.h"
#include "layout/Reader.h"
#include "loaders/QOGenericLoader.h"
#include "support/EngineTest.h"
#include "widgets/QOButton.h"
#include "widgets/QONodeButton.h"

namespace qo {
namespace {

// A tag that is not instantiated here. It selects Tree::create<Oak> and supplies the first half of
// the name.
struct Oak {
    static constexpr const char* Name = "oak ";
};

struct Fir {
    static constexpr const char* Name = "fir ";
};

class Tree : public engine::Node {
public:
    template <class Kind>
    static Tree* create(const std::string& season) {
        // The name records both inputs, the tag and the argument, so a test can read from it how
        // the node was made.
        auto* tree = engine::make<Tree>();
        tree->setName(Kind::Name + season);
        return tree;
    }
};

class Loaders : public support::EngineTest {
protected:
    template <class T = engine::Node>
    T* read(const std::string& name, std::string_view json) {
        // The reader is given the name without its ending, so the two must match.
        support::writeFile(name + ".json", json);
        return layout::readAs<T>(name, library);
    }

    /// The scale while a finger rests on the button.
    engine::Vec2 pressedScaleOf(TouchListener* button) {
        // The node goes on screen first, because the touch is aimed at the middle of its box
        // there.
        engine::Node* node = shown(button->getListeningNode());
        const engine::Vec2 middle = node->boundingBox().center();
        button->setZoom(true);
        touchDown(middle);
        advance(0.1F);
        touchUp(middle);
        // No frame runs between lifting the finger and this line, so the scale is still the
        // pressed one.
        return node->scale();
    }

    layout::LoaderLibrary library = layout::LoaderLibrary::standard();
};

TEST_F(Loaders, ButtonsZoomFromTheLayoutsScaleAndKeepItsFrame) {
    library.add("Area", GenericLoader<ActiveNodeButton, NodeButtonLoader>::loader());
    library.add("Button", GenericLoader<ActiveButton, ButtonLoader>::loader());

    auto* area =
        read<NodeButton>("area", R"({"class": "Area", "size": [40, 40], "scale": [2, 1]})");
    ASSERT_TRUE(area);
    // Pressing multiplies the layout's scale by 1.15 on both axes: 2 becomes 2.3 and 1 becomes
    // 1.15. For the button below, 0.8 becomes 0.92.
    EXPECT_TRUE(support::isNear(pressedScaleOf(area), {2.3F, 1.15F}));

    auto* button = read<Button>(
        "button", R"({"class": "Button", "frame": "swatches/swatch-white", "scale": 0.8})");
    ASSERT_TRUE(button && button->frame());
    EXPECT_EQ(button->getSpriteFrameForState(ButtonState::Normal), button->frame());
    EXPECT_TRUE(support::isNear(pressedScaleOf(button), {0.92F, 0.92F}));
}

TEST_F(Loaders, TextTakesTheLabelPropertiesAndIgnoresBlending) {
    library.add("Text", engine::make<UiTextLoader>());
    auto* text = read<engine::Label>("text", R"({"class": "Text", "fontName": "Marker Felt.ttf",
        "string": "12", "color": "#ff0000", "dimensions": [60, 30], "blendFunc": "add"})");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "12");
    EXPECT_EQ(text->color(), (engine::Color3{255, 0, 0}));
    EXPECT_EQ(text->contentSize(), (engine::Size{60, 30}));
    // The blendFunc property must be passed over without even a line in the log.
    EXPECT_EQ(support::capturedLog().take(), 0);
}

TEST_F(Loaders, TagsChooseTheFactoryAndVariablesAreReadLate) {
    std::string season = "spring";
    // A variable is kept by reference, so it must outlive the reading of the layout. The temporary
    // given to Fir has to be stored by value, as it is gone after the statement.
    library.add("Oak", GenericLoader<Tree, layout::NodeLoader, Oak>::loader(season));
    library.add("Fir", GenericLoader<Tree, layout::NodeLoader, Fir>::loader(std::string(season)));
    season = "winter";

    auto* wood =
        read("wood", R"({"children": [{"class": "Oak"}, {"class": "Fir"}, {"class": "Fir"}]})");
    ASSERT_TRUE(wood);
    std::string names;
    for (engine::Node* tree : wood->children()) {
        names += tree->name() + ", ";
    }
    // Oak sees the later winter and Fir its own spring. The second Fir shows that the stored
    // string is not used up by the first.
    EXPECT_EQ(names, "oak winter, fir spring, fir spring, ");
}

} // namespace
} // namespace qo
