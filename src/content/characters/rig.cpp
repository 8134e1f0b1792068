/*
 * Builds a figure as a tree of named joints, each with the mesh that moves with it, out of the
 * colours and drawing functions in a Look. The torso and the thighs hang from the hips, and the
 * head, arms and back from the torso, so the upper body can turn without moving the legs. A part
 * that is left out still gets its joint, only without a mesh, so every figure has the joints that
 * clips name.
 */
#include "content/characters/rig.h"

#include <fmt/format.h>

#include "content/kit/kit.h"

namespace tandril::content {
namespace {

constexpr float kUpperArmLength = 0.115f;
constexpr float kThighLength = 0.15f;
constexpr Vec3 kFist{0, -0.125f, 0};
constexpr Vec3 kNeck{0, 0.28f, 0};
// From the middle of the head.
constexpr Vec3 kEyeLevel{0, 0.03f, 0};
constexpr Vec3 kCrestRoot{0, 0.15f, 0};

// Trousers and suit meet at the same radius and height, 0.16 and 0.06, which leaves no gap at the
// waist. The outfit is drawn on the unscaled model, so bulk does not widen it.
void Torso(const Model& m, const Look& look) {
    const Model body = m.Scaled({look.bulk, 1, look.bulk * 0.86f});
    body.Lathe({{0, -0.06f}, {0.11f, -0.045f}, {0.155f, 0.01f}, {0.16f, 0.06f}}, look.trousers, 12);
    body.Lathe({{0.16f, 0.06f}, {0.165f, 0.14f}, {0.15f, 0.23f}, {0.1f, 0.29f}, {0, 0.31f}}, look.suit, 12);
    if (look.outfit) look.outfit(m);
}

void Forearm(const Model& m, const Look& look) {
    m.Horn(kZero, {0, -0.09f, 0}, 0.043f * look.bulk, 0.047f * look.bulk, look.sleeves, 8);
    m.Sphere(kFist, 0.066f * look.bulk, look.gloves, 8);
}

void Shin(const Model& m, const Look& look) {
    m.Horn(kZero, {0, -0.06f, 0}, 0.052f * look.bulk, 0.05f * look.bulk, look.trousers, 8);
    m.Horn({0, -0.04f, 0}, {0, -0.14f, 0}, 0.066f * look.bulk, 0.056f * look.bulk, look.boots, 8);
    // The leg lengths add up to kHipHeight: 0.15 for the thigh, 0.17 down to the foot and 0.02 to
    // the sole make 0.34. Changing one of them alone would make the figure float or sink.
    const Model foot = m.At(0, -0.17f, 0.03f).Scaled({look.bulk, 1, 1});
    foot.Dome(kZero, {0.072f, 0.075f, 0.11f}, look.boots, 8);
    // The sole is what the camera sees of a running foot.
    foot.Scaled({0.075f, 1, 0.113f}).Cylinder({0, -0.02f, 0}, 1, 0.022f, Mix(look.boots, 0xffffff, 0.25f), 8);
}

/// Builds one figure, sharing each mesh with every other figure of the same look.
class FigureBuilder {
public:
    explicit FigureBuilder(const Look& look) : look_(look) {}

    // The look's name and the part's name are the key of the shared mesh, so two different looks
    // need different names, and a mesh used on both sides must not depend on the side.
    SceneObject& Joint(SceneObject& parent, const char* name, Vec3 position, std::string_view part = {},
                       const Sculptor& sculpt = {}) const {
        SceneObject& object = parent.AddChild(name);
        object.SetLocalPosition(position);
        if (sculpt)
            ShowMesh(object, CachedMesh(fmt::format("figures/{}/{}", look_.name, part),
                                        [&](const Model& m) { sculpt(m.Smooth()); }));
        return object;
    }

    void Head(SceneObject& torso) const {
        SceneObject& head = Joint(torso, joint::kHead, kNeck, "head", From(look_.head, kHeadCentre));
        // Eyes and crest are drawn around the middle of the head, but their joints sit where they
        // should shrink or sway from. Shifting the drawing back by the same amount cancels this:
        // the crest's joint is 0.38 above the neck, and its drawing starts 0.15 lower, at 0.23.
        Joint(head, joint::kEyes, kHeadCentre + kEyeLevel, "eyes", From(look_.eyes, -kEyeLevel));
        Joint(head, joint::kCrest, kHeadCentre + kCrestRoot, "crest", From(look_.crest, -kCrestRoot));
    }

    void Limbs(SceneObject& hips, SceneObject& torso, int side) const {
        const float out = (side == 0 ? -1.0f : 1.0f) * look_.bulk;
        const bool holds = side == 1 && look_.held;
        SceneObject& arm = Joint(torso, joint::kArms[side], {0.165f * out, 0.225f, 0}, "arm", [&](const Model& m) {
            m.Capsule(kZero, {0, -kUpperArmLength, 0}, 0.047f * look_.bulk, look_.sleeves);
        });
        // The hand that holds something needs a part name of its own, or it would share its mesh
        // with the empty left hand.
        Joint(arm, joint::kForearms[side], {0, -kUpperArmLength, 0}, holds ? "holding" : "forearm",
              [&](const Model& m) {
                  Forearm(m, look_);
                  if (holds) look_.held(m.At(kFist));
              });
        SceneObject& thigh = Joint(hips, joint::kThighs[side], {0.082f * out, 0, 0}, "thigh", [&](const Model& m) {
            m.Capsule(kZero, {0, -kThighLength, 0}, 0.057f * look_.bulk, look_.trousers);
        });
        Joint(thigh, joint::kShins[side], {0, -kThighLength, 0}, "shin", [&](const Model& m) { Shin(m, look_); });
    }

    // Copies the function pointer and the origin, so the sculptor stays valid after this returns.
    // A missing part gives an empty sculptor, which Joint takes as no mesh.
    static Sculptor From(Look::Part part, Vec3 origin = kZero) {
        if (!part) return {};
        return [=](const Model& m) { part(m.At(origin)); };
    }

private:
    const Look& look_;
};

}  // namespace

void BuildFigure(SceneObject& rig, const Look& look) {
    const FigureBuilder builder(look);
    SceneObject& hips = builder.Joint(rig, joint::kHips, {0, kHipHeight, 0});
    SceneObject& torso = builder.Joint(hips, joint::kTorso, kZero, "torso", [&](const Model& m) { Torso(m, look); });
    builder.Head(torso);
    for (const int side : {0, 1}) builder.Limbs(hips, torso, side);
    SceneObject& back = builder.Joint(torso, joint::kBack, look.backAnchor, "back", FigureBuilder::From(look.back));
    builder.Joint(back, joint::kBackTip, kBackTipOffset, "back tip", FigureBuilder::From(look.backTip));
}

MeshPtr BuildBust(const Look& look) {
    return BuildMesh([&](const Model& m) {
        for (const Look::Part part : {look.head, look.eyes, look.crest}) {
            if (part) part(m.Smooth());
        }
    });
}

}  // namespace tandril::content
