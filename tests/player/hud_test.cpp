/*
 * Checks what the screen tells the player and how its overlays behave. The Hud tests change what
 * he looks at and holds, then read prompt, buttons, reticle or icons. The Fade tests need no
 * player and follow one overlay's opacity over time, including a pause. The bloom test replaces
 * the drawing interface with a recorder and compares the sequence of passes.
 */
#include "platform/renderer.h"
#include "player/camera/FastMobileBloom.h"
#include "player/hud/DefaultHUD.h"
#include "player/hud/KELInteractableDebugger.h"
#include "player/hud/MinimalHUD.h"
#include "player/ui/Blink.h"
#include "player/ui/UIEffects.h"
#include "player_test.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using style::Icon;
using style::spriteOf;

class Hud : public PlayerTest {
protected:
    std::string prompt() const { return kit.hud->interactionLabel->get<Label>()->text; }
    Picture& reticle() const { return *kit.hud->reticle->get<Picture>(); }
    /// The context buttons that show.
    std::string buttons() const {
        std::string shown;
        // The names are joined without a separator in this fixed order: "UseStore" means that
        // those two show and the others do not.
        for (const char* name : {"Use", "Throw", "Store", "GetUp"}) shown += control(name).isActive() ? name : "";
        return shown;
    }
};

TEST_F(Hud, SaysWhatHisHandsCanDo) {
    auto& mug = addThrowable(Throwable::Mug, kAhead);
    auto& key = addItem(eInventoryItems::KEY1, kAhead + kRight);
    auto& wheel = addUsable(kAhead + kLeft, Vec3(0.3f));
    wheel.canInteractWithWhileHoldingObject = false;
    EXPECT_EQ(buttons(), "");
    aimAt(key);
    EXPECT_EQ(prompt(), "Red key");
    EXPECT_EQ(buttons(), "UseStore");
    EXPECT_EQ(reticle().sprite, kit.hud->activeReticle);

    use(mug);
    aimAt(key);
    EXPECT_EQ(prompt(), "Red key\nYour hands are full");
    // With full hands he cannot use the key but can still store it, so Use gives way to Throw
    // while Store stays.
    EXPECT_EQ(buttons(), "ThrowStore");
    EXPECT_EQ(reticle().sprite, kit.hud->unavailableReticle);
    aimAt(wheel);
    EXPECT_EQ(prompt(), "Use\nYou need both hands");

    kit.interaction->BeginCutscene();
    stepFrames();
    EXPECT_EQ(buttons(), "");
    EXPECT_FALSE(reticle().enabled);
}

TEST_F(Hud, PhotoModeEmptiesHisHandsAndHidesTheReticle) {
    use(addThrowable(Throwable::Mug, kAhead));
    kit.interaction->tomaFotos = true;
    kit.hud->PhotoIntera(true);
    stepFrames(2);
    EXPECT_FALSE(held());
    EXPECT_FALSE(reticle().enabled);
    aimAt(addUsable(kAhead + kLeft, Vec3(0.3f)));
    // Photo mode hides the reticle but must not stop him from using things.
    EXPECT_EQ(buttons(), "Use");
}

TEST_F(Hud, TheMinimalOneSaysItInIcons) {
    // The default HUD is removed first, so the minimal one is alone in reporting his state.
    destroyComponent(kit.hud);
    stepFrames();
    Ref<MinimalHUD> hud;
    wire([&] {
        Object& root = style::screen("Minimal", 1);
        // The test reads the HUD's icon fields without ever assigning them, so these child names
        // have to match what it looks for.
        for (const char* name : {"Reticle", "InteractionIcon", "NotificationIcon"}) root.addChild(name).add<Picture>();
        hud = root.add<MinimalHUD>();
        hud->interactionIconPickup = spriteOf(Icon::Hand);
        hud->interactionIconHandsFull = spriteOf(Icon::Blocked);
    });
    auto& mug = addThrowable(Throwable::Mug, kAhead);
    aimAt(mug);
    const Picture& icon = *hud->interactionIcon->get<Picture>();
    EXPECT_EQ(icon.sprite, spriteOf(Icon::Hand));
    use(addItem(eInventoryItems::KEY1, kAhead + kRight));
    stepFrames(2);
    EXPECT_FALSE(icon.enabled);
    aimAt(mug);
    EXPECT_EQ(icon.sprite, spriteOf(Icon::Blocked));

    hud->ShowNotification("");
    EXPECT_NEAR(secondsUntil([&] { return !hud->notificationIcon->isActive(); }), 2.5f, 0.05f);
}

TEST_F(Hud, TheDebuggerNamesWhatHeSeesAndHolds) {
    Object& root = style::screen("Debug", 1);
    const Label& text = style::hudText(root, "");
    root.add<KELInteractableDebugger>();
    use(addThrowable(Throwable::Mug, kAhead));
    stepFrames(2);
    // Taking the mug leaves its put-back spot in view, so the debugger names that spot and the
    // held mug side by side.
    EXPECT_EQ(text.text, "LookingAt: [(Put Back), type=NULL_TYPE]\nHolding: [Mug, type=PICKUP]");
}

TEST_F(Hud, ADiscoveredThingCanGoOutOfSightThreeSecondsLater) {
    auto& sign = addCaption(kAhead, Vec3(0.3f), "Sign");
    sign.deactiveOnDiscover = true;
    // The thing exists for 4 s before he looks at it, so the 3 s must run from the discovery and
    // not from its creation.
    stepSeconds(4);
    aimAt(sign);
    EXPECT_NEAR(secondsUntil([&] { return prompt().empty(); }), 3, 0.15f);
}

class Fade : public WorldTest {
protected:
    // The group is declared before the fader because members are initialised in this order and the
    // fader is added to the group's object.
    FadeGroup& group = createObject("Overlay").add<FadeGroup>();
    UIEffects& fader = group.object().add<UIEffects>();
};

TEST_F(Fade, StandsStillDuringAPauseAndBlocksInputOnlyWhenFadingIn) {
    stepFrames();
    fader.DoFadeIn();
    stepSeconds(0.1f);
    setTimeScale(0);
    stepFrames();
    const float paused = group.alpha;
    stepSeconds(2);
    EXPECT_EQ(group.alpha, paused);
    setTimeScale(1);
    // The fade ran 0.1 s before the pause and needs 0.9 s more, 1 s in all; the 2 s spent paused
    // do not count.
    EXPECT_NEAR(secondsUntil([&] { return !fader.degrada; }), 0.9f, 0.06f);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksPointer);

    fader.DoFadeOut();
    // Checked before a step, so the pointer must be released when the fade-out starts, not when it
    // ends.
    EXPECT_FALSE(group.blocksPointer);
    stepSeconds(1.1f);
    // Fading out an overlay that is already clear must not make it flash back: its opacity is read
    // right after the call.
    fader.DoFadeOut();
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(Fade, TheAlarmPulsesEveryTwoSecondsUntilCancelled) {
    group.alpha = 0;
    auto& blink = group.object().add<Blink>();
    blink.efecto = fader;
    blink.MiStart();
    const auto isBright = [&] { return group.alpha > 0.3f; };
    EXPECT_NEAR(secondsUntil(isBright), 1.1f, 0.05f);
    // The first pulse must have faded by now, or the next measurement would return 0. The second
    // comes at 1.1 + 1 + 1 = 3.1 s, 2 s after the first.
    stepSeconds(1);
    EXPECT_NEAR(secondsUntil(isBright), 1, 0.05f);
    blink.UpCanceldate();
    // Lets the pulse under way fade out; the 5 s that follow would hold at least two more if the
    // cancel had failed.
    stepSeconds(0.5f);
    EXPECT_FALSE(stepUntil(isBright, 5));
}

using Bloom = WorldTest;

TEST_F(Bloom, ShrinksBlursAndCombines) {
    struct Recorder : ImagePasses {
        std::string passes;

        // Real render targets are handed out so that the width of each pass can be read back.
        TexturePtr temporary(int width, int height) override { return makeRenderTarget(width, height); }
        void copy(const Texture&, Texture& to, const Material&, int pass) override {
            passes += fmt::format("{}:{} ", pass, to.width());
        }
        void copy(const Texture&, Texture&) override { passes += "copy "; }
    };
    auto& bloom = createObject("Camera").add<FastMobileBloom>();
    bloom.fastBloomMaterial = makeBloomMaterial();
    // Entries read pass:width. One iteration shrinks 800 to 200 and combines at 800; two add a
    // step down to 100 and one back up to 200. A plain copy would appear as "copy" and fail the
    // comparison.
    for (const auto& [iterations, passes] : {std::pair(1, "0:200 3:800 "), std::pair(2, "0:200 1:100 2:200 3:800 ")}) {
        Recorder recorder;
        bloom.blurIterations = iterations;
        bloom.apply(recorder, *makeRenderTarget(800, 400), *makeRenderTarget(800, 400));
        EXPECT_EQ(recorder.passes, passes);
    }
}

}  // namespace

}  // namespace vant
