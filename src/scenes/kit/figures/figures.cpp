/*
 * Turns a character into a complete figure on a scene object. The character's role is modelled and
 * its clips are built once, then kept in a static table that figures, ragdolls and skins share.
 * Adding a figure follows a fixed order: the model puts its joints on the object, the anchors are
 * looked up among those joints, and the prop and mask are hung on the anchors.
 */
#include "scenes/kit/figures/figures.h"

#include <mutex>

#include "platform/renderer/mesh_renderer.h"
#include "scenes/kit/figures/cast/role.h"
#include "scenes/kit/figures/shadow.h"

namespace vant {
namespace {

// In the right hand's space; the left grip uses it with x negated.
constexpr Vec3 kGripInHand{-0.035f, -0.085f, 0};
constexpr float kFaceDepth = 0.104f;
constexpr float kCatchDistance = 0.62f;

// The default takes the office workers, Clerk to Manager. A character added to the enum without a
// case here becomes a worker too.
Role roleOf(Character who) {
    switch (who) {
        case Character::OfficeBoss: return officeBoss();
        case Character::Lord: return lord();
        case Character::Secretary: return secretary();
        case Character::SmallEnemy: return smallEnemy();
        case Character::DarkBoss: return darkBoss();
        case Character::ChristmasBoss: return christmasBoss();
        case Character::Cyborg: return cyborg();
        case Character::SecurityGuard: return securityGuard();
        case Character::Patroller: return patroller();
        case Character::AgentGuard: return agentGuard();
        case Character::Father: return father();
        case Character::Mother: return mother();
        case Character::FactionMember: return factionMember();
        default: return worker(who);
    }
}

// An empty function gives null, which addFigure tests before it adds a prop or mask.
MeshPtr meshOf(const std::function<void(Shapes&)>& sculpt) {
    if (!sculpt) return nullptr;
    Shapes shapes;
    sculpt(shapes);
    return shapes.mesh();
}

/// A role, modelled and rehearsed.
struct Actor {
    explicit Actor(Character who)
        : role(roleOf(who)),
          model(modelPerson(role.look)),
          clips(Repertoire(role.look.physique, role.manner).clips),
          prop(meshOf(role.prop)),
          mask(meshOf(role.mask)) {}

    // Has to stay the first member: members are initialised in the order they are declared, and
    // the others are built from this one.
    Role role;
    FigureModel model;
    std::vector<Clip> clips;
    MeshPtr prop;
    MeshPtr mask;
};

// Each character has its own flag, so threads asking for the same one wait for a single build
// while different ones can be built side by side. The reference stays valid because the table is
// static.
const Actor& actorFor(Character who) {
    static std::array<std::once_flag, kCharacterCount> made;
    static std::array<std::optional<Actor>, kCharacterCount> actors;
    std::optional<Actor>& actor = actors.at(size_t(who));
    std::call_once(made.at(size_t(who)), [&] { actor.emplace(who); });
    return *actor;
}

Animator& addAnimator(Object& root, const Actor& actor) {
    auto& animator = root.add<Animator>();
    for (const Clip& clip : actor.clips) animator.addState(clip).pacedByMovement();
    // Comes after the loop, which adds the state looked up here.
    animator.state("get up").uninterrupted().then("idle");
    return animator;
}

// The names are those the modelling gives its joints, so a joint renamed there must be renamed
// here. The results are used without a test, so a model needs all of them, "Trance" included.
void addAnchors(Figure& figure, Object& body, const Physique& physique) {
    figure.hips = body.findDescendant("Hips");
    figure.chest = body.findDescendant("Chest");
    figure.head = body.findDescendant("Head");
    figure.trance = body.findDescendant("Trance");
    figure.trance->setActive(false);
    figure.eyes = figure.head->addChild("Eyes", {0, kRightEye.y, kFaceDepth});
    figure.rightEye = figure.eyes->addChild("EyeR", kRight * kRightEye.x);
    figure.leftEye = figure.eyes->addChild("EyeL", kLeft * kRightEye.x);
    figure.rightGrip = body.findDescendant("HandR")->addChild("GripR", kGripInHand);
    figure.leftGrip = body.findDescendant("HandL")->addChild("GripL", kGripInHand * Vec3(-1, 1, 1));

    // With a head scale of 1 the target is 0.06 above the head joint. The view stands 0.62 ahead
    // of that and is turned by 180 degrees to look back.
    const Vec3 face = physique.headOnChest() + kUp * (0.06f * physique.head);
    figure.catchView = figure.chest->addChild("CatchView", face + kForward * kCatchDistance, euler(0, 180, 0));
}

/// The factor that makes `color` out of `base`, if it is a shade of that.
std::optional<float> shadeWithin(uint32_t color, uint32_t base) {
    // The factor is the ratio of the two lengths: (0.4, 0.3, 0.2) against (0.8, 0.6, 0.4) gives
    // 0.5. The tolerance absorbs the rounding down in shaded(). A black base makes the comparison
    // false, so nothing counts as its shade.
    const Vec3 own = Color::hex(color).rgb();
    const Vec3 other = Color::hex(base).rgb();
    const float factor = length(own) / length(other);
    return distance(own, other * factor) < 0.006f ? std::optional(factor) : std::nullopt;
}

FigureModel::Recolouring recolouring(const Look& look, Skin skin) {
    const uint32_t face = look.face.skin;
    const Clothes& clothes = look.clothes;
    const auto dressed = [&](uint32_t complexion, uint32_t eyes, uint32_t hair, uint32_t suit, uint32_t trim) {
        // Captures by value because the function outlives this call. Exact colours are tested
        // before shades, so trousers that are a shade of the jacket still get the trim. Lapels
        // painted at 1.35 times the jacket come out at about 1.35 times the new suit.
        return [=](uint32_t color) {
            if (color == look.face.iris) return eyes;
            if (color == look.face.hairColor) return hair;
            if (color == clothes.tie || color == clothes.trousers) return trim;
            if (const auto shade = shadeWithin(color, face)) return shaded(complexion, *shade);
            if (const auto shade = shadeWithin(color, clothes.color)) return shaded(suit, *shade);
            return color;
        };
    };
    // Takes the green channel as brightness. With a floor of 0.55, a green of 0 gives 0.55 of the
    // tint, 0.5 gives 0.775 and 1 gives all of it.
    const auto grey = [](uint32_t tint, float floor) {
        return [=](uint32_t color) { return shaded(tint, floor + (1 - floor) * Color::hex(color).g); };
    };
    switch (skin) {
        case Skin::Jester: return dressed(0xf4f0ea, 0xff4fa0, 0xf07818, 0xc22a2a, 0xe8b820);
        case Skin::Spectre: return dressed(0x4f6f66, 0xb6ffe6, 0xdfe8e4, 0xb9c4c0, 0x1f4a44);
        case Skin::Stone: return grey(0xb4b2aa, 0.55f);
        case Skin::Charred: return grey(0x3a322e, 0.3f);
        case Skin::Own: break;
    }
    return {};
}

}  // namespace

// Clerk is 13 of 19, which leaves six workers: 8 and -8 both give 13 + 2, the intern. Taking the
// remainder before abs keeps the lowest int from overflowing.
Character officeWorker(int number) {
    constexpr int kFirst = int(Character::Clerk);
    return Character(kFirst + std::abs(number % (kCharacterCount - kFirst)));
}

void prepareFigure(Character who) { actorFor(who); }

Figure addFigure(Object& root, Character who, Ref<Object> body) {
    const Wiring wiring;
    const Actor& actor = actorFor(who);
    const Physique& physique = actor.role.look.physique;
    // The animator goes on root in either case; joints, renderer and shadow go on body.
    if (!body) body = root;

    Figure figure{.height = physique.height()};
    figure.renderer = actor.model.addTo(*body);
    figure.animator = addAnimator(root, actor);
    addAnchors(figure, *body, physique);
    addShadow(*body, 0.5f * physique.shoulders);
    if (actor.prop) {
        figure.prop = figure.rightGrip->addChild("Prop");
        figure.prop->add<MeshRenderer>(actor.prop, makeMaterial());
        figure.prop->setActive(actor.role.showsProp);
    }
    if (actor.mask) figure.mask = figure.head->addChild("Mask").add<MeshRenderer>(actor.mask, makeMaterial());
    return figure;
}

Ragdoll& addRagdoll(Object& root, Character who) { return Ragdoll::addTo(root, actorFor(who).model); }

// The recolouring compares against this character's own colours, so the material fits only figures
// of the same character.
MaterialPtr figureSkin(Character who, Skin skin) {
    const Actor& actor = actorFor(who);
    return actor.model.skin(recolouring(actor.role.look, skin));
}

}  // namespace vant
