#pragma once

#include "content/obstacles/footprints.h"
#include "engine/render/mesh_renderer.h"

// The camera follows low and close, through whatever the hero has just passed. These keep that from hiding the track.
namespace tandril::content {

// Turns an obstacle's model, all its parts, to glass once the hero is beneath it or through it. It sits on the model.
class SeeThroughWhenPassed : public Component {
public:
    static bool Suits(const Footprint& footprint);

    explicit SeeThroughWhenPassed(const Footprint& footprint) : footprint_(footprint) {}

    void OnLateFrame() override;

private:
    bool HidesTheHero() const;

    const Footprint& footprint_;
    bool isGlass_ = false;
};

// Shrinks away an enemy that the hero has run past. It sits on the figure, beneath the enemy's root.
class ShrinkWhenMissed : public Component {
public:
    void OnLateFrame() override;
};

// Shrinks away the coins that the hero has missed. It sits beside the coin pool.
class ShrinkMissedCoins : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace tandril::content
