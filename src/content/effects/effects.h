#pragma once

#include "engine/scene/template.h"

namespace tandril::content {

/// The effects of a run. Each has a ParticleSystem on its root, whose Play and Stop reach the layers below it.
enum class Effect {
    // Made inactive. Showing one plays it once, and it hides itself afterwards.
    CoinPickup,
    PowerupPickup,
    Crash,
    Stumble,
    Splash,
    Kaboom,
    EnemyPoof,
    EnemyStarburst,
    TunnelBurst,
    TunnelTarget,

    // Made inactive. They run for as long as they are shown.
    /// Its first child is the glow, whose start colour the power-up sets.
    PowerupGlow,
    GrindSparks,
    SlideDust,
    BoostLightning,
    BoostStreaks,

    // Made active and idle. Play starts them; all but SpeedLines end by themselves.
    Smoke,
    FeetCloud,
    LandingDust,
    SpeedLines,
    RivalCloud,
    BombBlast,
};

const TemplatePtr& EffectTemplate(Effect effect);
SceneObject& AddEffect(SceneObject& parent, Effect effect);

/// The blob under the hero.
const TemplatePtr& HeroShadow();
/// The bubble around a shielded hero, centred on its origin.
const TemplatePtr& ShieldBubble();

}  // namespace tandril::content
