#include "scenes/kit/enemies/cyborg.h"

#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "flow/level/GestorHaldoracion.h"
#include "platform/physics/body.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/light.h"
#include "player/camera/CamController.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/stage/Projectionist.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

constexpr float kAttackDistance = 1.4f;
constexpr float kDeathThroesSeconds = 1.6f;
constexpr float kCutsceneSeconds = 4.2f;
/// From the cyborg to where it waits out the cutscene.
constexpr Vec3 kOffStage{0, -30, 0};

/// Sets the cyborg going and halts it as the player comes and goes, and sees its catch through to the next day.
class CyborgHandler : public Component {
public:
    CyborgHandler(const LevelStage& stage, CtrlRobot& robot, const Bounds& territory)
        : stage_(stage), robot_(robot), territory_(territory) {}

    void beginCatch() {
        isCatching_ = true;
        robot_->animator->speed = 1;
        robot_->animator->play("attack", 0.1f);
        robot_->Electrolisis();
    }

    void endCatch() { start(sendPlayerBack()); }

    /// The rules leave it blind after a knock-out, and halted after a catch.
    void restart() {
        isRunning_ = hasWork();
        robot_->PlayerVisible(false);
        robot_->DetenteAgent();
        robot_->cancelAllCalls();
        robot_->PlayIdleAnim();
        robot_->esperando = robot_->isAttacking = false;
        if (isRunning_) robot_->EmpiezaMoverte();
    }

private:
    bool hasWork() const { return !stage_.game->enCinematica && territory_.contains(stage_.player.player->position()); }

    void onFrame() override {
        const bool isLying = !robot_->animator->enabled;
        fitColliderToBody(isLying);
        if (!isLying && !isCatching_ && !robot_->estoyMuerto && hasWork() != isRunning_) restart();
    }

    void onWake() override { standingHeight_ = robot_->miCapsula->height(); }
    void onBecameVisible() override { robot_->CorrerVisible(); }
    void onBecameInvisible() override { robot_->CorrerNoVisible(); }

    /// The weapon has to be able to hit it where it lies.
    void fitColliderToBody(bool isLying) {
        CapsuleCollider& trunk = *robot_->miCapsula;
        const float height = isLying ? 2 * trunk.radius() : standingHeight_;
        if (!isLying && trunk.height() == height) return;
        const Vec3 hips = object().pointToLocal(robot_->ragdollJoints.front().rb->object().position());
        trunk.setHeight(height);
        trunk.setCenter(kUp * (height / 2) + (isLying ? flat(hips) : Vec3(0)));
    }

    Routine sendPlayerBack() {
        // Leaving cutscene mode fades the screen in for a second, which must be over before the death fades it out.
        stage_.projectionist->curtain->setActive(true);
        stage_.game->ComunFin("");
        stage_.game->SecuenDead();
        // The cutscene has given back the wider view of the electrocution, with which it began.
        stage_.player.view->fieldOfView = CamController::kNormalFieldOfView;
        co_await seconds(1.1f);
        robot_->electroDead->setActive(false);
        isCatching_ = false;
        restart();
        robot_->aOficina();
        co_await seconds(0.6f);
        stage_.projectionist->curtain->setActive(false);
    }

    LevelStage stage_;
    Ref<CtrlRobot> robot_;
    Bounds territory_;
    float standingHeight_ = 0;
    bool isRunning_ = false;
    bool isCatching_ = false;
};

void addAnimation(const Walker& walker, CtrlRobot& robot) {
    Animator& animator = *walker.figure.animator;
    animator.state("idle").onTrigger(robot.poseTrigger);
    animator.state("walk").onTrigger(robot.andarTrigger);
    animator.state("attack").onTrigger(robot.atacaTrigger);
    animator.state("shocked").onTrigger(robot.soyKOTrigger);
    animator.event("step").add(robot, &CtrlRobot::sonidoPaso);
    standWhenStill(walker);
}

/// Lightning to either side of the head, and its light on the face.
Object& addDischarge(const Figure& figure) {
    Object& discharge = figure.chest->addChild("Discharge");
    for (const float side : {-1.0f, 1.0f})
        addEffect(discharge, Effect::ElectricArc, {side * 0.24f, 0.52f, 0.15f}, 0.8f);
    auto& light = discharge.addChild("Glow", {0, 0.25f, 0.6f}).add<Light>();
    light.color = Color::hex(0x9fd0ff);
    light.intensity = 1.2f;
    light.range = 2.4f;
    return discharge;
}

void addDefeat(const Walker& walker, CtrlRobot& robot) {
    Object& sparks = addEffect(*walker.figure.chest, Effect::Sparks).object();
    sparks.setActive(false);
    robot.defeated.add(sparks, &Object::setActive, true);
    robot.defeated.add(robot, [&robot] { robot.callLater("collapse", kDeathThroesSeconds, &CtrlRobot::RagdollSI); });
}

/// The cutscene manager sends the cyborg away as this starts, so a double stands in where it caught the player.
void addCatchCutscene(const LevelStage& stage, CtrlRobot& robot, CyborgHandler& handler) {
    Object& standIn = createObject("CyborgDouble");
    const Figure figure = addFigure(standIn, Character::Cyborg);
    addDischarge(figure);
    standIn.setActive(false);
    robot.caught.add(handler, &CyborgHandler::beginCatch);
    robot.caught.add(standIn, [&standIn, root = Ref(robot.object())] { standIn.setPose(root->pose()); });

    const Spot near(figure.catchView, kBack * 0.1f);
    const Cutscene script =
        Cutscene(kCutsceneSeconds)
            .showDuring(0, kCutsceneSeconds, standIn)
            .act(0, standIn, "idle", 0)
            .shot(0, {.from = {figure.catchView, kBack * 0.5f}, .to = near, .lookAt = figure.eyes, .fieldOfView = 60})
            .act(0.4f, standIn, "attack")
            .sound(0.7f, "RobotAlert")
            // The shake of the electrocution has just ended, and the end of a shake frees the player.
            .signal(2, stage.game, &GameGestor::NoMiraNoMueve)
            .sound(2, "shock")
            .shot(2, {.from = near, .lookAt = figure.eyes, .fieldOfView = 60, .shake = 3});
    addCutscene(stage, &GesTimeLine::CyborgDead, script, {.ending = calls(Ref(handler), &CyborgHandler::endCatch)});
    stage.cinema->poslejana = createObject("CyborgOffStage", robot.object().position() + kOffStage);
}

}  // namespace

Cyborg addCyborg(const LevelStage& stage, GestorHaldoracion& base, const Placement& at, Refs<Object> points,
                 const Bounds& territory) {
    const Wiring wiring;
    const Walker walker = addWalker("Cyborg", Character::Cyborg, at);
    walker.root.tag = tags::Robot;
    addHitZone(walker.root, walker.figure);

    auto& robot = walker.root.add<CtrlRobot>();
    robot.teGolpeo = "ImpactMetal";
    robot.meGolpean = "RobotDown";
    robot.audioCamina = "StepRobot";
    robot.audioelectro = "shock";
    robot.sitioPatrol = std::move(points);
    robot.miCapsula = walker.trunk;
    robot.misOjos = walker.sight;
    robot.gameCamera = stage.player.camera->object();
    robot.distanceToAttackFrom = kAttackDistance;
    robot.ragdollJoints = addRagdollJoints(walker.root, Character::Cyborg);
    robot.electroDead = addDischarge(walker.figure);
    robot.electroDead->setActive(false);
    robot.alerted.add([root = Ref(walker.root)] { audio::playAt("RobotAlert", root); });
    addAnimation(walker, robot);
    addDefeat(walker, robot);

    auto& handler = walker.root.add<CyborgHandler>(stage, robot, territory);
    robot.gotUp.add(handler, &CyborgHandler::restart);
    addCatchCutscene(stage, robot, handler);
    base.Zyborg = robot;
    stage.player.camera->Robot = walker.figure.eyes;
    return {walker, robot};
}

}  // namespace vant
