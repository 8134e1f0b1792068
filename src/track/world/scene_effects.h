#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

// Small components that authored objects carry. Each works alone on its own object.
namespace tandril {

class Material;
class Mesh;
class MeshRenderer;

// Spins about the local z axis, or about y with flipRotation.
class Rotate : public Component {
public:
    float rotationSpeed = 360.0f;
    bool flipRotation = false;

protected:
    void OnFrame() override;
};

class ScrollTexture : public Component {
public:
    float scrollSpeed = 50.0f;
    float offset = 0.0f;
    Ref<MeshRenderer> meshRenderer;

protected:
    void OnFrame() override;
};

// Bobs gently over its parent, starting two seconds after it appears.
class MeshFloat : public Component {
public:
    static constexpr float Height = 0.02f;
    static constexpr float Speed = 5.0f;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float m_ActiveTime = 0.0f;
    float yOffset = 0.0f;
};

// Shows each mesh on the target for a second, round and round.
class MeshFilterTest : public Component {
public:
    Ref<SceneObject> target;
    std::vector<std::shared_ptr<const Mesh>> m_MeshArray;

protected:
    void OnFrame() override;

private:
    std::size_t m_MeshArrayIndex = 0;
    float m_Timer = 0.0f;
};

// Shows one of its objects at a time, in turn.
class FlashSprite : public Component {
public:
    std::vector<Ref<SceneObject>> ButtonsToFlashBetween;
    float TimeBetweenFlashes = 0.5f;
    float timeSinceFlash = 0.0f;  // the game time of the last change
    std::size_t currentFrame = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

// Lets an interface element drift about the main menu.
class BubbleFloat : public Component {
public:
    // Puts it somewhere at random and shows it.
    void ResetBubble();
    void FindNewDirection();

    Vec2 movementVector{0.0f};

protected:
    void OnCreated() override;
    void OnFrame() override;
};

// Sets the bend of the world, and with Dynamic sways it from side to side.
class ShaderChange : public Component {
public:
    bool Dynamic = false;
    bool usingY = false;
    bool lastYuseState = false;

protected:
    void OnFirstFrame() override;

private:
    Routine StartMoving();
    void ChooseNextCycle();
};

// Shows and hides other objects along with its own.
class EnableObjectsOnEnable : public Component {
public:
    std::vector<Ref<SceneObject>> ObjectsToEnable;

protected:
    void OnEnabled() override { Show(true); }
    void OnDisabled() override { Show(false); }

private:
    void Show(bool shown);
};

// The named object that a hosting web page would address. Without such a page its operations do nothing.
class SendToFlashScript : public Component {
public:
    void SetResponder(SceneObject*) {}
    void OpenSponsor() {}

    Ref<SceneObject> responder;

protected:
    void OnFirstFrame() override;
};

// Reports trigger contacts on the console, as an aid to placing triggers.
class TriggerCollisions : public Component {
public:
    void OnTriggerContact(SceneObject& other) override;
};

class LetterMaterial : public Component {
public:
    std::shared_ptr<Material> letterMat;
};

// Markers without behaviour.
class PEDestoryTimed : public Component {};
class TrackManager : public Component {};

struct CellCollisionArea {
    float LengthStart = 0.0f;  // 0 to 1 along the cell
    float LengthEnd = 0.0f;
    float LeanStart = 0.0f;  // sideways, between the outer lanes
    float LeanEnd = 0.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool Jumpable = false;
    bool Duckable = false;
};

// An author's notes on where a tile blocks the way. A run does not read them.
class CellCollisionManager : public Component {
public:
    static Vec3 RotateAroundPoint(Vec3 point, Vec3 pivot, Quat rotation);

    void ForceConstraints();
    // Outlines every area; for a handler of the camera's OnPostRender.
    void DrawAreas();

    std::vector<CellCollisionArea> CollisionAreas;
};

}  // namespace tandril
