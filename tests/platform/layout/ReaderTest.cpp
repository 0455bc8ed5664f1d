/*
 * Checks how JSON layouts become node trees: each test writes small layouts to disk, reads them
 * through a loader library, then inspects the nodes and the captured log. Panel and Card are the
 * receivers, created by their own loaders and offered the members that the layouts name; Panel
 * also takes custom properties, resolves handlers and hears when it is loaded. A library keeps
 * what it has parsed, so the fixture gives each layout a new file name. Taking lines from the log
 * removes them, so the order of those checks matters.
 */
#include "layout/Reader.h"

#include "engine/files/Value.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "layout/MemberBinder.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using support::capturedLog;
using support::isNear;
using support::writeFile;

// Lives as long as the process and is not emptied between tests, so a test that compares the whole
// of it must come before others that read a Panel.
std::vector<std::string> story;

/// Takes part in reading in every way, and tells the story of it.
class Panel : public Node,
              public layout::MemberAssigner,
              public layout::LoadedListener,
              public layout::SelectorResolver {
public:
    // Notes the offer before deciding, so refused offers are part of the story too. A false answer
    // lets the offer travel on to the next taker outwards. A panel named "outer" knows "icon" and
    // "outerPart"; one without a name knows "icon" and "Part".
    bool onAssignMemberVariable(Ref* target, std::string_view member, Node* node) override {
        story.push_back(name() + " is offered " + std::string(member));
        return target == this && layout::MemberBinder(member, node)
                                     .optional("icon", icon)
                                     .optional(name() + "Part", part);
    }

    // The name is already set when custom properties arrive, which is why it can open the line.
    bool onAssignCustomProperty(Ref*, std::string_view key, const Value& value) override {
        story.push_back(name() + " has " + std::string(key) + "=" + value.asString());
        return true;
    }

    void onNodeLoaded() override { story.push_back(name() + " is loaded"); }

    // A null handler means that the name is unknown here, and the reader then reports it. The
    // lambda holds a bare pointer to the panel, so it must not be called once the panel is gone.
    Handler onResolveHandler(std::string_view handler) override {
        return handler == "onPress" ? Handler([this] { ++presses; }) : nullptr;
    }

    Sprite* icon = nullptr;
    // The binder fills weak pointers as well as raw ones like the icon.
    WeakPtr<Node> part;
    int presses = 0;
};

class PanelLoader : public layout::NodeLoader {
    Node* createNode() override { return make<Panel>(); }
};

class LayoutReader : public support::EngineTest {
protected:
    LayoutReader() { library_.add("Panel", make<PanelLoader>()); }

    // The file is written with its extension but asked for without it. Each test has its own
    // fixture and library, so its first layout is "screen1".
    template <class T = Node>
    T* read(const std::string& json) {
        const std::string name = "screen" + std::to_string(++files_);
        writeFile(name + ".json", json);
        return layout::readAs<T>(name, library_);
    }

    layout::LoaderLibrary library_ = layout::LoaderLibrary::standard();
    // Also tells a test which name the latest layout got, to look for it in the log.
    int files_ = 0;
};

TEST_F(LayoutReader, MeasuresLengthsAgainstTheParentAndTheRootAgainstTheWindow) {
    // The children stand before the size in the text, yet are measured against the root's final
    // size, so the order of keys must not decide the order of work.
    Node* root = read(R"({"children": [
        {"size": ["100%-8", "10%"], "frame": "swatches/swatch-white", "position": ["25%+3", "100%-20"]}
    ], "size": ["50%", 200]})");

    ASSERT_TRUE(root);
    // Half of a window 568 wide is 284; the plain 200 is taken as it is.
    EXPECT_EQ(root->contentSize(), (Size{284, 200}));
    const Node* child = root->children().at(0);
    // A quarter of 284 plus 3 is 74, and the whole of 200 less 20 is 180.
    EXPECT_TRUE(isNear(child->position(), {74, 180}));
    // 284 less 8 is 276, and a tenth of 200 is 20.
    EXPECT_TRUE(isNear(child->contentSize().pointAt({1, 1}), {276, 20}));
}

TEST_F(LayoutReader, AppliesPropertiesToTheClassTheySuggest) {
    // No class is named, so the keys alone have to lead to a nine-slice sprite.
    auto* sprite = read<NineSliceSprite>(R"({"frame": "swatches/swatch-framed", "insets": 4,
        "scale": [-1, 2], "rotation": 30, "anchor": [0, 1], "color": "#102030", "opacity": 7, "z": -1,
        "visible": false, "blendFunc": "add"})");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->scale(), (Vec2{-1, 2}));
    EXPECT_EQ(sprite->rotation(), 30);
    EXPECT_EQ(sprite->anchor(), (Vec2{0, 1}));
    // The six digits give red, green and blue, while the alpha of 7 comes from the opacity.
    EXPECT_EQ(sprite->displayedColor(), (Color4{0x10, 0x20, 0x30, 7}));
    EXPECT_EQ(sprite->localZ(), -1);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->blendFunc(), BlendFunc::Additive);

    // Here the text keys lead to a label. The outline colour has eight digits, the last two being
    // its alpha.
    auto* label = read<Label>(R"({"string": "Hi", "fontName": "Marker Felt.ttf", "fontSize": 9,
        "outline": [2, "#11223344"], "shadow": [1, -2, "#000000", 3], "shrink": true,
        "horizontalAlignment": "right", "verticalAlignment": "top", "dimensions": [50, 20]})");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), (Size{50, 20}));
    EXPECT_EQ(label->outline().color, (Color4{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(label->shadow().offset, (Vec2{1, -2}));
    EXPECT_EQ(label->shadow().blur, 3);
    EXPECT_TRUE(label->format().shrinksToFit);
    EXPECT_EQ(label->format().horizontal, HorizontalAlignment::Right);
    EXPECT_EQ(label->format().vertical, VerticalAlignment::Top);
}

TEST_F(LayoutReader, AnIncludedRootIsTheNodeItselfAndMembersGoToTheNearestTaker) {
    writeFile("widget.json", R"({"class": "Panel", "name": "inner", "tag": 1, "scale": 2,
        "custom": {"a": 1, "b": "kept"},
        "children": [{"member": "icon", "frame": "swatches/swatch-white"}]})");
    // The including entry replaces the widget's tag and its custom "a", leaves "b" and the scale
    // alone, and adds its child after the widget's own.
    auto* outer = read<Panel>(R"({"class": "Panel", "name": "outer", "children": [
        {"include": "widget", "tag": 5, "custom": {"a": true}, "children": [{"member": "outerPart"}]}
    ]})");

    ASSERT_TRUE(outer);
    // Custom properties are merged key by key and come first. Inner knows "icon" and "innerPart",
    // so it refuses "outerPart", which then moves out to outer. When a node's children are done,
    // its assigner is called once more with a placeholder name, to fill required members that are
    // still empty, and then the node hears that it is loaded. Inner finishes both before outer
    // does.
    EXPECT_THAT(story, testing::ElementsAre("inner has a=true", "inner has b=kept",
                                            "inner is offered icon", "inner is offered outerPart",
                                            "outer is offered outerPart",
                                            "inner is offered (stand-ins)", "inner is loaded",
                                            "outer is offered (stand-ins)", "outer is loaded"));
    auto* inner = dynamic_cast<Panel*>(outer->childWithTag(5));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->scaleX(), 2);
    EXPECT_EQ(inner->icon, inner->children().at(0));
    EXPECT_EQ(outer->part.get(), inner->children().at(1));
    EXPECT_FALSE(outer->icon);
    EXPECT_EQ(layout::read("widget", library_)->tag(), 1) << "an override must not stick";
}

TEST_F(LayoutReader, LaterStylesAndOwnKeysWin) {
    writeFile("styles.json", R"({"base": {"tag": 1, "z": 1, "rotation": 1},
        "derived": {"style": "base", "z": 2}, "other": {"rotation": 3, "name": "style"}})");
    // "derived" takes tag 1 from "base" but sets z to 2, and "other", being later in the list,
    // sets the rotation to 3. The node's own name wins although it stands before the styles in the
    // text.
    Node* node = read(R"({"name": "own", "style": ["derived", "other"]})");

    ASSERT_TRUE(node);
    EXPECT_EQ(node->tag(), 1);
    EXPECT_EQ(node->localZ(), 2);
    EXPECT_EQ(node->rotation(), 3);
    EXPECT_EQ(node->name(), "own");
}

TEST_F(LayoutReader, AMemberOfTheWrongClassIsReportedInTheBindersNameAndCountsAsBound) {
    // Without a class or a telling key the child is a plain node, where the icon has to be a
    // sprite.
    auto* panel = read<Panel>(R"({"class": "Panel", "children": [{"member": "icon"}]})");

    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->icon);
    EXPECT_FALSE(panel->children().at(0)->isVisible()) << "what it holds is not shown";
    // The line names the function in which the binder was made, and so leads to the code that
    // declares the member.
    EXPECT_EQ(capturedLog().take("function:onAssignMemberVariable line:"), 1);
}

/// Needs its title and its button, and may have a badge.
class Card : public Node, public layout::MemberAssigner {
public:
    bool onAssignMemberVariable(Ref*, std::string_view member, Node* node) override {
        return layout::MemberBinder(member, node)
            .bind("title", title)
            .bind("button", button)
            .optional("badge", badge);
    }

    Label* title = nullptr;
    WeakPtr<ControlButton> button;
    Sprite* badge = nullptr;
};

class CardLoader : public layout::NodeLoader {
    Node* createNode() override { return make<Card>(); }
};

TEST_F(LayoutReader, AMissingMemberOrOneOfTheWrongClassGetsAStandInThatIsNeitherSeenNorTouched) {
    library_.add("Card", make<CardLoader>());
    // The first layout lacks both required members. The second offers a sprite as the title and a
    // label as the button, and its sprite holds a label that must vanish along with it.
    const std::string layouts[] = {
        R"({"class": "Card"})",
        R"({"class": "Card", "children": [
            {"member": "title", "frame": "swatches/swatch-white", "children": [
                {"string": "Held", "fontName": "Marker Felt.ttf"}]},
            {"member": "button", "string": "Go", "fontName": "Marker Felt.ttf"}]})",
    };
    for (const std::string& json : layouts) {
        SCOPED_TRACE(json);
        auto* card = shown(read<Card>(json));
        ASSERT_TRUE(card);
        EXPECT_EQ(capturedLog().take("function:onAssignMemberVariable line:"), 2);
        // The lines counted above are gone from the log, so a second report about the title would
        // show up here.
        EXPECT_EQ(capturedLog().take("class:Card member:title"), 0) << "one line each";
        ASSERT_TRUE(card->title && card->button);
        EXPECT_FALSE(card->badge);
        EXPECT_TRUE(layout::StandIns::holds(*card->title));
        const WeakPtr<Node> standIn(card->title);

        card->title->setString("Shown?");
        card->button->setContentSize({1136, 640});
        int presses = 0;
        card->button->setHandler([&presses] { ++presses; });
        tap(card->button.get());
        EXPECT_EQ(presses, 0);
        EXPECT_EQ(drawFrame().drawCalls, 0) << "neither the stand-ins nor the wrong nodes";

        show(Scene::create());
        step();
        EXPECT_FALSE(standIn) << "it goes with its owner";
    }
}

TEST_F(LayoutReader, AStandInIsReportedOnceWithItsOwnersClassAndMember) {
    library_.add("Card", make<CardLoader>());
    // The button fits, the title is missing and the badge is a label instead of a sprite, which
    // makes two lines in the log.
    const Card* card = read<Card>(R"({"class": "Card", "children": [{"member": "button",
        "class": "ControlButton"}, {"member": "badge", "string": "x", "fontName": "Marker Felt.ttf"}]})");

    ASSERT_TRUE(card);
    EXPECT_EQ(capturedLog().take("class:Card member:title"), 1);
    EXPECT_EQ(capturedLog().take("member:badge"), 1) << "an optional member of the wrong class";
    EXPECT_EQ(card->button.get(), card->children().at(0));
    EXPECT_FALSE(layout::StandIns::holds(*card->button));
    EXPECT_FALSE(card->badge);
    // Both expected lines have been taken, so whatever is left would be one report too many.
    EXPECT_EQ(capturedLog().take(), 0);
}

TEST_F(LayoutReader, RegistersArchivesBeforeAnyNodeIsCreatedAndParsesOnlyOnce) {
    // Asks for a frame by its bare name while the root is being created. The layout mentions the
    // archive only in a child, so the reader has to gather archives from the whole file before it
    // makes the first node.
    struct EagerLoader : layout::NodeLoader {
        Node* createNode() override { return Sprite::createWithFrameName("swatch-glass.png"); }
    };
    library_.add("Eager", make<EagerLoader>());
    EXPECT_TRUE(read(R"({"class": "Eager", "children": [{"frame": "swatches/swatch-white"}]})"));

    // With the frames gone, the second read must register the archive again, even though it uses
    // the layout parsed earlier and never sees the new text.
    SpriteFrameCache::instance().clear();
    writeFile("screen1.json", "never looked at again");
    EXPECT_TRUE(layout::read("screen1", library_));
}

TEST_F(LayoutReader, AControlButtonCallsItsHandlerForATapThatEndsOnItWhileEnabled) {
    auto* panel = shown(read<Panel>(R"({"class": "Panel", "children": [
        {"class": "ControlButton", "handler": "onPress", "frame": "swatches/swatch-framed",
         "size": [80, 30], "position": [100, 100], "string": "Go", "fontName": "Marker Felt.ttf"}]})"));
    // Casting to a reference throws if the child has another class, so the test cannot go on with
    // a null button.
    auto& button = dynamic_cast<ControlButton&>(*panel->children().at(0));

    tap({135, 110});
    EXPECT_EQ(panel->presses, 1);
    // One drag leaves the button and the other arrives from outside. Neither counts, as a touch
    // has to begin and end on the button.
    drag({100, 100}, {100, 200});
    drag({100, 200}, {100, 100});
    // Hiding the parent is enough to stop a tap. It is shown again before the button is disabled,
    // so that each condition is tried alone.
    panel->setVisible(false);
    tap(&button);
    panel->setVisible(true);
    button.setEnabled(false);
    tap(&button);
    EXPECT_EQ(panel->presses, 1);
}

TEST_F(LayoutReader, RefusesABadFileWithOneLineThatNamesIt) {
    writeFile("styles.json", R"({"loop": {"style": "loop"}})");
    writeFile("ping.json", R"({"children": [{"include": "pong"}]})");
    writeFile("pong.json", R"({"include": "ping"})");
    writeFile("twice0.json", "{}");
    // Each level includes the one below it twice, so "twice30" would grow to 2 to the power of 30
    // leaves, over a thousand million. It contains no ring, so looking for rings is not enough to
    // refuse it.
    for (int level = 1; level <= 30; ++level) {
        const std::string half = R"({"include": "twice)" + std::to_string(level - 1) + R"("})";
        writeFile("twice" + std::to_string(level) + ".json",
                  R"({"children": [)" + half + "," + half + "]}");
    }
    // These are broken or far too deeply nested texts, misspelt keys, values of the wrong form or
    // out of range, such as an opacity of 256, and names that lead nowhere or back to themselves.
    const std::string bad[] = {"",
                               R"({"children": [{)",
                               "[]",
                               std::string(100000, '['),
                               R"({"children": {}})",
                               R"({"postion": [1, 2]})",
                               R"({"position": [1]})",
                               R"({"position": ["50", 0]})",
                               R"({"size": ["nan%", 0]})",
                               R"({"scale": 1e30})",
                               R"({"opacity": 256})",
                               R"({"color": "#12345g"})",
                               R"({"frame": "swatch-white"})",
                               R"({"custom": {"a": []}})",
                               R"({"verticalAlignment": "left"})",
                               R"({"children": [{"class": "Unknown"}]})",
                               R"({"include": "missing"})",
                               R"({"include": "ping"})",
                               R"({"include": "twice30"})",
                               R"({"style": "missing"})",
                               R"({"style": "loop"})"};

    for (const std::string& json : bad) {
        SCOPED_TRACE(json.substr(0, 60));
        EXPECT_FALSE(read(json));
        // The line names the layout that was asked for, even where the fault lies in an included
        // file or in the styles.
        EXPECT_EQ(capturedLog().take("screen" + std::to_string(files_)), 1);
    }
    EXPECT_FALSE(layout::readScene("nowhere", library_));
    EXPECT_EQ(capturedLog().take("nowhere"), 1);
}

TEST_F(LayoutReader, ReportsWhatNobodyTakesAndBuildsTheRest) {
    // Unlike the faults of a bad file, these do not stop the reading: each costs one line, and its
    // node is still made. The panel has no name, so "lostMember" is neither its "icon" nor its
    // "Part".
    Node* root = read(R"({"class": "Panel", "children": [
        {"frame": "swatches/lost-frame"}, {"member": "lostMember"}, {"outline": [1, "#000000"]},
        {"class": "ControlButton", "handler": "lostHandler"}]})");

    ASSERT_TRUE(root);
    EXPECT_EQ(root->children().size(), 4U);
    for (const char* lost : {"lost-frame", "lostMember", "outline", "lostHandler"}) {
        EXPECT_EQ(capturedLog().take(lost), 1) << lost;
    }
}

} // namespace
