#pragma once

namespace tandril {

class GameAudioController;
class SceneObject;

namespace content {

/// Gives the camera its music source and its ears, and adds the object "Audio" with the sound table and the pool.
GameAudioController& AddSound(SceneObject& mainCamera);

}  // namespace content
}  // namespace tandril
