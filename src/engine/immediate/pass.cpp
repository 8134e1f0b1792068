/*
 * Runs one pass of the interface per call of Pass::Run and answers questions about its result. Run
 * feeds input to ImGui, opens a full-screen window for controls outside any panel, lets the
 * scene's components draw, and then renders and works out who owns the mouse and keyboard. Draw
 * paints that result later, and the queries read the lists the controls left in Context. Input
 * counts y from the bottom and ImGui from the top, so points pass through Flipped on the way in
 * and out.
 */
#include "engine/immediate/pass.h"

#include <map>
#include <stdexcept>

#include "engine/host/screen.h"
#include "engine/immediate/context.h"
#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_graph.h"

namespace tandril::gui {
namespace {

// ImGui refuses a frame of no length.
constexpr float kShortestFrame = 1e-5f;

// ImGui learns of no other keys through KeysDown. The engine's own key value serves as the index
// both in KeyMap, set once by Context, and in KeysDown, filled by FeedInput, so the two must
// agree.
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {{ImGuiKey_Tab, Key::Tab},
                                                     {ImGuiKey_LeftArrow, Key::Left},
                                                     {ImGuiKey_RightArrow, Key::Right},
                                                     {ImGuiKey_Home, Key::Home},
                                                     {ImGuiKey_End, Key::End},
                                                     {ImGuiKey_Delete, Key::Delete},
                                                     {ImGuiKey_Backspace, Key::Backspace},
                                                     {ImGuiKey_Enter, Key::Return},
                                                     {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
                                                     {ImGuiKey_Escape, Key::Escape},
                                                     {ImGuiKey_A, Key::A},
                                                     {ImGuiKey_C, Key::C},
                                                     {ImGuiKey_V, Key::V},
                                                     {ImGuiKey_X, Key::X},
                                                     {ImGuiKey_Y, Key::Y},
                                                     {ImGuiKey_Z, Key::Z}};

constexpr std::pair<ImGuiCol, Color> kSkin[] = {
    {ImGuiCol_WindowBg, Rgb(0x20242e)},       {ImGuiCol_ChildBg, Color::kClear},
    {ImGuiCol_Border, Rgb(0x4a5468)},         {ImGuiCol_FrameBg, Rgb(0x11141a)},
    {ImGuiCol_FrameBgHovered, Rgb(0x171c26)}, {ImGuiCol_FrameBgActive, Rgb(0x1b2433)},
    {ImGuiCol_Button, Rgb(0x3d475b)},         {ImGuiCol_ButtonHovered, Rgb(0x4f5c76)},
    {ImGuiCol_ButtonActive, kAccentColor},    {ImGuiCol_CheckMark, Rgb(0x6fb4ff)},
    {ImGuiCol_SliderGrab, kAccentColor},      {ImGuiCol_SliderGrabActive, Rgb(0x6fb4ff)},
    {ImGuiCol_ScrollbarBg, Color::kClear},    {ImGuiCol_ScrollbarGrab, Rgb(0x4a5468)}};

std::unique_ptr<Context> context;
bool inPass = false;
// Whether the latest Run found a component with a GUI. Drawing and the queries check it first,
// because the context may not exist yet or may hold the lists of an earlier pass.
bool showing = false;

ImFont* AddFont(std::string_view name, float size) {
    const auto file = Resources::FindFile(name, {".ttf"});
    if (!file) throw std::runtime_error(fmt::format("The font {} is missing", name));
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(file->c_str(), size);
}

TexturePtr BakeGlyphs(ImFontAtlas& atlas) {
    unsigned char* bytes = nullptr;
    int width = 0, height = 0;
    // Fonts have to be added before this, since it builds the atlas from those present. The bytes
    // belong to the atlas.
    atlas.GetTexDataAsAlpha8(&bytes, &width, &height);
    std::vector<Color32> pixels;
    for (const unsigned char alpha : std::span(bytes, static_cast<std::size_t>(width) * height)) {
        // White with the glyph's coverage as alpha, so the vertex colour alone decides the colour
        // of the text.
        pixels.push_back({255, 255, 255, alpha});
    }
    auto texture = std::make_shared<Texture>(width, height, std::move(pixels));
    // The atlas keeps a bare pointer, so the caller must hold on to the returned texture; Context
    // does so in `glyphs`.
    atlas.SetTexID(texture.get());
    return texture;
}

void ApplySkin(ImGuiStyle& style) {
    style.WindowPadding = {kPadding, kPadding};
    // ImGui's default minimum would enlarge small areas beyond the rectangle they were given.
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = 0;
    style.FramePadding = {3, 3};
    style.ItemSpacing = {kGap, kGap};
    style.FrameRounding = style.GrabRounding = style.ChildRounding = kRounding;
    style.ScrollbarSize = 11;
    for (const auto& [slot, color] : kSkin) style.Colors[slot] = ToIm(color);
}

// Its own inverse: on a screen 600 high, y 100 becomes 500 and 500 becomes 100.
Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

void FeedInput(float elapsed) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToIm(Screen::Size());
    io.DeltaTime = std::max(elapsed, kShortestFrame);
    io.MousePos = ToIm(Flipped(Input::MousePosition()));
    for (int button = 0; button < 3; ++button) io.MouseDown[button] = Input::MouseHeld(button);
    io.MouseWheel = Input::MouseScroll();
    for (const auto& [role, key] : kEditingKeys) io.KeysDown[static_cast<int>(key)] = Input::KeyHeld(key);
    io.KeyCtrl = Input::KeyHeld(Key::LeftControl) || Input::KeyHeld(Key::RightControl);
    io.KeyShift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
    io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
}

bool IsTyping() {
    // InputTextState keeps the id of the last edited field after editing ends, so it must also be
    // the active one. The test for 0 covers the time before any field was edited.
    return GImGui->ActiveId != 0 && GImGui->ActiveId == GImGui->InputTextState.ID;
}

void BeginScreen() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ToIm(Screen::Size()));
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus);
    context->screen = ImGui::GetCurrentWindow();
    PushColumn(Screen::Size().y);
}

void NumberNamesakes(std::vector<Shown>& all) {
    std::map<std::string, int> seen;
    for (Shown& shown : all) {
        // Counts under the original name, so three controls called "Play" become "Play", "Play #2"
        // and "Play #3", in the order they were drawn.
        if (const int count = ++seen[shown.name]; count > 1) shown.name += fmt::format(" #{}", count);
    }
}

// Windows are ordered from back to front, so the search starts at the end. It skips those not
// drawn in this pass, clear areas, which let the mouse through, and child windows, whose controls
// are recorded under their root.
const ImGuiWindow* FrontWindowAt(Vec2 point) {
    for (int index = GImGui->Windows.Size - 1; index >= 0; --index) {
        const ImGuiWindow* window = GImGui->Windows[index];
        const bool solid = window->Active && !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
        if (solid && window == window->RootWindow && window->Rect().Contains(ToIm(point))) return window;
    }
    return nullptr;
}

bool IsReachable(const Shown& control) {
    // Only the centre of the visible part is tested: a control half covered by a window still
    // counts if its centre is free.
    return FrontWindowAt(control.rect.Center()) == control.window;
}

// Whether a click at that point belongs to the interface and not to the world behind it.
bool IsOver(Vec2 point) {
    if (!showing) return false;
    const Vec2 fromTop = Flipped(point);
    // The full-screen window lies under every point and so proves nothing. On it, only the
    // rectangles of recorded controls claim the mouse; plain labels and pictures do not.
    if (const ImGuiWindow* window = FrontWindowAt(fromTop); window && window != context->screen) return true;
    return std::ranges::any_of(context->controls, [&](const Shown& control) { return control.rect.Contains(fromTop); });
}

}  // namespace

Context::Context() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Allows ImGui to give commands a vertex offset, which lets a list outgrow 16-bit indices.
    // PaintList honours that offset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [role, key] : kEditingKeys) io.KeyMap[role] = static_cast<int>(key);
    // In the order of the Font enum, whose values FontOf uses as indices.
    fonts = {AddFont("fonts/OpenSans-Regular", 17), AddFont("fonts/OpenSans-ExtraBold", 17),
             AddFont("fonts/OpenSans-ExtraBold", 36)};
    glyphs = BakeGlyphs(*io.Fonts);
    ApplySkin(ImGui::GetStyle());
}

Context::~Context() {
    ImGui::DestroyContext();
}

Context& Context::InPass() {
    if (!inPass) throw std::logic_error("The immediate-mode interface can only be used from OnGui");
    return *context;
}

void Pass::Reset() {
    context.reset();
    inPass = showing = false;
}

void Pass::Run(float elapsed) {
    showing = SceneGraph::Get().HasGui();
    if (!showing) return;
    if (!context) context = std::make_unique<Context>();

    context->groups.clear();
    context->controls.clear();
    context->labels.clear();
    // Released only now, because Draw may have used the previous pass's textures at any time
    // since.
    context->pictures.clear();
    context->color = Color::kWhite;
    // The key that ends the typing belongs to the field too.
    const bool wasTyping = IsTyping();
    FeedInput(elapsed);
    ImGui::NewFrame();
    // A press on the bare background of a window makes the window itself active.
    context->mouseWasHeldByControl = GImGui->ActiveId != 0 && GImGui->ActiveId != GImGui->ActiveIdWindow->MoveId;

    // Controls work only from here until the flag is cleared. BeginScreen already needs it, as
    // PushColumn goes through Context::InPass.
    inPass = true;
    BeginScreen();
    SceneGraph::Get().RunGui();
    ImGui::End();
    inPass = false;
    // Last, because ImGui puts a new area at the very back.
    ImGui::BringWindowToDisplayBack(context->screen);

    // Only prepares the draw data; Pass::Draw sends it to OpenGL.
    ImGui::Render();
    context->hasKeyboard = wasTyping || IsTyping();
    // Only now that every window of the pass has been placed.
    context->hasMouse = IsOver(Input::MousePosition());
    NumberNamesakes(context->controls);
    NumberNamesakes(context->labels);
}

void Pass::Draw() {
    if (showing) PaintDrawData(*ImGui::GetDrawData());
}

bool Pass::HasKeyboard() {
    return showing && context->hasKeyboard;
}

bool Pass::HasMouse() {
    return showing && context->hasMouse;
}

std::vector<std::string> Pass::PressableControls() {
    std::vector<std::string> names;
    if (!showing) return names;
    for (const Shown& control : context->controls) {
        if (IsReachable(control)) names.push_back(control.name);
    }
    return names;
}

// Takes a name as PressableControls gives it, including any " #2". Returns nothing if the control
// was not shown or something covers its centre; otherwise the point counts from the bottom, like
// Input::MousePosition.
std::optional<Vec2> Pass::FindPressPoint(std::string_view name) {
    if (!showing) return std::nullopt;
    const auto found = std::ranges::find(context->controls, name, &Shown::name);
    if (found == context->controls.end() || !IsReachable(*found)) return std::nullopt;
    return Flipped(found->rect.Center());
}

// Labels clipped out of sight are missing, but those covered by another window are still listed,
// as no reachability test is made here. Text fields appear too, as "field:" and their name, with
// their content as the text.
std::vector<std::pair<std::string, std::string>> Pass::VisibleLabels() {
    std::vector<std::pair<std::string, std::string>> labels;
    if (!showing) return labels;
    for (const Shown& label : context->labels) labels.emplace_back(label.name, label.text);
    return labels;
}

}  // namespace tandril::gui
