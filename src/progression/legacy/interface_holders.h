/*
 * Groups drawing data into records without methods. Controls are held by shared_ptr, so copies of
 * a record point to the same controls, and a pointer is null until someone assigns it.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/immediate/gui.h"
#include "engine/math/geometry.h"
#include "menus/legacy/gui_controls.h"
#include "menus/legacy/gui_scroll_view_control.h"
#include "track/world/smart_assets.h"

// The textures, styles and controls of the older, immediate-mode screens, one plain record a screen. No screen of this
// game draws them.
namespace tandril {

namespace Held {
using Button = std::shared_ptr<GUIButtonControl>;
using Label = std::shared_ptr<GUILabelControl>;
using Picture = std::shared_ptr<GUITextureControl>;
using ScrollView = std::shared_ptr<GUIScrollViewControl>;
}  // namespace Held

// The seven label slots exist from the start but hold null, while achievementIcons starts empty.
struct DrosselAchievementScreen {
    SmartTexture2D titleTexture, statisticsTexture, achievementTexture;
    gui::Style titleStyle, nameStyle, descriptionStyle;
    std::array<Held::Label, 7> statisticsLabels;
    Held::ScrollView achievementScrollView;
    std::vector<SmartTexture2D> achievementIcons;
    Held::Button gameServicesButton;
};

// The named styles are plain values and need no null check; the two lists must be filled before
// they are indexed.
struct DrosselGUIButtonStyles {
    gui::Style freeCoins, social, restore, gameServices, runAgain, unlockCostume;
    gui::Style store, home, play, settings, achievements, moreGames;
    std::vector<gui::Style> moreCoinsTiers, platformVariants;
};

// Nothing ties the lengths of the lists to each other or to the four price labels, so check each
// one before using a shared index.
struct DrosselGUIMoreCoins {
    std::vector<gui::Style> coinPackStyles;
    std::vector<SmartTexture2D> icons;
    Held::ScrollView scrollView;
    std::vector<Held::Button> buttons;
    std::array<Held::Label, 4> priceLabels;
};

// The arrows and the padlock stand outside the lists and may be null even when the lists are
// filled.
struct DrosselGameOverGUI {
    std::vector<SmartTexture2D> panelTextures;
    std::vector<gui::Style> styles;
    std::vector<Held::Label> labels;
    std::vector<Held::Button> buttons;
    Held::Button leftArrow, rightArrow;
    Held::Picture padlock;
    std::vector<Held::Picture> selectionDots;
};

// Styles and rectangles of the boost buttons are separate lists; an entry added to one does not
// appear in the other.
struct DrosselHUDTextures {
    std::vector<SmartTexture2D> textures;
    std::vector<gui::Style> boostButtonStyles;
    std::vector<Rect> boostButtonRectangles;
    std::array<Held::Picture, 2> panels;
};

struct DrosselPauseScreen {
    Held::Picture backPanel;
    Held::Label title;
    std::array<Held::Label, 4> statisticsLabels;
};

struct DrosselStoreIcons {
    std::vector<SmartTexture2D> powerupIcons, skinIcons;
};

// Filling textures does not change Constructed; whoever fills the list has to set it.
struct DrosselStoreTextures {
    std::vector<SmartTexture2D> textures;
    bool Constructed = false;
};

struct DrosselTutorialScreen {
    std::vector<SmartTexture2D> textures;
    std::vector<Held::Picture> pictures;
    std::vector<Held::Label> labels;
    float TutorialAlpha = 1;
};

}  // namespace tandril
