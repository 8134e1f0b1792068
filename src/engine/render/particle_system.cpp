/*
 * Emits particles, ages them once a frame and draws them as quads that face the camera. Begin only
 * arms the emitter; OnLateFrame then emits what is due. A particle keeps the values picked at its
 * birth, and Submit works out its place, size and colour from them and its age, so nothing is
 * accumulated from frame to frame but the age. Play and Stop also reach the systems on objects
 * below this one.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/render/particle_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tandril {
namespace {

constexpr std::size_t kMaxParticles = 1000;

template <class Action>
void ForEachSystem(const SceneObject& object, const Action& action) {
    for (const auto& component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
    }
    for (const SceneObject* child : object.Children()) ForEachSystem(*child, action);
}

float Opacity(const ParticleSettings& settings, float progress) {
    const float in = settings.fadeIn > 0 ? Clamp01(progress / settings.fadeIn) : 1;
    const float out = settings.fadeOut > 0 ? Clamp01((1 - progress) / settings.fadeOut) : 1;
    return in * out;
}

}  // namespace

void ParticleSystem::Configure(ParticleSettings settings) {
    static std::uint64_t streams = 0;
    // Each call takes a new stream number, so systems with equal settings do not move in step.
    random_ = RandomStream(++streams);
    settings_ = std::move(settings);
    particles_.clear();
    // Estimates how many live at once, to spare regrowth: burst 10, rate 15 and a life of up to 2
    // reserve 10 + 31 = 41.
    particles_.reserve(settings_.burst + static_cast<std::size_t>(settings_.rate * (settings_.life.max + 0.1f)));
    emitting_ = false;
    // A system that is already enabled gets no OnEnabled for its new settings, so it is started
    // here.
    if (IsActiveAndEnabled() && settings_.playOnEnable) Begin();
}

void ParticleSystem::OnEnabled() {
    Drawable::OnEnabled();
    if (settings_.playOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
    Drawable::OnDisabled();
    particles_.clear();
    emitting_ = burstDue_ = false;
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) {
        if (system.Object().ActiveInHierarchy()) system.Begin();
    });
}

void ParticleSystem::Stop() {
    // Ends the emission but leaves the particles already out, whereas OnDisabled removes them.
    ForEachSystem(Object(), [](ParticleSystem& system) { system.emitting_ = system.burstDue_ = false; });
}

// The burst waits for the end of the frame, since callers often show an effect first and place or tint it afterwards.
void ParticleSystem::Begin() {
    emitting_ = burstDue_ = true;
    elapsed_ = 0;
}

Vec3 ParticleSystem::PickDirection() {
    const float around = random_.Range(0.0f, 2 * kPi);
    // Picking the cosine evenly spreads directions evenly over the cap of a sphere, instead of
    // crowding them at the axis. A spread of 180 covers the whole sphere; flat leaves a circle at
    // right angles to the axis.
    const float along = settings_.flat ? 0 : random_.Range(std::cos(settings_.spread * kDegToRad), 1.0f);
    const Vec3 axis = Normalized(settings_.direction);
    // An axis close to vertical would make the product with kUp nearly zero, so kRight takes its
    // place there.
    const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    const Vec3 outward = side * std::cos(around) + glm::cross(axis, side) * std::sin(around);
    return axis * along + outward * std::sqrt(std::max(0.0f, 1 - along * along));
}

void ParticleSystem::Emit(int count) {
    // What exceeds the limit is dropped, not put off to a later frame.
    for (; count > 0 && particles_.size() < kMaxParticles; --count) {
        const Vec3 direction = PickDirection();
        const Vec3 scatter{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})};
        Particle particle{.origin = scatter * settings_.box + direction * settings_.radius,
                          .velocity = direction * Pick(settings_.speed),
                          .color = settings_.color,
                          .age = 0,
                          .life = Pick(settings_.life),
                          .size = Pick(settings_.size),
                          .angle = 0,
                          .spin = Pick(settings_.spin)};
        if (particle.spin != 0) particle.angle = Pick({0, 360});
        if (const int colors = static_cast<int>(settings_.palette.size()); colors > 0) {
            particle.color = particle.color * settings_.palette[random_.Range(0, colors)];
        }
        // World-space particles are placed once, at birth, and no longer follow the emitter; the
        // others are turned and moved with it in Submit.
        if (settings_.worldSpace) {
            particle.origin = Object().TransformPoint(particle.origin);
            // The 0 keeps the object's position out of the velocity, which is only turned and
            // scaled.
            particle.velocity = Object().WorldMatrix() * Vec4(particle.velocity, 0);
        }
        particles_.push_back(particle);
    }
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    const float step = Time::Delta();
    // Ageing comes before emission, so new particles are first drawn at age 0.
    for (Particle& particle : particles_) particle.age += step;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (std::exchange(burstDue_, false)) Emit(settings_.burst);
    if (emitting_) {
        elapsed_ += step;
        // The fraction is carried over: rate 20 with steps of 1/16 owes 1.25 a frame, which emits
        // 1, 1, 1 and then 2.
        owed_ += settings_.rate * step;
        const int due = static_cast<int>(owed_);
        owed_ -= due;
        Emit(due);
        // Without a rate the emission ends after the burst; with one, a duration of 0 or less runs
        // until it is stopped.
        emitting_ = settings_.rate > 0 && (settings_.duration <= 0 || elapsed_ < settings_.duration);
    }
    if (settings_.hideWhenDone && !IsPlaying()) Object().SetActive(false);
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles_.empty()) return;
    const Viewpoint& view = list.View();
    const Vec3 anchor = Object().Position();
    const glm::mat3 axes(Object().WorldMatrix());
    // One axis stands for all three, so sizes and gravity assume an even scale.
    const float scale = glm::length(axes[0]);
    // Gravity pulls down the world, however the emitter is turned.
    const Vec3 gravity = settings_.gravity * scale;
    const Rect cell = ParticleAtlas::Cell(settings_.look);

    list.BeginQuads(ParticleAtlas::Picture(), anchor);
    for (const Particle& particle : particles_) {
        const float age = particle.age, progress = age / particle.life;
        const float speedLeft = std::exp(-settings_.drag * age);
        // The distance covered at a speed that decays with drag, as a factor of the first
        // velocity: drag 2 gives about 0.43 at age 1 and approaches 0.5. Without drag it is simply
        // the age. Gravity is added undamped.
        const float coasted = settings_.drag > 0 ? (1 - speedLeft) / settings_.drag : age;
        // Positions are relative to the anchor, which is the object's own position, so local ones
        // need only the axes.
        const Vec3 origin = settings_.worldSpace ? particle.origin - anchor : axes * particle.origin;
        const Vec3 velocity = settings_.worldSpace ? particle.velocity : axes * particle.velocity;
        const Vec3 at = origin + velocity * coasted + gravity * (age * age / 2);

        const float half = particle.size * Lerp(1, settings_.endSize, progress) * scale / 2;
        const float angle = (particle.angle + particle.spin * age) * kDegToRad;
        Vec3 right = view.right * std::cos(angle) + view.up * std::sin(angle);
        Vec3 up = view.up * std::cos(angle) - view.right * std::sin(angle);
        // The present direction of travel replaces the spin as the quad's long axis. A particle at
        // rest has none and keeps the spun axes.
        if (const Vec3 heading = Normalized(velocity * speedLeft + gravity * age);
            settings_.stretch > 0 && heading != kZero) {
            right = Normalized(glm::cross(heading, view.SightLine(anchor + at)));
            up = heading * settings_.stretch;
        }
        right *= half;
        up *= half;

        Color color = particle.color * Lerp(Color::kWhite, settings_.endTint, progress);
        color.a *= Opacity(settings_, progress);
        if (settings_.nearFade > 0) {
            const float depth = glm::dot(anchor + at - view.eye, view.forward);
            // Fades in over the second half of the distance: with nearFade 2, opacity is 0 at
            // depth 1, half at 1.5 and full at 2.
            color.a *= InverseLerp(settings_.nearFade / 2, settings_.nearFade, depth);
        }
        if (color.a <= 0) continue;
        list.AddQuad({at - right + up, at + right + up, at + right - up, at - right - up}, cell, color,
                     settings_.additive);
    }
}

}  // namespace tandril
