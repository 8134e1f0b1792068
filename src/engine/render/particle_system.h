#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/render/drawable.h"

namespace tandril {

enum class ParticleLook { Glow, Disc, Puff, Star, Sparkle, Ring, Square, Streak };

/// A value drawn evenly between two bounds for each particle.
struct Between {
    float min = 0, max = 0;

    constexpr Between(float value) : min(value), max(value) {}
    constexpr Between(float low, float high) : min(low), max(high) {}
};

/// One effect, written with designated initialisers. Lengths are in the emitter's own space, so they grow with its
/// scale.
struct ParticleSettings {
    ParticleLook look = ParticleLook::Glow;
    bool additive = false;

    int burst = 0;       // emitted in the frame of Play
    float rate = 0;      // emitted each second while playing
    float duration = 0;  // of the steady emission; 0 goes on until Stop
    bool playOnEnable = true;
    /// Deactivates the object when emission has ended and the last particle is gone.
    bool hideWhenDone = false;
    /// Particles stay where they were emitted instead of moving with the emitter.
    bool worldSpace = false;

    Vec3 box{0};       // half extents of where they start
    float radius = 0;  // they start this far out along their direction
    Vec3 direction{0, 1, 0};
    float spread = 180;  // degrees around `direction`; 180 is every way
    bool flat = false;   // instead of `spread`: every way at right angles to `direction`
    Between speed = 1;
    Vec3 gravity{0};  // along the axes of the world
    float drag = 0;   // how fast the starting speed dies away, a second

    Between life = 1;
    Between size = 0.3f;
    float endSize = 1;  // as a multiple of the starting size
    float stretch = 0;  // above 0: lies along its motion, this many times as long as it is wide
    Between spin = 0;   // degrees a second; a spinning particle starts at a random angle

    Color color{1, 1, 1, 1};
    std::vector<Color> palette = {};  // when given, each particle multiplies `color` by one of these
    Color endTint{1, 1, 1, 1};        // multiplies the colour by the end of life
    float fadeIn = 0;                 // fractions of life
    float fadeOut = 0.5f;
    /// Nearer the camera than this, particles thin out; at half of it they are gone.
    float nearFade = 0;
};

/// Emits and draws camera-facing particles from its object. It has a random stream of its own, so effects never change
/// the course of a game.
class ParticleSystem : public Drawable {
public:
    void Configure(ParticleSettings settings);
    const ParticleSettings& Settings() const { return settings_; }

    /// Play and Stop also reach the systems on the objects below. Live particles outlast Stop.
    void Play();
    void Stop();
    void Emit(int count);
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Color StartColor() const { return settings_.color; }
    void SetStartColor(Color color) { settings_.color = color; }

    void Submit(DrawList& list) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    /// Only its birth is stored: where a particle is follows from its age, and is worked out when it is drawn.
    struct Particle {
        Vec3 origin, velocity;
        Color color;
        float age, life, size, angle, spin;
    };

    void Begin();
    float Pick(Between range) { return random_.Range(range.min, range.max); }
    Vec3 PickDirection();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    RandomStream random_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace tandril
