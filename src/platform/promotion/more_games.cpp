/*
 * Builds a panel of game tiles from a JSON catalogue, taken from the disk cache or else fetched
 * from a server, and then fills in their pictures. A polling routine that starts at creation
 * drives it: until there is a catalogue it tries the cache and starts the fetch, and after that it
 * starts picture downloads while none is running. Polling ends once the last record is found to
 * have its picture. Each tile shares its record with the manager, so a picture that arrives later
 * appears when the tile is next enabled.
 */
#include "platform/promotion/more_games.h"

#include <algorithm>
#include <optional>

#include "engine/host/application.h"
#include "engine/net/url.h"
#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/records/json_helper.h"
#include "menus/menu_manager.h"
#include "platform/promotion/advert_cache.h"
#include "progression/rewards/more_games_free_coins.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

constexpr int kFreeCoins = 200;
// Failed picture downloads of all records share one count; the eleventh is logged and the count
// starts again.
constexpr int kFailuresPerReport = 11;
constexpr const char* kLogName = "MKMGManager";
// Any further tile shares the last place.
constexpr Vec2 kTilePlaces[] = {{0, 40}, {160, 40}, {-160, -100}, {0, -100}, {160, -100}, {160, -240}};

// One entry of the catalogue, as the server writes it.
struct MKHouseAd {
    // The quoted names are the keys of the JSON, so they must stay as the server spells them even
    // if a field is renamed.
    void Fields(auto&& visit) {
        visit("hd", hd);
        visit("active", active);
        visit("defaultad", defaultad);
        visit("updatetime", updatetime);
        visit("x", x);
        visit("y", y);
        visit("slotid", slotid);
        visit("adurl", adurl);
        visit("imgurl", imgurl);
    }

    bool hd = false;
    bool active = false;
    bool defaultad = false;
    int updatetime = 0;
    float x = 0;
    float y = 0;
    std::string slotid;
    std::string adurl;
    std::string imgurl;
};

std::filesystem::path CatalogueFile() {
    return AdvertCache::Folder() / "moreGames.json";
}

std::string CatalogueAddress() {
    const std::string& server = Settings::Current().advertServer;
    return server.empty() ? server : server + "/ad/71.json";
}

// Gives nothing for text that does not parse or has no array under "slots", so a document can be
// tested before it is kept.
std::optional<std::vector<MKHouseAd>> ReadCatalogue(const std::string& text) {
    try {
        // Such as a server's {"error": ...}, which would otherwise be cached for good as an empty catalogue.
        if (!JsonNode::Parse(text)["slots"].IsArray()) return std::nullopt;
        return Moskel::JsonHelper::FromJson<MKHouseAd>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

HouseAdPtr ToAdvert(const MKHouseAd& entry) {
    auto advert = std::make_shared<BVHouseAd>();
    advert->HD = entry.hd;
    advert->active = entry.active;
    advert->defaultAd = entry.defaultad;
    advert->updateTime = entry.updatetime;
    advert->x = entry.x;
    advert->y = entry.y;
    advert->slotId = entry.slotid;
    advert->adURL = entry.adurl;
    advert->imageURL = entry.imgurl;
    return advert;
}

}  // namespace

void MoskelMoreGamesRenderer::OnCreated() {
    Object().GetInChildren<ui::Button>()->onClick.Subscribe(this, &MoskelMoreGamesRenderer::Click);
}

void MoskelMoreGamesRenderer::SetAdvert(HouseAdPtr newAdvert) {
    advert = std::move(newAdvert);
    ShowPicture();
}

void MoskelMoreGamesRenderer::ShowPicture() {
    // Runs when the advert is set and again at each enabling, to catch a picture that came in
    // between.
    if (advert && advert->image) picture->sprite = Sprite::Create(advert->image);
}

void MoskelMoreGamesRenderer::Click() {
    Log::Info("MORE GAMES CLICKED");
    if (!advert) return;
    Analytics::LogEvent("More_Games", "Clicked", advert->slotId);
    advert->AdvertPressed();
}

void MoskelMoreGamesManager::OnCreated() {
    packageName = Application::kPackageId;
    StartRoutine(PeriodicallyTryGettingJSON());
}

void MoskelMoreGamesManager::OnFirstFrame() {
    back->onClick.Subscribe(this, &MoskelMoreGamesManager::BackButtonOnClick);
    freeCoins->button->onClick.Subscribe(this, &MoskelMoreGamesManager::FreeCoinsOnClick);
}

void MoskelMoreGamesManager::Show() {
    Panel->SetActive(true);
    freeCoins->Init(kFreeCoins, MoreGamesFreeCoins::RewardType::Coins);
    freeCoins->coinAnim.DisableParticles();
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "MoreGames");
    IMenu::Show();
}

void MoskelMoreGamesManager::OnFrame() {
    // While the panel is hidden gotImages is not updated, so the polling routine keeps running
    // even after the last picture has come.
    if (!IsPanelShowing()) return;
    // Pictures come in list order, so the last is the last to arrive.
    if (!gotImages && !adverts.empty()) gotImages = adverts.back()->image != nullptr;
    if (freeCoins->claimed) freeCoins->UpdateTime();
}

void MoskelMoreGamesManager::BackButtonOnClick() {
    NMenuManager::Manager->ClearToMainMenu();
}

void MoskelMoreGamesManager::FreeCoinsOnClick() {
    if (freeCoins->CanClaim()) StartRoutine(freeCoins->Claim());
}

Routine MoskelMoreGamesManager::PeriodicallyTryGettingJSON() {
    while (!gotImages) {
        if (downloadedJson) {
            for (const HouseAdPtr& record : adverts) {
                // A record passed over because another picture is on its way gets its turn in a
                // later pass, a second or more later.
                if (record->NeedsImage() && !isDownloadingImg) StartRoutine(DownloadImageForAdvert(record));
            }
        } else if (Device::IsOnline() && !settingUp) {
            // This can run more than once before the fetch begins: DownloadFromServer waits two
            // seconds before it sets settingUp, while this loop comes round after one. The second
            // call then ends at the isDownloadingNew test.
            GetMoreGames(true);
        }
        co_await GameConstants::waitForOneSecond;
    }
}

void MoskelMoreGamesManager::GetMoreGames(bool force) {
    // The cache must come first: once it sets cacheExists, DownloadFromServer returns at once, so
    // a readable cache spares even a forced fetch.
    LoadFromCache();
    if (force) StartRoutine(DownloadFromServer());
}

void MoskelMoreGamesManager::LoadFromCache() {
    // A cache file that does not read as a catalogue counts as missing, and adString keeps what it
    // had.
    if (auto cached = Files::Read(CatalogueFile()); cached && ReadCatalogue(*cached)) adString = std::move(*cached);
    if (adString.empty()) return Log::Info("MKMGManager: JSON Cache Not Found");

    downloadedJson = cacheExists = true;
    SetUp();
    for (const HouseAdPtr& record : adverts) {
        record->image = AdvertCache::GetLocalImage(*record, kLogName);
        // The event goes out for each record, whether or not its picture was on disk, so a
        // listener cannot take the image for granted.
        AdvertImageDownloaded(record->slotId);
    }
}

Routine MoskelMoreGamesManager::DownloadFromServer() {
    if (cacheExists || isDownloadingNew) co_return;
    isDownloadingNew = true;
    co_await GameConstants::waitForTwoSeconds;
    // The flag is raised before the download begins and is never lowered, so a later call skips
    // the download and goes on with whatever adString holds.
    if (!std::exchange(settingUp, true)) co_await DownloadJSON(CatalogueAddress());
    if (adString.empty()) {
        Log::Info("JSON Source was empty! From link: {}", Url::Redacted(CatalogueAddress()));
    } else {
        SetUp();
    }
    isDownloadingNew = false;
}

Routine MoskelMoreGamesManager::DownloadJSON(std::string address) {
    if (address.empty()) {
        Log::Info("MKMGManager: Json download string was empty");
        co_return;
    }
    const HttpRequestPtr request = AdvertCache::RequestCatalogue(address);
    while (!request->IsDone()) co_await NextFrame{};
    if (request->Failed()) {
        Log::Info("MKMGManager: {}", request->Error());
    } else if (ReadCatalogue(request->Body())) {
        // Only a body that reads as a catalogue gets here. SetUp relies on that when it unwraps
        // the result, and the stored copy spares the fetch in later launches.
        downloadedJson = true;
        adString = request->Body();
        AdvertCache::Store(CatalogueFile(), adString);
    }
}

void MoskelMoreGamesManager::SetUp() {
    // The tiles are built once.
    if (!adverts.empty()) return;
    // The source is kept only once it reads as a catalogue.
    const std::vector<MKHouseAd> entries =
        ReadCatalogue(adString).value();  // NOLINT(bugprone-unchecked-optional-access)
    // Counts every entry, including those that get no tile.
    numberOfGames = static_cast<int>(entries.size());

    std::vector<HouseAdPtr> kept;
    for (const MKHouseAd& entry : entries) {
        // Entries for this game itself and repeated store addresses are dropped. From A, this
        // game, B, A, C the list keeps A, B and C, and once the last is taken off, A and B become
        // tiles.
        const bool isRepeat = std::ranges::count(kept, entry.adurl, &BVHouseAd::adURL) > 0;
        if (entry.adurl != packageName && !isRepeat) kept.push_back(ToAdvert(entry));
        // The limit is reached before the last entry is taken off, so the tiles number at most one
        // less than kMaxAdverts.
        if (kept.size() == AdvertCache::kMaxAdverts) break;
    }
    // The last game of a catalogue gets no tile.
    if (!kept.empty()) kept.pop_back();
    for (HouseAdPtr& advert : kept) AddTile(std::move(advert));
}

void MoskelMoreGamesManager::AddTile(HouseAdPtr advert) {
    SceneObject& tile = Instantiate(houseAdTemplateNew, adParent);
    // The place follows from the number of tiles made so far, so the record may join adverts only
    // afterwards. The first tile takes index 0; the seventh finds six records and is held to index
    // 5, on top of the sixth.
    const Vec2 place = kTilePlaces[std::min(adverts.size(), std::size(kTilePlaces) - 1)];
    ui::RectTransform::Of(tile).SetAnchoredPosition(place);
    tile.Get<MoskelMoreGamesRenderer>()->SetAdvert(advert);
    adverts.push_back(std::move(advert));
    noGamesNotice->SetActive(false);
    adParent->SetActive(true);
}

// The record is taken by value, so the routine keeps it alive across its waits.
Routine MoskelMoreGamesManager::DownloadImageForAdvert(HouseAdPtr record) {
    isDownloadingImg = true;
    record->image = AdvertCache::GetLocalImage(*record, kLogName);
    if (!record->image) co_await DownloadImageToAd(record);
    isDownloadingImg = false;
}

Routine MoskelMoreGamesManager::DownloadImageToAd(HouseAdPtr record) {
    const HttpRequestPtr request = AdvertCache::RequestPicture(*record);
    while (!request->IsDone()) co_await NextFrame{};
    const std::string error = AdvertCache::TakePicture(*record, *request);
    if (error.empty()) co_return;
    // A refused picture is logged each time and stays out of the failure count.
    if (record->imageRefused) {
        Log::Warning("MKMGManager: the picture of {} is refused: {}", Files::SafeName(record->slotId), error);
    } else if (++imgDownloadAttempts == kFailuresPerReport) {
        Log::Error("MKMGManager: Image Download Error: {}", error);
        imgDownloadAttempts = 0;
    }
}

}  // namespace tandril
