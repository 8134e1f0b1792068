#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

/// Everyone who stands on the track. All face +z, stand on their origin and share one rig.
namespace tandril::content {

inline constexpr int kCharacterCount = 12;
/// A playable character's model is the resource kCharacterFolder + CharacterName(id).
inline constexpr std::string_view kCharacterFolder = "Characters/";

std::string_view CharacterName(int id);
/// The character's head, as a square picture.
SpritePtr CharacterPortrait(int id);
/// Paints every portrait that is not painted yet, side by side.
void PaintCharacterPortraits();
/// About 1.1 tall. The root has the ClipPlayer, with every clip of the hero and of the menus, the LaserController and
/// the GhostController.
const TemplatePtr& CharacterModel(int id);
void RegisterCharacterResources();

/// Each has its Enemy or BigEnemy component, clips, tags and collider. The kinds of ninja are 0 and 1.
const TemplatePtr& Ninja(int kind);
const TemplatePtr& BigNinja();

const TemplatePtr& Rival();
const TemplatePtr& RivalBomb();

}  // namespace tandril::content
