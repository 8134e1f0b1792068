#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace tandril::content {

// Names one picture of assets/art/ and converts to its sprite, so it can stand
// wherever a sprite is wanted. The sprite is made on first use and shared from
// then on.
struct ArtName {
    std::string_view file;

    operator SpritePtr() const;
};

// Square pictures.
namespace Icon {
// Currencies and rewards. The emblem is the premium currency.
inline constexpr ArtName Coin{"icons/coin"};
inline constexpr ArtName CoinsSmall{"icons/coins_small"};
inline constexpr ArtName CoinsMedium{"icons/coins_medium"};
inline constexpr ArtName CoinsBig{"icons/coins_big"};
inline constexpr ArtName Emblem{"icons/emblem"};
inline constexpr ArtName Emblems{"icons/emblems"};
inline constexpr ArtName GemRed{"icons/gem_red"};
inline constexpr ArtName GemPurple{"icons/gem_purple"};
inline constexpr ArtName GemGreen{"icons/gem_green"};
inline constexpr ArtName GemBlue{"icons/gem_blue"};
inline constexpr ArtName Key{"icons/key"};
inline constexpr ArtName ChestClosed{"icons/chest_closed"};
inline constexpr ArtName ChestOpen{"icons/chest_open"};
inline constexpr ArtName Gift{"icons/gift"};
inline constexpr ArtName Jackpot{"icons/jackpot"};

// Abilities, power-ups and enemies.
inline constexpr ArtName Laser{"icons/laser"};
inline constexpr ArtName Invisibility{"icons/invisibility"};
inline constexpr ArtName Magnet{"icons/magnet"};
inline constexpr ArtName Shield{"icons/shield"};
inline constexpr ArtName CoinMultiplier{"icons/coin_multiplier"};
inline constexpr ArtName Ninja{"icons/ninja"};

// Places and things of the menus.
inline constexpr ArtName Video{"icons/video"};
inline constexpr ArtName Trophy{"icons/trophy"};
inline constexpr ArtName Medal{"icons/medal"};
inline constexpr ArtName Crown{"icons/crown"};
inline constexpr ArtName Wheel{"icons/wheel"};
inline constexpr ArtName GemMachine{"icons/gem_machine"};
inline constexpr ArtName Shop{"icons/shop"};
inline constexpr ArtName Characters{"icons/characters"};
inline constexpr ArtName Calendar{"icons/calendar"};
inline constexpr ArtName MoreGames{"icons/more_games"};
inline constexpr ArtName Lock{"icons/lock"};
inline constexpr ArtName Star{"icons/star"};
inline constexpr ArtName Clock{"icons/clock"};
inline constexpr ArtName Heart{"icons/heart"};
inline constexpr ArtName Flag{"icons/flag"};
inline constexpr ArtName Alert{"icons/alert"};
inline constexpr ArtName Bubble{"icons/bubble"};
inline constexpr ArtName Portal{"icons/portal"};
inline constexpr ArtName BatteryLow{"icons/battery_low"};
inline constexpr ArtName BatteryMedium{"icons/battery_medium"};
inline constexpr ArtName BatteryHigh{"icons/battery_high"};
inline constexpr ArtName BatteryFull{"icons/battery_full"};
inline constexpr ArtName Bolt{"icons/bolt"};

// The five worlds, as round pictures.
inline constexpr ArtName WorldChina{"icons/world_china"};
inline constexpr ArtName WorldAztec{"icons/world_aztec"};
inline constexpr ArtName WorldEgypt{"icons/world_egypt"};
inline constexpr ArtName WorldCity{"icons/world_city"};
inline constexpr ArtName WorldWildWest{"icons/world_wild_west"};

// Hints. The three hands are the poses of one tap; the fingertip is near the
// top left.
inline constexpr ArtName Hand1{"icons/hand_1"};
inline constexpr ArtName Hand2{"icons/hand_2"};
inline constexpr ArtName Hand3{"icons/hand_3"};
inline constexpr ArtName SwipeLeft{"icons/swipe_left"};
inline constexpr ArtName SwipeRight{"icons/swipe_right"};
inline constexpr ArtName SwipeUp{"icons/swipe_up"};
inline constexpr ArtName SwipeDown{"icons/swipe_down"};
inline constexpr ArtName TickGreen{"icons/tick_green"};

// White signs for buttons.
inline constexpr ArtName Tick{"icons/tick"};
inline constexpr ArtName Cross{"icons/cross"};
inline constexpr ArtName Plus{"icons/plus"};
inline constexpr ArtName ArrowLeft{"icons/arrow_left"};
inline constexpr ArtName ArrowRight{"icons/arrow_right"};
inline constexpr ArtName Back{"icons/back"};
inline constexpr ArtName Pause{"icons/pause"};
inline constexpr ArtName Play{"icons/play"};
inline constexpr ArtName Replay{"icons/replay"};
inline constexpr ArtName Home{"icons/home"};
inline constexpr ArtName Settings{"icons/settings"};
inline constexpr ArtName Sound{"icons/sound"};
inline constexpr ArtName SoundOff{"icons/sound_off"};
inline constexpr ArtName Music{"icons/music"};
inline constexpr ArtName MusicOff{"icons/music_off"};
inline constexpr ArtName Vibration{"icons/vibration"};
inline constexpr ArtName VibrationOff{"icons/vibration_off"};
}  // namespace Icon

// The pieces that screens are made of.
namespace Art {
// The game's name, 2:1.
inline constexpr ArtName Logo{"kit/logo"};

// Button faces, nine-sliced, for code that changes a button's look.
inline constexpr ArtName ButtonGreen{"kit/button_green"};
inline constexpr ArtName ButtonOrange{"kit/button_orange"};
inline constexpr ArtName ButtonBlue{"kit/button_blue"};
inline constexpr ArtName ButtonPurple{"kit/button_purple"};
inline constexpr ArtName ButtonRed{"kit/button_red"};
inline constexpr ArtName ButtonGold{"kit/button_gold"};

// Round button faces.
inline constexpr ArtName RoundGreen{"kit/round_green"};
inline constexpr ArtName RoundOrange{"kit/round_orange"};
inline constexpr ArtName RoundBlue{"kit/round_blue"};
inline constexpr ArtName RoundPurple{"kit/round_purple"};
inline constexpr ArtName RoundRed{"kit/round_red"};
inline constexpr ArtName RoundGold{"kit/round_gold"};

// Nine-sliced surfaces.
inline constexpr ArtName Panel{"kit/panel"};
inline constexpr ArtName Card{"kit/card"};
inline constexpr ArtName CardGold{"kit/card_gold"};
inline constexpr ArtName Inset{"kit/inset"};
inline constexpr ArtName Pill{"kit/pill"};
inline constexpr ArtName Ribbon{"kit/ribbon"};
inline constexpr ArtName Badge{"kit/badge"};
inline constexpr ArtName BarTrack{"kit/bar_track"};
inline constexpr ArtName BarFill{"kit/bar_fill"};
inline constexpr ArtName Speech{"kit/speech"};

// White shapes to tint. `Rounded` and `Frame` are nine-sliced; `Vignette` is
// clear in the middle.
inline constexpr ArtName Rounded{"kit/rounded"};
inline constexpr ArtName Frame{"kit/frame"};
inline constexpr ArtName Disc{"kit/disc"};
inline constexpr ArtName Ring{"kit/ring"};
inline constexpr ArtName Glow{"kit/glow"};
inline constexpr ArtName Rays{"kit/rays"};
inline constexpr ArtName Sparkle{"kit/sparkle"};
inline constexpr ArtName Vignette{"kit/vignette"};

// The prize wheel. Clockwise from the top, the disc's segments are centred on
// yellow, orange, red, purple, blue, teal, green and lime, 45 degrees apart.
// The pointer points down.
inline constexpr ArtName WheelDisc{"kit/wheel_disc"};
inline constexpr ArtName WheelRim{"kit/wheel_rim"};
inline constexpr ArtName WheelPointer{"kit/wheel_pointer"};
}  // namespace Art

}  // namespace tandril::content
