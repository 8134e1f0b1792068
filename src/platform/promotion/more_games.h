#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "menus/menu.h"
#include "platform/promotion/house_ad.h"

namespace tandril {

namespace ui {
class Button;
class Image;
}  // namespace ui
class MoreGamesFreeCoins;

// One tile of the more-games panel, which opens its game's store page. The panel makes it; a button sits beside it.
class MoskelMoreGamesRenderer : public Component {
public:
    void SetAdvert(HouseAdPtr newAdvert);
    void Click();

    void OnCreated() override;
    void OnEnabled() override { ShowPicture(); }

    std::string slotName;
    HouseAdPtr advert;
    Ref<ui::Image> picture;

private:
    void ShowPicture();
};

// The panel that promotes the publisher's other games and gives out free coins. It is a screen of the menu manager, and
// fetches its catalogue whether or not it is ever shown.
class MoskelMoreGamesManager : public IMenu {
public:
    void Show() override;
    // Loads the cache, and with `force` also starts the fetch.
    void GetMoreGames(bool force);
    virtual void AdvertImageDownloaded(const std::string& slotId) { advertImageDownloaded.Raise(slotId); }
    void BackButtonOnClick();
    void FreeCoinsOnClick();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    TemplatePtr houseAdTemplateNew;
    Ref<MoreGamesFreeCoins> freeCoins;
    Ref<SceneObject> adParent;
    // Shown in place of `adParent` while there are no tiles.
    Ref<SceneObject> noGamesNotice;
    Ref<ui::Button> back;

    // One record a tile, in tile order.
    std::vector<HouseAdPtr> adverts;
    int numberOfGames = 0;
    bool downloadedJson = false;
    bool cacheExists = false;
    Event<const std::string&> advertImageDownloaded;

private:
    void LoadFromCache();
    void SetUp();
    void AddTile(HouseAdPtr advert);
    Routine PeriodicallyTryGettingJSON();
    Routine DownloadFromServer();
    Routine DownloadJSON(std::string address);
    Routine DownloadImageForAdvert(HouseAdPtr record);
    Routine DownloadImageToAd(HouseAdPtr record);

    std::string packageName;
    // Empty, or a catalogue that parses.
    std::string adString;
    bool isDownloadingNew = false;
    bool isDownloadingImg = false;
    int imgDownloadAttempts = 0;
    // The one fetch of this launch has started.
    bool settingUp = false;
    bool gotImages = false;
};

}  // namespace tandril
