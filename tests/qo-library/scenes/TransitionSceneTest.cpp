/*
 * Takes a transition from a red scene to a blue one and checks the pixels, the clicks and the
 * order of the hooks. The builder makes the transition and start runs it, then loadTexture begins
 * the loading and finish hands over to the new scene. Every hook adds to one story string, so a
 * single comparison covers both which hooks ran and in what order.
 */
#include "engine/render/ColorLayer.h"
#include "engine/render/TextureCache.h"
#include "scenes/QOTransitionScene.h"
#include "support/EngineTest.h"
#include "support/QOToString.h"
#include "widgets/QONodeButton.h"

namespace qo {
namespace {

using engine::Scene;
using support::capturedLog;

constexpr engine::Color3 Red{255, 0, 0};
constexpr engine::Color3 Blue{0, 0, 255};
constexpr engine::Vec2 Anywhere{100, 100};

class Narrated : public TransitionScene {
public:
    std::string story;

private:
    void onTextureLoaded(const std::string& fileName, engine::Texture* texture) override {
        // A null texture, as for a file that is not there, leaves a question mark after the name.
        story += fileName + (texture ? " " : "? ");
    }
    void onLoadingTextureBegan() override { story += "began "; }
    void onLoadingTextureEnded() override { story += "ended "; }
    void onPhaseChanged(Phase phase) override { story += toString(static_cast<int>(phase), " "); }
};

class Loading : public support::GraphicsTest {
protected:
    Loading() {
        show(outgoing);
        // The blue scene is made only when the transition calls this, not while the fixture is set
        // up.
        builder.setInSceneCallback([this] { return newScene(Blue); });
    }

    /// Filled with the colour, and one large button.
    Scene* newScene(engine::Color3 color) {
        Scene* scene = Scene::create();
        auto* button = ActiveNodeButton::create();
        // The button covers the scene, so a tap at any point inside reaches it.
        button->setContentSize(scene->contentSize());
        button->setClickCallback([this] { ++clicks; });
        button->addChild(engine::ColorLayer::create(color));
        scene->addChild(button);
        return scene;
    }

    Narrated* start() {
        auto* transition = static_cast<Narrated*>(builder.build());
        transition->run();
        step();
        return transition;
    }

    int clicks = 0;
    // The weak pointer does not keep the scene alive, so a test can see when it has been
    // destroyed.
    engine::WeakPtr<Scene> outgoing = newScene(Red);
    TransitionScene::BuilderOf<Narrated> builder;
};

TEST_F(Loading, LoadsMissingImagesInTurnBetweenTheTwoScenes) {
    // An image that is already cached never reaches onTextureLoaded, which is why the story below
    // names only the other two.
    engine::TextureCache::instance().addImage("orange.jpg");
    builder.addImageFilenames({"absent.png", "orange.jpg", "quarters.png"});
    Narrated* transition = start();
    EXPECT_EQ(colorAt(Anywhere), Red);
    tap(Anywhere);

    transition->loadTexture();
    EXPECT_FALSE(outgoing->isRunning());
    EXPECT_EQ(colorAt(Anywhere), engine::Black);
    EXPECT_EQ(transition->getFilenames().size(), 1U);
    advance(0.2F);
    EXPECT_EQ(transition->story, "0 1 began absent.png? quarters.png ended 2 ");
    EXPECT_EQ(capturedLog().take("absent.png"), 1);
    EXPECT_EQ(colorAt(Anywhere), Blue);
    // The blue scene is visible by now, but its button must stay deaf until finish has been
    // called.
    tap(Anywhere);
    EXPECT_EQ(clicks, 0);

    transition->finish();
    step();
    tap(Anywhere);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(outgoing);
}

TEST_F(Loading, TellsItsOwnerWhenNoSceneCanBeBuilt) {
    bool told = false;
    builder.setInSceneCallback([] { return nullptr; }).setFailureCallback([&] { told = true; });
    Narrated* transition = start();
    transition->loadTexture();
    drawFrame();
    EXPECT_TRUE(told);
    // The story stops after "began": without a scene, no later phase is entered and the end of
    // loading is not told.
    EXPECT_EQ(transition->story, "0 1 began ");
    EXPECT_EQ(capturedLog().take("could not be built"), 1);

    // A click in a fresh scene shows that the failed transition does not go on blocking input.
    show(newScene(Blue));
    tap(Anywhere);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Loading, CanBeReplacedWhileAnImageIsLoading) {
    builder.addImageFilenames({"orange.jpg", "quarters.png"});
    // Held weakly, so that the check below can tell whether the replaced transition is gone
    // although its loading had begun.
    const engine::WeakPtr transition = start();
    transition->loadTexture();
    show(newScene(Red));
    advance(0.2F);
    EXPECT_FALSE(transition);
    EXPECT_EQ(colorAt(Anywhere), Red);
    // Destroying the transition at this point logs one line. It has to be taken, or the test would
    // fail at its end.
    EXPECT_EQ(capturedLog().take("function:~TransitionScene"), 1);
}

} // namespace
} // namespace qo
