/*
 * Sets up the game's sound: a looping source and a listener on the camera, and an object "Audio"
 * with two more sources, the AudioManager and the table of clips. AddSound creates the objects and
 * then has FillClips and FillAlternatives load each clip by name. Single sounds go into one field
 * each, while sounds with variants go into lists. The table is returned only when both have run.
 */
#include "content/sound_table.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"

namespace tandril::content {
namespace {

/// A sound by the name of its recipe in assets/sounds.
AudioClipPtr Sound(std::string_view name) {
    // A name such as "click" is loaded as "sounds/click". A missing sound is logged and returned
    // as null, so its field stays empty and the rest of the table is still filled.
    AudioClipPtr clip = AudioClip::Load(fmt::format("sounds/{}", name));
    if (!clip) Log::Error("The sound {} is missing", name);
    return clip;
}

/// The sounds name_1 to name_count.
GameAudioController::Alternatives Sounds(std::string_view name, int count) {
    GameAudioController::Alternatives clips;
    // Numbers start at 1: "jump" with a count of 3 loads jump_1, jump_2 and jump_3. A missing one
    // leaves a null entry in its place, so the list has `count` entries either way, and a count of
    // 0 gives an empty list.
    for (int number = 1; number <= count; ++number) clips.push_back(Sound(fmt::format("{}_{}", name, number)));
    return clips;
}

// The names are plain strings, so a misspelt one still compiles and shows up only as an error in
// the log when the table is filled.
void FillClips(GameAudioController& table) {
    table.MenuForward = Sound("menu_forward");
    table.MenuBack = Sound("menu_back");
    // Field and recipe need not share a name; the string alone decides which sound is loaded, so
    // look here before renaming a recipe.
    table.MenuBongoTry = Sound("play_again");
    table.ShopUpgrade = Sound("shop_upgrade");
    table.MenuAchievement = Sound("achievement");
    table.MenuMultiplierPower = Sound("multiplier");
    table.CountdownGo = Sound("countdown_step");
    table.Countdown = Sound("countdown_go");
    table.ScoreTally = Sound("score_tally");
    table.ScoreTallyEnd = Sound("score_tally_end");
    table.StandardUIClick = Sound("click");
    table.UIUnlock = Sound("unlock");
    table.BackUIClick = Sound("back_click");
    table.HighScore = Sound("high_score");
    table.HighScoreSting = Sound("high_score_sting");
    table.Star = Sound("star");
    table.GameOverTimer = Sound("revive_timer");
    // The four chest sounds are separate fields and not a list of alternatives, so each can be
    // asked for by itself. The first field has no number, yet its recipe is chest_1.
    table.ChestOpening = Sound("chest_1");
    table.ChestOpening2 = Sound("chest_2");
    table.ChestOpening3 = Sound("chest_3");
    table.ChestOpening4 = Sound("chest_4");
    table.portalWhoosh = Sound("portal");
    table.speedLaneWhoosh = Sound("speed_lane");
    table.RideNormal = Sound("ride_normal");
    table.RideFreewheel = Sound("ride_freewheel");
    table.RidePower = Sound("ride_power");
    table.Flying = Sound("flying");
    table.WoodRamp = Sound("wood_ramp");
    table.WaterSplash = Sound("water_splash");
    table.MegaRamp = Sound("mega_ramp");
    table.HelmetLost = Sound("helmet_lost");
    table.SmashThroughBoostSFX = Sound("smash_boost");
    table.SmashThroughExplosionSFX = Sound("explosion");
    table.JetpackSFX = Sound("jetpack");
    table.BeatChaseScoreSFX = Sound("beat_rival");
    table.PickupEventToken = Sound("pickup_token");
    table.Lasers = Sound("lasers");
    table.CarSkid = Sound("car_skid");
    table.MagnetOn = Sound("magnet_on");
    table.MagnetOff = Sound("magnet_off");
    table.PowerupPickup = Sound("powerup_pickup");
    table.PickupLetter = Sound("pickup_letter");
    table.DeathRocketStart = Sound("rocket_start");
    table.HelmetEquip = Sound("helmet_equip");
    table.DeathRocketHitGround = Sound("rocket_hit_ground");
    table.SpellPoof = Sound("spell_poof");
    table.Whoosh = Sound("whoosh");
    table.FlipPop = Sound("flip_pop");
    table.EnemyDeath = Sound("enemy_death");
    table.MainMusic = Sound("main_music");
    table.AmbientNoise = Sound("ambience");
    table.DeathJingle = Sound("death_jingle");
    table.StartJingle = Sound("start_jingle");
    table.gemReward1 = Sound("gem_reward_1");
    table.gemReward2 = Sound("gem_reward_2");
    table.gemReward3 = Sound("gem_reward_3");
    table.AdCoin = Sound("advert_coin");
    table.GemMachineHum = Sound("gem_machine_hum");
    table.GemMachineCharging = Sound("gem_machine_charge");
    table.GemMachineBlast = Sound("gem_machine_blast");
}

// Each count must match the numbered recipes that exist: too high a count logs errors and adds
// null entries, and too low a one leaves the last variants unused.
void FillAlternatives(GameAudioController& table) {
    // There is a single coin sound without a number, so the list is written out; Sounds("coin", 1)
    // would look for coin_1.
    table.MoneyChings = {Sound("coin")};
    table.Jumps = Sounds("jump", 3);
    table.Slides = Sounds("slide", 2);
    table.Lands = Sounds("land", 2);
    table.SkidLands = Sounds("skid_land", 2);
    table.Dodges = Sounds("dodge", 3);
    table.Grinds = Sounds("grind", 2);
    table.BusHits = Sounds("hit_bus", 2);
    table.DefaultHits = Sounds("hit_default", 2);
    table.SignHits = Sounds("hit_sign", 2);
    table.WoodHits = Sounds("hit_wood", 2);
    table.Springs = Sounds("spring", 2);
    table.HitSounds = Sounds("strike", 3);
    table.BusMovings = Sounds("bus_moving", 2);
    table.BusStationarys = Sounds("bus_stationary", 2);
}

}  // namespace

GameAudioController& AddSound(SceneObject& mainCamera) {
    mainCamera.Add<AudioListener>();
    // Only this source is set to loop; the two on the "Audio" object keep their default setting.
    mainCamera.Add<AudioSource>().SetLoop(true);

    SceneObject& audio = SceneObject::Create("Audio");
    // The pool takes these two for its one-shots and its pitch ladder.
    audio.Add<AudioSource>();
    audio.Add<AudioSource>();
    // Added after the two sources, so that both are already on the object when the manager
    // arrives.
    audio.Add<AudioManager>();

    // The table is a component of the "Audio" object, so the returned reference is good for as
    // long as that object keeps it.
    auto& table = audio.Add<GameAudioController>();
    FillClips(table);
    FillAlternatives(table);
    return table;
}

}  // namespace tandril::content
