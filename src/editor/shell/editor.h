#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/shell/orbit_camera.h"
#include "engine/scene/component.h"
#include "engine/storage/date_time.h"
#include "track/level/editor_statics.h"

namespace tandril {

class JsonNode;
class REBaseInstance;
class RESegmentInstance;
class RESelectableObject;
class RETileData;
class RETileInstance;
class Texture;

enum class LogType { Error, Assert, Warning, Log, Exception };

struct RELog {
    LogType LType;
    std::string Message;
};

/// Everything that the designer is working on. The editor holds it, and hands it over for the length of a test run.
struct EditorWork {
    EditorWork();
    EditorWork& operator=(EditorWork&&) noexcept;
    ~EditorWork();

    /// Whether the designer has made any change that the level server has not confirmed.
    bool HasUnsavedWork() const;

    // In the order in which they were made or loaded, which is that of the documents.
    std::vector<std::unique_ptr<RESegmentInstance>> m_MasterSegments;
    std::vector<std::shared_ptr<RETileData>> m_MasterTiles;
    // What the view shows, from left to right.
    std::vector<RESegmentInstance*> m_WorkspaceSegments;
    std::vector<std::unique_ptr<RETileInstance>> m_WorkspaceTiles;

    bool m_HasEverDownloaded = false;
    DateTime m_LastUpdateTime;
};

/// The level editor: its records, workspace and selection, and its screen, which is the launcher or the desktop. It
/// sits on the camera of the scene "editor"; each topic below has a file of its own.
class REMain : public Component, public TestRun, public EditorWork {
public:
    static constexpr std::string_view TempFileName = "tempeditorfile";
    static constexpr std::string_view LevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";
    static constexpr std::string_view TestingFileName = "testingeditorfile";

    /// Empty during a test run.
    static inline Ref<REMain> Instance;
    static inline bool IsIncrementingSpeed = false;
    static inline std::deque<RELog> DebugLogs;

    /// Queues an operation for the next step, so that no list changes while the interface walks it.
    static void Defer(std::function<void()> operation);
    static void DebugLogCallback(std::string_view condition, std::string_view stackTrace, LogType type);
    /// Quits at once when nothing would be lost, and asks first otherwise.
    void RequestQuit();

    // workspace.cpp
    std::string NextSegmentName() const;
    std::string NextTileName() const;
    RESegmentInstance& CreateNewSegment(std::string name);
    RESegmentInstance& CreateNewSegment() { return CreateNewSegment(NextSegmentName()); }
    void CreateNewSegmentInWorkspace(std::string name);
    std::unique_ptr<RETileInstance> CreateNewTile(std::string name);
    std::unique_ptr<RETileInstance> CreateNewTile();
    void CreateNewTileInWorkspace(std::string name);
    void CreateNewTileInSegment(RESegmentInstance& segment, std::string name);
    void AddToWorkspace(RESegmentInstance& segment);
    void AddToWorkspace(std::unique_ptr<RETileInstance> tile);
    void AddToWorkspace(std::shared_ptr<RETileData> record);
    /// Does nothing unless the selection is exactly one segment.
    void AddToSegment(std::shared_ptr<RETileData> record);
    void AddNewTileWithDataToSegment(std::shared_ptr<RETileData> record, RESegmentInstance& segment);
    void RemoveFromWorkspace(RESegmentInstance& segment);
    /// Destroys the view; its record stays.
    void RemoveFromWorkspace(RETileInstance& tile);
    void DeleteSegment(RESegmentInstance* segment);
    /// It also leaves every segment that used it.
    void DeleteTile(std::shared_ptr<RETileData> record);
    std::shared_ptr<RETileData> GetTileByName(std::string_view name) const;
    RESegmentInstance* GetSegmentByName(std::string_view name) const;
    const auto& GetMasterSegmentList() const { return m_MasterSegments; }
    const auto& GetMasterTileList() const { return m_MasterTiles; }
    void OverwriteTileData(const RETileData& /*source*/, RETileData& /*dest*/) {}
    void SetCameraTarget(Vec3 position) { camera_.HeadFor(position); }

    // selection.cpp
    /// In the order in which they were selected. An object leaves it when it is destroyed.
    std::vector<REBaseInstance*> Selection() const;
    /// With Control or Command held it adds to the selection, or takes out of it.
    void SetSelectedHeirarchyObject(REBaseInstance& obj);
    bool IsObjectSelected(const REBaseInstance& obj) const;
    void UnselectObjectIfSelected(REBaseInstance& obj);
    void UnselectAllObjects();
    void ScheduleSelectHeirarchyObject(RESelectableObject& selectable);

    // documents.cpp
    /// Writes both documents into the memory files under that stem; `saveOnline` also uploads what is dirty.
    void Save(std::string_view filename, bool saveOnline = false);
    static void SaveForStandaloneBuild();
    /// Adds the records whose names the editor does not hold yet.
    void Load(std::string_view filename);
    void ParseTile(const JsonNode& tileNode);
    void ParseSegment(std::string name, const JsonNode& segmentNode);

    // test_run.cpp
    void UseFirstEnvironment();
    /// Refuses, with a message, when the game would find no segment to run on.
    void StartTest();
    static void ReturnToEditor();

    /// The first is that of test runs.
    std::vector<TandrilRunEnvironment*> environments;
    bool showsDesktop = false;
    /// The command that opens the desktop over the levels that the launcher tests, as a shell takes it.
    std::string desktopCommand;
    /// Run last first.
    std::vector<std::function<void()>> PendingGUIOperations;
    bool RequiresRefresh = false;
    bool HasInteractedWithGUILastFrame = false;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPostRender() override;
    void OnGui() override;
    void OnDestroyed() override;

private:
    void InitDebugLogging();
    void RunPendingOperations();
    void HandleGridAndSpeedKeys(float dt);
    void NoticeScreenSize();

    // workspace.cpp
    void LayOutWorkspace();
    void ShowWorkspace();

    // selection.cpp
    void ApplyScheduledSelection();
    void HeadCameraForSelection();

    // documents.cpp
    void UploadDirtyRecords();
    void ForgetStaleNames();
    void OnTileLoad(const std::string& name, const std::string& tileData);
    void OnSegmentLoad(const std::string& name, const std::string& segmentData);
    void OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile);
    void OnDeleteResponse(const std::string& name, bool isTile);

    // test_run.cpp
    /// False when the editor is not coming back from a test run.
    bool TakeBackWork();

    // launcher.cpp
    void DrawLauncher();

    // desktop.cpp
    void DrawDesktop();
    void DrawToolbox();
    void DrawHierarchy();
    void DrawInspectorWindow(REBaseInstance* obj);
    void DrawPolyCountWarning();
    void DrawStatus() const;

    OrbitCamera camera_;
    std::vector<Ref<REBaseInstance>> m_SelectedHierarchyObjects;
    Ref<RESelectableObject> m_ScheduledSelectableObj;
    Vec2 m_WorkspaceHierarchyScrollVector{0};
    std::shared_ptr<Texture> m_PemmosFace;
    bool m_PolyWarning = false;
    Vec2 m_ScreenSize{0};
    int logListener_ = 0;
    /// A test run has been asked for, and is held back until the level server has answered.
    bool testRunWaits_ = false;
};

}  // namespace tandril
