/*
 * Makes the templates for the particle effects, the hero's shadow and the shield. EffectTemplate
 * turns an Effect into a Recipe, wraps that in a template and keeps it for later calls. When the
 * template is built, BuildEffect puts the first layer on the root object and each further layer on
 * a child. The recipe's trigger decides whether the root starts hidden and plays on being shown,
 * or stays active and waits to be played. Offsets and directions are in the effect's own space,
 * with +z ahead.
 */
#include "content/effects/effects.h"

#include <map>

#include "content/kit/kit.h"
#include "engine/render/particle_system.h"
#include "track/world/scene_effects.h"

// The hero covers 16 to 32 units a second, so what should be seen around it is emitted in its own space and blown
// backward, and what happens on the track ahead is thrown forward to stay in view.
namespace tandril::content {
namespace {

using enum ParticleLook;

/// How an effect is set going; see the groups of Effect.
enum class Trigger { ShownOnce, WhileShown, Played };

struct Layer {
    ParticleSettings particles;
    Vec3 offset = kZero;
};

// A layer's time is its life, plus its duration where it keeps emitting. A one-time effect is
// hidden as a whole when the root's particles are done, so a longer layer further down the list
// would be cut off.
struct Recipe {
    const char* name;
    Trigger trigger;
    /// The first is the root's, and must outlast the others.
    std::vector<Layer> layers;
};

constexpr Color kGold = Rgb(0xffd23c);
constexpr Color kDust = Rgb(0xfff4e0, 0.8f);
constexpr Color kSpark = Rgb(0x9fe8ff);
// The camera follows the hero through whatever it leaves behind, so smoke thins out from about the hero's distance on.
constexpr float kSmokeClearance = 6.4f;
// Enough to put a glow behind the hero, which then keeps its own colours.
constexpr Vec3 kBeyondHero{0, 0.1f, 0.6f};

Layer Flash(Color color, float size, Vec3 offset = kBeyondHero) {
    return {{.look = Glow,
             .additive = true,
             .burst = 1,
             .speed = 0,
             .life = 0.18f,
             .size = size,
             .endSize = 1.5f,
             .color = color,
             .fadeOut = 0.8f},
            offset};
}

// The end size is a factor on the starting size, so the ring grows from a fifth of the given size
// to all of it: a size of 3 starts at 0.6 and ends at 3.
Layer Shockwave(Color color, float size) {
    return {{.look = Ring,
             .burst = 1,
             .speed = 0,
             .life = 0.3f,
             .size = size / 5,
             .endSize = 5,
             .color = color,
             .fadeOut = 0.7f,
             .nearFade = kSmokeClearance}};
}

// Speed and size are upper limits, and each star gets between 60 and 100 percent of them: a speed
// of 6 means 3.6 to 6. The gravity pulls stars down, while that of Puffs lifts them.
Layer Stars(int count, float speed, float size, float life, std::vector<Color> palette = {kGold, Color::kWhite}) {
    return {{.look = Star,
             .burst = count,
             .radius = 0.2f,
             .speed = {speed * 0.6f, speed},
             .gravity = {0, -4, 0},
             .drag = 3,
             .life = life,
             .size = {size * 0.6f, size},
             .endSize = 0.4f,
             .spin = {-400, 400},
             .palette = std::move(palette),
             .fadeOut = 0.3f}};
}

Layer Puffs(int count, float speed, float size, float life, Color color = kDust) {
    return {{.look = Puff,
             .burst = count,
             .radius = size * 0.2f,
             .speed = {speed * 0.5f, speed},
             .gravity = {0, 1, 0},
             .drag = 5,
             .life = life,
             .size = {size * 0.6f, size},
             .endSize = 1.6f,
             .spin = {-60, 60},
             .color = color,
             .fadeOut = 0.6f,
             .nearFade = kSmokeClearance}};
}

// The pull along -z sweeps the ring backward as it spreads, as if the hero were running out of it.
// The small offset lifts the puffs off the ground.
Layer GroundRing(int count, float size, Color color) {
    return {{.look = Puff,
             .burst = count,
             .radius = 0.2f,
             .flat = true,
             .speed = {2.2f, 3.2f},
             .gravity = {0, 1.5f, -9},
             .drag = 4,
             .life = {0.28f, 0.4f},
             .size = {size * 0.7f, size},
             .endSize = 1.7f,
             .spin = {-90, 90},
             .color = color,
             .fadeOut = 0.7f},
            {0, 0.1f, 0}};
}

Layer Debris(int count, Vec3 direction, float speed) {
    return {{.look = Square,
             .burst = count,
             .radius = 0.3f,
             .direction = direction,
             .spread = 50,
             .speed = {speed * 0.5f, speed},
             .gravity = {0, -14, 0},
             .life = 0.8f,
             .size = {0.12f, 0.3f},
             .spin = {-700, 700},
             .palette = {Rgb(0x8a5a36), Rgb(0xd9c3a0), Rgb(0x5a5266)},
             .fadeOut = 0.2f}};
}

std::vector<Layer> Explosion(float size) {
    Layer fire = Puffs(11, 6.5f * size, 0.8f * size, 0.36f);
    // Puffs has filled in the see-through cream of kDust, so the colour goes back to opaque white
    // before the flame palette is set.
    fire.particles.color = Color::kWhite;
    fire.particles.palette = {Rgb(0xfffbd0), Rgb(0xffe23c), Rgb(0xffa424)};
    fire.particles.endTint = Rgb(0xff4a1f);
    fire.offset = {0, 0.6f, 0.5f};
    return {Debris(14, {0, 0.6f, 1}, 22 * size), fire, Flash(Rgb(0xffb84d), 2.2f * size, {0, 1, 0.6f}),
            Shockwave(Color::kWhite, 4 * size)};
}

Layer Wind(float rate, Color color) {
    return {{.look = Streak,
             .rate = rate,
             .box = {2.6f, 1.8f, 2},
             .direction = kBack,
             .spread = 0,
             .speed = {26, 34},
             .life = 0.3f,
             .size = {0.06f, 0.1f},
             .stretch = 36,
             .color = color,
             .fadeIn = 0.2f,
             .fadeOut = 0.2f},
            {0, 1.9f, 4}};
}

// The switch has no default, so a compiler can warn about an effect without a recipe. For the
// effects that are shown once, keep the longest layer first when changing a life.
Recipe RecipeOf(Effect effect) {
    using enum Trigger;
    switch (effect) {
        // The sparkles live 0.3 seconds and so outlast the flash with its 0.18.
        case Effect::CoinPickup:
            return {"Coin pickup",
                    ShownOnce,
                    {{{.look = Sparkle,
                       .burst = 6,
                       .radius = 0.35f,
                       .direction = kForward,
                       .flat = true,
                       .speed = {1.5f, 3},
                       .drag = 4,
                       .life = 0.3f,
                       .size = {0.25f, 0.42f},
                       .endSize = 0.3f,
                       .palette = {kGold, Rgb(0xfff6c8)}}},
                     Flash(kGold.WithAlpha(0.45f), 1)}};
        case Effect::PowerupPickup:
            return {"Power-up pickup",
                    ShownOnce,
                    {Stars(16, 6, 0.4f, 0.6f, {kGold, Rgb(0xff6fb5), kSpark}), Flash(Color::kWhite, 1.4f),
                     Shockwave(kGold, 3)}};
        // The dizzy stars keep coming for 1.3 seconds and live 0.7 each, so the root is busy for
        // about 2 seconds and everything else has faded by then. At 9 a second that makes about 12
        // stars, some 6 of them in view at once.
        case Effect::Crash: {
            Layer dizzy{{.look = Star,
                         .rate = 9,
                         .duration = 1.3f,
                         .radius = 0.6f,
                         .flat = true,
                         .speed = 0.25f,
                         .gravity = {0, 2.4f, 0},
                         .life = 0.7f,
                         .size = 0.3f,
                         .spin = {200, 320},
                         .color = kGold,
                         .fadeIn = 0.2f}};
            return {"Crash",
                    ShownOnce,
                    {dizzy, Stars(12, 6, 0.45f, 0.7f), Puffs(8, 4, 0.6f, 0.5f), Flash(Color::kWhite, 2.6f),
                     Shockwave(Color::kWhite, 3)}};
        }
        case Effect::Stumble: return {"Stumble", ShownOnce, {Stars(6, 4, 0.3f, 0.55f), Puffs(4, 2.5f, 0.45f, 0.35f)}};
        case Effect::Splash:
            return {"Splash",
                    ShownOnce,
                    {{{.look = Disc,
                       .burst = 26,
                       .radius = 0.25f,
                       .spread = 32,
                       .speed = {3, 6},
                       .gravity = {0, -13, 0},
                       .life = 0.8f,
                       .size = {0.08f, 0.2f},
                       .palette = {Rgb(0x6fd0ff), Color::kWhite}}},
                     GroundRing(10, 0.4f, Rgb(0xd8f4ff, 0.9f))}};
        case Effect::Kaboom: return {"Kaboom", ShownOnce, Explosion(1)};
        // Puffs and stars both live 0.4 seconds. Giving only the stars a longer life would have
        // them vanish with the root before they fade.
        case Effect::EnemyPoof:
            return {
                "Enemy poof",
                ShownOnce,
                {Puffs(9, 6, 0.6f, 0.4f, Rgb(0xf4ecff, 0.9f)), Stars(9, 8, 0.45f, 0.4f), Shockwave(Color::kWhite, 3)}};
        case Effect::EnemyStarburst:
            return {"Enemy starburst",
                    ShownOnce,
                    {Stars(14, 9, 0.5f, 0.5f, {kGold, Rgb(0xff7a2e)}), Flash(kGold, 2.4f), Shockwave(kGold, 3)}};
        // The box spreads the rubble over the width and height of the opening, where Debris alone
        // would start it from one spot. Its 0.8 seconds make it the longest layer, so it goes
        // first.
        case Effect::TunnelBurst: {
            Layer rubble = Debris(36, kForward, 12);
            rubble.particles.box = {2, 1.2f, 0};
            rubble.particles.size = {0.25f, 0.6f};
            return {"Tunnel burst",
                    ShownOnce,
                    {rubble, Puffs(8, 14, 1, 0.3f, kDust.WithAlpha(0.6f)), Flash(Color::kWhite, 3.5f),
                     Shockwave(kSpark, 7)}};
        }
        // Rings close in on the target, from 5 down to a tenth of that, 0.5. With 7 a second
        // living 0.4 seconds, about three are in view at once, and the last is gone after 1.6
        // seconds.
        case Effect::TunnelTarget:
            return {"Tunnel target",
                    ShownOnce,
                    {{{.look = Ring,
                       .rate = 7,
                       .duration = 1.2f,
                       .speed = 0,
                       .life = 0.4f,
                       .size = 5,
                       .endSize = 0.1f,
                       .color = kSpark,
                       .fadeIn = 0.4f,
                       .fadeOut = 0.1f,
                       .nearFade = 2 * kSmokeClearance}}}};

        // The sparkles drift backward and a little up, while about two rings at a time swell from
        // 0.8 to 1.6 ahead of the centre. No layer sets a colour, so both keep the default of the
        // settings.
        case Effect::PowerupGlow:
            return {"Power-up glow",
                    WhileShown,
                    {{{.look = Sparkle,
                       .rate = 12,
                       .box = {0.4f, 0.4f, 0.2f},
                       .direction = {0, 0.5f, -1},
                       .spread = 20,
                       .speed = {1, 2},
                       .life = 0.45f,
                       .size = {0.2f, 0.32f},
                       .fadeIn = 0.2f}},
                     {{.look = Ring,
                       .rate = 3,
                       .speed = 0,
                       .life = 0.7f,
                       .size = 0.8f,
                       .endSize = 2,
                       .fadeIn = 0.3f,
                       .fadeOut = 0.6f},
                      {0, 0.1f, 0.6f}}}};
        // At 110 a second and 0.15 to 0.32 seconds each, between 16 and 35 sparks are in the air.
        // The glows stand still and live only 0.1 seconds, so two or three of different sizes
        // overlap and the light flickers.
        case Effect::GrindSparks:
            return {"Grind sparks",
                    WhileShown,
                    {{{.look = Streak,
                       .rate = 110,
                       .direction = {0, 1, -0.8f},
                       .spread = 60,
                       .speed = {3, 6.5f},
                       .gravity = {0, -12, 0},
                       .life = {0.15f, 0.32f},
                       .size = 0.085f,
                       .stretch = 4,
                       .palette = {kGold, Rgb(0xff8a1f), Color::kWhite}}},
                     {{.look = Glow,
                       .additive = true,
                       .rate = 24,
                       .speed = 0,
                       .life = 0.1f,
                       .size = {0.5f, 0.9f},
                       .color = Rgb(0xffb040)}}}};
        // The box has no height, so the puffs start at ground level, and the direction sends them
        // backward and slightly up. About ten are in view at once.
        case Effect::SlideDust:
            return {"Slide dust",
                    WhileShown,
                    {{{.look = Puff,
                       .rate = 34,
                       .box = {0.3f, 0, 0.1f},
                       .direction = {0, 0.2f, -1},
                       .spread = 30,
                       .speed = {2.5f, 4},
                       .life = 0.3f,
                       .size = {0.18f, 0.3f},
                       .endSize = 2,
                       .spin = {-90, 90},
                       .color = kDust.WithAlpha(0.6f),
                       .fadeOut = 0.8f},
                      {0, 0, 0}}}};
        // The backward pull is strong for so short a life: in 0.16 seconds it adds 6.4 units a
        // second, enough to bend bolts that start at 3 to 6. The rings start 0.8 ahead and travel
        // 1.2 back, so they pass over the hero.
        case Effect::BoostLightning:
            return {"Boost lightning",
                    WhileShown,
                    {{{.look = Streak,
                       .rate = 70,
                       .radius = 0.65f,
                       .direction = kBack,
                       .spread = 75,
                       .speed = {3, 6},
                       .gravity = {0, 0, -40},
                       .life = 0.16f,
                       .size = 0.06f,
                       .stretch = 9,
                       .palette = {kSpark, Color::kWhite, Rgb(0x4d8dff)}}},
                     {{.look = Ring,
                       .additive = true,
                       .rate = 8,
                       .direction = kBack,
                       .spread = 0,
                       .speed = 4,
                       .life = 0.3f,
                       .size = 1,
                       .endSize = 1.7f,
                       .color = Rgb(0x4db8ff, 0.8f),
                       .fadeIn = 0.2f},
                      {0, 0, 0.8f}}}};
        // The first layer emits nothing. It leaves the root at its origin, with Wind's offset on a
        // child, so placing the root does not lose the offset.
        case Effect::BoostStreaks:
            return {"Boost streaks", WhileShown, {{{.rate = 0}}, Wind(70, Rgb(0xffffff, 0.75f))}};

        case Effect::Smoke: return {"Smoke", Played, {Puffs(7, 9, 0.6f, 0.3f, kDust.WithAlpha(0.4f))}};
        case Effect::FeetCloud: return {"Feet cloud", Played, {GroundRing(12, 0.5f, Rgb(0xf0cf9a, 0.85f))}};
        case Effect::LandingDust: return {"Landing dust", Played, {GroundRing(9, 0.28f, kDust)}};
        // Built like the boost streaks, with a silent root, so playing it has to reach the child
        // to show anything.
        case Effect::SpeedLines: return {"Speed lines", Played, {{{.rate = 0}}, Wind(110, Rgb(0xc8fff0, 0.85f))}};
        case Effect::RivalCloud:
            return {"Rival cloud",
                    Played,
                    {Puffs(14, 6, 1.2f, 0.7f, Rgb(0xd9b8ff, 0.9f)), Stars(8, 7, 0.45f, 0.6f, {Rgb(0x9be81f)})}};
        case Effect::BombBlast: return {"Bomb blast", Played, Explosion(0.8f)};
    }
    // Reached only by a value that matches none of the cases, such as a number cast to Effect.
    throw std::invalid_argument("There is no such effect");
}

void BuildEffect(SceneObject& root, const Recipe& recipe) {
    for (const Layer& layer : recipe.layers) {
        // The root is told apart by address, so the loop has to go over the layers by reference;
        // with copies no layer would match.
        const bool isRoot = &layer == &recipe.layers.front();
        SceneObject& object = isRoot ? root : root.AddChild("Layer");
        // Children hang from the root, so an offset on the first layer moves all the others too.
        // The recipes with several layers leave the first one's offset at zero.
        object.SetLocalPosition(layer.offset);
        // The recipe is shared by every run of the template's builder, so the trigger's flags go
        // into a copy.
        ParticleSettings settings = layer.particles;
        settings.playOnEnable = recipe.trigger != Trigger::Played;
        settings.hideWhenDone = isRoot && recipe.trigger == Trigger::ShownOnce;
        object.Add<ParticleSystem>().Configure(std::move(settings));
    }
    // Comes last, once all layers are configured. Effects that are shown wait here inactive, and
    // activating the root sets them off; played ones stay active but silent.
    root.SetActive(recipe.trigger == Trigger::Played);
}

// Shared by the dome, its rim and the orbiters, which keeps the balls centred on the bubble's
// surface at any size.
constexpr float kShieldRadius = 0.8f;

// Only the half that faces the camera, clear in the middle and bright at the rim, so that the hero shows through it.
void SculptBubble(const Model& m) {
    // The namespace has to be spelled out, because the using enum above makes a bare Glow mean the
    // particle look.
    constexpr Paint kBlue = content::Glow(0x4fd8ff);
    constexpr float kClearFrom = 0.8f * kShieldRadius;
    // The run controller turns the shield to face backward, and the camera looks down on it.
    const Model facing = m.Pitch(66).Smooth();
    facing.Gradient(Alpha(kBlue, 0.06f), 0, kClearFrom).Dome(kZero, Vec3(kShieldRadius), Alpha(kBlue, 0.85f), 24);
    facing.Torus(kZero, kShieldRadius, 0.016f, content::Glow(Alpha(0xe8fbff, 0.9f)), 24, 3);
}

// One ball on each of three arms. The roll tilts their ring within the mesh itself, leaving the
// object's own rotation free for the spin.
void SculptOrbiters(const Model& m) {
    for (const Model& arm : m.Roll(20).Ring(3))
        arm.Smooth().Sphere({0, 0, kShieldRadius}, 0.05f, content::Glow(0xe8fbff), 6);
}

// Only the orbiters spin. The bubble is half a shell and has to keep its open side turned away
// from the camera, which is why the two are separate objects with the same centre.
void BuildShield(SceneObject& root) {
    constexpr Vec3 kCentre{0, 0.18f, 0};
    AddModel(root, "Bubble", CachedMesh("effects/shield", SculptBubble), GlassMaterial()).SetLocalPosition(kCentre);
    SceneObject& orbiters = AddModel(root, "Orbiters", CachedMesh("effects/shield_orbiters", SculptOrbiters));
    orbiters.SetLocalPosition(kCentre);
    auto& spin = orbiters.Add<Rotate>();
    spin.rotationSpeed = 220;
    spin.flipRotation = true;
}

}  // namespace

// Each recipe is made on first use. The returned reference stays valid as more effects are added,
// since a std::map does not move its entries. If RecipeOf throws, the entry stays empty and the
// next call tries again.
const TemplatePtr& EffectTemplate(Effect effect) {
    static std::map<Effect, TemplatePtr> templates;
    TemplatePtr& made = templates[effect];
    if (!made) {
        const Recipe recipe = RecipeOf(effect);
        // The recipe is captured by value, because the builder may run after this local one is
        // gone.
        made = MakeTemplate(recipe.name, [recipe](SceneObject& root) { BuildEffect(root, recipe); });
    }
    return made;
}

// Adding an effect does not set it off: one that is shown has to be activated, and one that is
// played has to be started.
SceneObject& AddEffect(SceneObject& parent, Effect effect) {
    return Instantiate(EffectTemplate(effect), &parent);
}

// It grows as the hero rises; at this size it still keeps to its lane at the top of a jump.
const TemplatePtr& HeroShadow() {
    static const TemplatePtr shadow =
        MakeTemplate("Shadow", [](SceneObject& root) { AddBlobShadow(root, Vec2{0.56f}); });
    return shadow;
}

// Built on the first call and shared from then on, like the shadow, so changes to one instance
// belong on the instance and not on the template.
const TemplatePtr& ShieldBubble() {
    static const TemplatePtr shield = MakeTemplate("Shield", BuildShield);
    return shield;
}

}  // namespace tandril::content
