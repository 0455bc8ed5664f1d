/*
 * Tests the queue through which dialogs are shown and hidden, together with the back key. Requests
 * to show or hide become actions that run one after another, and an action ends when the dialog
 * reports the end of its slide. Popup adds its pushes and pops to a story string owned by the
 * fixture. The tests advance time until the queue has settled and compare the story, whose order
 * is the order in which dialogs opened and closed.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "scenes/QODialog.h"
#include "scenes/QODialogManager.h"
#include "scenes/QOTransitionScene.h"
#include "support/EngineTest.h"
#include "widgets/QOBackButtonListener.h"

namespace qo {
namespace {

using engine::Node;
using engine::actions::callAfter;

constexpr float SlideTime = 0.2F;
constexpr engine::Vec2 OnDialog{150, 150};
constexpr engine::Vec2 BesideDialog{10, 10};

/// Notes its name with "+" when it is pushed and with "-" when it is popped.
class Popup : public Dialog, public BackButtonListener<Popup> {
public:
    Popup(std::string& story, char name) : story_(story), name_(name) {
        init();
        setContentSize({100, 100});
        setPosition({100, 100});
    }

    void onBackButtonPressed() override { hide(); }

private:
    void internalShow(int level) override {
        // The began callbacks come before the push, so their notes precede the plus sign in the
        // story. The ended call is what lets the next action start, so it must follow every show,
        // here after the slide.
        invokeOnShowBeganCallbacks();
        Node* container = Node::create();
        container->addChild(this);
        pushDialog(container, this, level);
        story_ += {'+', name_};
        runAction(callAfter(SlideTime, [this] { invokeOnShowEndedCallbacks(); }));
    }

    void internalHide() override {
        invokeOnHideBeganCallbacks();
        runAction(callAfter(SlideTime, [this] {
            // The dialog leaves the stack before the ended call, because that call starts the next
            // action at once. The other way round, a following dialog would be pushed while this
            // one was still on the stack.
            popDialog(this);
            story_ += {'-', name_};
            invokeOnHideEndedCallbacks();
        }));
    }

    // Refers to the fixture's string, which must outlive the popup.
    std::string& story_;
    char name_;
};

class Dialogs : public support::EngineTest {
protected:
    Dialog* open(char name) {
        Dialog* dialog = engine::make<Popup>(story, name);
        // This asks for the dialog to be shown. It may still be waiting in the queue when it is
        // returned.
        dialog->show();
        return dialog;
    }

    const std::string& storyOnceSettled() {
        // Two seconds hold about ten slides of 0.2 seconds, more than a test here has waiting at
        // one time.
        advance(2);
        return story;
    }

    std::string story;
    DialogManager& manager = *DialogManager::getInstance();
};

TEST_F(Dialogs, OpenOneAtATimeAndOnlyTheTopOneListens) {
    const engine::WeakPtr a = open('a');
    const engine::WeakPtr b = open('b');
    // Showing a dialog that is already asked for must not queue it again: the story has a single
    // +a.
    a->show();
    step();
    // After one frame a is still sliding in, so b has to wait.
    EXPECT_EQ(story, "+a");
    EXPECT_EQ(storyOnceSettled(), "+a+b");
    EXPECT_EQ(manager.getParentNode(), a->parent());

    // This point lies inside the popup's square from 100 to 200, so the tap must not close it.
    tap(OnDialog);
    EXPECT_EQ(storyOnceSettled(), "+a+b");
    tap(BesideDialog);
    // The second tap comes while b is already closing, and must not close a as well.
    tap(BesideDialog);
    EXPECT_EQ(storyOnceSettled(), "+a+b-b");
    pressBack();
    EXPECT_EQ(storyOnceSettled(), "+a+b-b-a");
    // Once popped, the dialogs are no longer owned by anything, so both weak pointers are empty.
    EXPECT_FALSE(a || b);
}

TEST_F(Dialogs, PauseTheSceneBeneath) {
    auto* button = ActiveNodeButton::create();
    button->setContentSize({200, 200});
    button->setClickCallback([&] { story += " click"; });
    button->runAction(callAfter(0.1F, [&] { story += " action"; }));
    scene().addChild(button);

    Dialog* dialog = open('a');
    tap(OnDialog);
    // The action was due after 0.1 seconds and two have passed, yet neither it nor the click has
    // run.
    EXPECT_EQ(storyOnceSettled(), "+a");
    dialog->hide();
    // Leaves time for the slide of 0.2 seconds and then for the button's action, which goes on
    // where it was paused.
    advance(1);
    tap(OnDialog);
    EXPECT_EQ(story, "+a-a action click");
}

TEST_F(Dialogs, CallbacksRunByPriorityAndTheNextActionStartsFirst) {
    // The parameter pack lets the same lambda serve as a callback whatever arguments it is given.
    const auto note = [&](const char* text) { return [this, text](auto...) { story += text; }; };
    Dialog* dialog = engine::make<Popup>(story, 'a');
    // Lower numbers run first, and equal ones in the order they were added, so 5 and 5 give 3
    // before 4.
    dialog->addOnShowBeganCallback(note("3"), 5)
        ->addOnShowBeganCallback(note("2"), 0)
        ->addOnShowBeganCallback(note("4"), 5)
        ->addOnShowBeganCallback(note("1"), -1)
        ->addOnShowEndedCallback(note(" shown"))
        ->addOnHideBeganCallback([&](Node* parent, Dialog* hiding) {
            story += parent == hiding->parent() ? " hiding" : " lost";
        })
        ->addOnHideEndedCallback(note(" hidden"))
        ->show();
    dialog->hide();
    open('b');
    // The ended call starts the next action before it runs its own callbacks. Hence hiding stands
    // before shown, and +b before hidden.
    EXPECT_EQ(storyOnceSettled(), "1234+a hiding shown-a+b hidden");
}

TEST_F(Dialogs, ACallbackThatThrowsDoesNotLeaveTheQueueLocked) {
    open('a')->addOnHideBeganCallback([](auto...) { throw std::runtime_error("broken"); })->hide();
    open('b');
    // The began callbacks run before the slide out is started. The -a therefore proves that the
    // exception was stopped inside that call and did not cut internalHide short.
    EXPECT_EQ(storyOnceSettled(), "+a-a+b");
    EXPECT_EQ(support::capturedLog().take("broken"), 1);
}

TEST_F(Dialogs, HidingTheTopDialogGoesAheadOfLaterActions) {
    open('a');
    manager.hideDialog();
    open('b');
    EXPECT_EQ(storyOnceSettled(), "+a-a+b");

    manager.hideDialog();
    // Just b is open, so this second call finds no dialog. It is logged once, and c must still
    // open.
    manager.hideDialog();
    open('c');
    EXPECT_EQ(storyOnceSettled(), "+a-a+b-b+c");
    EXPECT_EQ(support::capturedLog().take("function:getCurrentDialog"), 1);
}

TEST_F(Dialogs, ACoveredDialogHidesOnceItIsOnTop) {
    Dialog* a = open('a');
    Dialog* b = open('b');
    // While b covers it, a cannot close. The request waits without holding up c.
    a->hide();
    Dialog* c = open('c');
    EXPECT_EQ(storyOnceSettled(), "+a+b+c");
    b->hide();
    c->hide();
    open('d');
    // The request for b waits in the same way until c is gone. The old request for a is then met
    // before d opens, though b and d were asked for later.
    EXPECT_EQ(storyOnceSettled(), "+a+b+c-c-b-a+d");
}

TEST_F(Dialogs, AReplacedSceneTakesItsStackAndItsLockWithIt) {
    // The strong reference keeps the dialog alive after its scene is replaced.
    const engine::RefPtr a = open('a');
    a->hide();
    show(engine::Scene::create());
    Dialog* b = open('b');
    // The hiding of a never finishes, as the missing -a shows, and still b opens in the new scene.
    EXPECT_EQ(storyOnceSettled(), "+a+b");
    EXPECT_EQ(b->parent()->parent(), &scene());
}

TEST_F(Dialogs, AShowWaitsForTheSceneThatIsStillLoading) {
    const engine::RefPtr incoming = engine::Scene::create();
    auto* transition =
        TransitionScene::Builder().setInSceneCallback([&] { return incoming.get(); }).build();
    transition->run();
    step();
    Dialog* dialog = open('a');
    // The transition has not loaded its texture, so the dialog stays queued however much time
    // passes.
    EXPECT_EQ(storyOnceSettled(), "");

    transition->loadTexture();
    EXPECT_EQ(storyOnceSettled(), "+a");
    // The parent is the popup's container, and the container must sit in the incoming scene, not
    // in the transition.
    EXPECT_EQ(dialog->parent()->parent(), incoming);
}

class Screen : public Node, public BackButtonListener<Screen> {
public:
    void onBackButtonPressed() override { ++presses; }

    int presses = 0;
};

TEST_F(Dialogs, TheBackKeyReachesOnlyTheTopmostListenerOnScreen) {
    const engine::RefPtr lower = engine::make<Screen>();
    const engine::RefPtr upper = engine::make<Screen>();
    scene().addChild(lower);
    pressBack();
    scene().addChild(upper);
    pressBack();
    // Still 1 after the second press, which went to the listener added on top.
    EXPECT_EQ(lower->presses, 1);
    EXPECT_EQ(upper->presses, 1);
}

} // namespace
} // namespace qo
