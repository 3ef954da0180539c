// VezIravav: start-up, the paced main loop, event routing, the modal dialog and
// shutdown. The window operations are in app_window.cpp, full-screen switching and the
// window-size option in window_mode.cpp.
#include "engine/vez_iravav.h"

#include "core/gui_event.h"
#include "core/gui_window.h"
#include "engine/accessibility_hooks.h"
#include "engine/app_window.h"
#include "engine/default_font.h"
#include "engine/event_routing.h"
#include "engine/fallback_fonts.h"
#include "engine/fixed_output.h"
#include "engine/script_hooks.h"
#include "engine/texture_release_ring.h"
#include "engine/translation.h"

#include <SDL_image.h>
#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

TTF_Font* defaultFont = nullptr;
FT_Face defaultFace = nullptr;
FT_Library freetypeLibrary = nullptr;
AppWindow* mainWindow = nullptr;
std::vector<AppWindow*> windowList;
Uint32 loopStartTicks = 0;
// Requests for the next turn; loopTurn moves the flag into redrawThisFrame once its windows are
// done.
bool redrawRequested = false;
bool redrawThisFrame = false;

namespace {

// After these SDL may hand the window a new or cleared surface or target, of the same
// size or not: whatever the last frame left there is gone.
bool mayLosePixels(Uint8 windowEvent)
{
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return true;
    default:
        return false;
    }
}

std::string joinedPlaces(const std::vector<std::string>& places)
{
    std::string text;
    for (const std::string& place : places)
        text += (text.empty() ? "" : ", ") + place;
    return text;
}

} // namespace

// Sets both flags, so a request covers the rest of the current pass and the whole of the next.
// Made while an event is routed in turn 1, it holds for turns 1 and 2 and has lapsed by turn 3
// unless repeated.
void requestRedraw()
{
    redrawRequested = true;
    redrawThisFrame = true;
}

// ---------------------------------------------------------------------------
// Construction and destruction

VezIravav::VezIravav() : fallbackFonts(std::make_unique<FallbackFonts>())
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0)
        throw Error{0};
    FT_Init_FreeType(&freetypeLibrary);

    const bool given = defaultFontData().data != nullptr;
    fontBytes.load();
    const MemoryFont memory = defaultFontData();
    defaultFont = openDefaultFont(14);
    if (!defaultFont) {
        fprintf(stderr, "%s\n", formatMessage(tr("The font could not be loaded: %s"), SDL_GetError()).c_str());
        if (!given)
            fprintf(stderr, "%s\n",
                    formatMessage(tr("Looked in: %s"), joinedPlaces(defaultFontCandidates()).c_str()).c_str());
        fflush(stderr);
        return;
    }
    // From memory only: a face made from the file reads it for as long as it lives.
    FT_Error error = memory.data ? FT_New_Memory_Face(freetypeLibrary, static_cast<const FT_Byte*>(memory.data),
                                                      static_cast<FT_Long>(memory.size), 0, &defaultFace)
                                 : FT_Err_Cannot_Open_Resource;
    if (error == 0) {
        FT_Error charmapError = FT_Select_Charmap(defaultFace, FT_ENCODING_UNICODE);
        if (charmapError != 0)
            printFixedLine(tr("Error setting the Unicode charmap: %d"), charmapError);
        FT_Set_Pixel_Sizes(defaultFace, 0, 14);
    } else {
        defaultFace = nullptr;
    }
    // Compositions longer than a text-editing event holds come whole, not cut off.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    wakeEventType = SDL_RegisterEvents(1);
    SDL_StartTextInput();
}

VezIravav::~VezIravav()
{
    windowsToClose.clear();
    while (!windows.empty())
        destroyWindow(windows.begin()->first);
    if (scriptPlayer)
        scriptPlayer->engineClosing();
    for (SDL_Event& pending : injectedEvents)
        releaseEventText(pending);
    if (accessibility)
        accessibility->engineClosing();

    // Released here rather than left to the process end, so that an engine can be
    // constructed again in the same process (the old handles die with TTF_Quit).
    if (defaultFont)
        TTF_CloseFont(defaultFont);
    defaultFont = nullptr;
    if (defaultFace)
        FT_Done_Face(defaultFace);
    defaultFace = nullptr;
    fallbackFonts->release();
    if (freetypeLibrary)
        FT_Done_FreeType(freetypeLibrary);
    freetypeLibrary = nullptr;

    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

// ---------------------------------------------------------------------------
// Main loop

void VezIravav::run()
{
    startLoop();
    while (loopTurn()) {}
}

// Must run before the first loopTurn, which depends on the frame budget and the waiting mode set
// here.
void VezIravav::startLoop()
{
    setlocale(LC_ALL, "");
    setenv("LANG", "de", 1);
    bindtextdomain("rurivever", "./data/locale");
    textdomain("rurivever");

    SDL_Event discarded;
    SDL_PollEvent(&discarded);

    // Milliseconds per turn: 60 frames per second give 16. Zero, for a rate that is not positive,
    // means no pacing.
    frameBudget = framesPerSecond > 0 ? static_cast<Uint32>(1000 / framesPerSecond) : 0;
    applyStartupWindowMode();
    // Elsewhere SDL waits for events by polling every millisecond, dearer than the pace.
    const char* driver = SDL_GetCurrentVideoDriver();
    idleWaitsForEvents = driver && (strcmp(driver, "x11") == 0 || strcmp(driver, "wayland") == 0);
    loopStartTicks = SDL_GetTicks();
}

bool VezIravav::loopTurn()
{
    if (quitting) {
        releaseAllTextureRings();
        SDL_StopTextInput();
        return false;
    }
    const Uint32 turnStart = SDL_GetTicks();
    if (accessibility)
        accessibility->pump();

    SDL_Event event;
    if (pumpEvent(event)) {
        requestRedraw();
        routeEvent(event);
        releaseEventText(event);
        flushWindowsToClose();
    }

    if (scriptPlayer) {
        if (scriptPlayer->isPlaying())
            requestRedraw();
        scriptPlayer->frameStep(SDL_GetTicks());
    }

    if (quitRequested) {
        const std::vector<AppWindow*> notified = windowList;
        for (AppWindow* window : notified) {
            SDL_Event closeNotice{};
            closeNotice.type = SDL_WINDOWEVENT;
            closeNotice.window.event = SDL_WINDOWEVENT_CLOSE;
            closeNotice.window.windowID = window->id;
            GuiEvent notice;
            notice.sdlEvent = &closeNotice;
            onGuiEvent(window, notice);
        }
        quitting = true;
    }

    // Windows created during this pass wait for the next turn.
    const std::vector<AppWindow*> pass = windowList;
    for (AppWindow* window : pass) {
        if (std::find(windowList.begin(), windowList.end(), window) == windowList.end())
            continue;
        int w = 0, h = 0;
        SDL_GetWindowSize(window->sdlWindow.get(), &w, &h);
        if (w > 0 && h > 0 && (w != window->logicalWidth || h != window->logicalHeight)) {
            resizeCanvas(window, w, h);
            if (window->root)
                window->root->setSize(window->renderer.get(), w, h);
        }
        onFrame(window);
        if (window->renderer)
            advanceTextureReleaseRing(window->renderer.get());
    }

    redrawThisFrame = redrawRequested;
    redrawRequested = false;

    const TurnPause pause = turnPause(turnStart, SDL_GetTicks());
    wakeUps.clear(); // the next turn's ticks ask again
    if (pause.untilEvent)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(pause.ms));
    else if (pause.ms > 0)
        SDL_Delay(pause.ms);
    return true;
}

// Works out how long the turn rests and whether an event may cut the rest short. With a budget of
// 16 ms and 5 spent, the paced rest is 11. When idle, a wake-up due in 200 ms stretches the wait
// to 200, while one due in 3 still waits up to 11.
VezIravav::TurnPause VezIravav::turnPause(Uint32 turnStart, Uint32 now) const
{
    const Uint32 elapsed = now - turnStart;
    // Compared before subtracting, as the unsigned difference would wrap to a huge pause after a
    // slow turn.
    const Uint32 paced = elapsed < frameBudget ? frameBudget - elapsed : 0;
    // An attached script player rules out idling even when it is not playing, because frameStep is
    // due each turn. Injected events count too: they are not in SDL's queue and would not end the
    // wait.
    const bool idle =
        redrawOnDemand && !redrawThisFrame && !scriptPlayer && injectedEvents.empty() && !quitRequested && !quitting;
    if (!idleWaitsForEvents || !idle)
        return {paced, false};
    return {std::max(wakeUps.msUntil(now, idleWakeLimit), paced), true};
}

bool VezIravav::needsRedraw() const
{
    if (!redrawOnDemand)
        return true;
    if (scriptPlayer && scriptPlayer->isPlaying())
        return true;
    return redrawThisFrame;
}

bool VezIravav::pumpEvent(SDL_Event& event)
{
    if (!injectedEvents.empty()) {
        event = injectedEvents.front();
        injectedEvents.pop_front();
        return true;
    }
    for (;;) {
        if (!SDL_PollEvent(&event))
            return false;
        if (wakeEventType != 0 && event.type == wakeEventType)
            continue;
        if (!scriptPlayer || scriptPlayer->filterInput(event))
            break;
        releaseEventText(event);
    }
    // Only the motion that directly follows is collapsed: taking motion from behind a
    // press or release would route it out of order and lose the drag in between.
    if (event.type == SDL_MOUSEMOTION) {
        SDL_Event next;
        while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
               next.type == SDL_MOUSEMOTION)
            SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
    }
    return true;
}

void VezIravav::routeEvent(SDL_Event& event)
{
    const bool windowEvent = event.type == SDL_WINDOWEVENT;
    if (windowEvent && mayLosePixels(event.window.event))
        if (auto it = windows.find(event.window.windowID); it != windows.end() && it->second->root)
            it->second->root->damageAll();
    if (windowEvent && event.window.event == SDL_WINDOWEVENT_CLOSE) {
        event.window.event = SDL_WINDOWEVENT_NONE;
        quitRequested = true;
    } else if (windowEvent && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        auto it = windows.find(event.window.windowID);
        if (it != windows.end()) {
            AppWindow* window = it->second.get();
            resizeCanvas(window, event.window.data1, event.window.data2);
            if (window->root)
                window->root->setSize(window->renderer.get(), event.window.data1, event.window.data2);
        }
    } else if (windowEvent && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        // SDL may still hand out the focus gain of a window destroyed since.
        if (windows.count(event.window.windowID))
            focusWindowId = event.window.windowID;
    } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // Kept frames and cached textures are gone: every window is drawn whole again.
        for (AppWindow* window : windowList)
            if (window->root)
                window->root->damageAll();
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        focusWindowId = event.button.windowID;
    } else if (focusWindowId == 0) {
        if (SDL_Window* keyboardFocus = SDL_GetKeyboardFocus())
            focusWindowId = SDL_GetWindowID(keyboardFocus);
    }
    if (windowEvent && accessibility &&
        (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
        if (auto it = windows.find(event.window.windowID); it != windows.end())
            accessibility->windowActivated(it->second.get(), event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);

    const Uint32 target = eventWindowId(event);
    if (handleFullscreenKey(event))
        return;
    auto it = windows.find(target != 0 ? target : focusWindowId);
    if (it != windows.end()) {
        GuiEvent wrapped;
        wrapped.kind = GUI_EVENT_INPUT;
        wrapped.windowId = target;
        wrapped.sdlEvent = &event;
        onGuiEvent(it->second.get(), wrapped);
    } else if (event.type == SDL_QUIT) {
        quitRequested = true;
    }
}

// ---------------------------------------------------------------------------
// Text input

void VezIravav::showTextInputAt(AppWindow* window, const SDL_Rect& area)
{
    SDL_Rect shown = area;
    if (window && window->renderer) {
        int right = 0, bottom = 0;
        SDL_RenderLogicalToWindow(window->renderer.get(), static_cast<float>(area.x), static_cast<float>(area.y),
                                  &shown.x, &shown.y);
        SDL_RenderLogicalToWindow(window->renderer.get(), static_cast<float>(area.x + area.w),
                                  static_cast<float>(area.y + area.h), &right, &bottom);
        shown.w = right - shown.x;
        shown.h = bottom - shown.y;
    }
    textInputRect = shown;
    SDL_SetTextInputRect(&shown);
}

// ---------------------------------------------------------------------------
// Modal dialogs

void VezIravav::openModal(GuiWindow* dialog)
{
    requestRedraw();
    // Must be stored before activeEditor is cleared, or the editor that was in use would be lost.
    savedEditor = activeEditor;
    activeEditor = nullptr;
    modalDialog = dialog;
    // Presses under way are cancelled in the other windows; the dialog's own root is left alone.
    for (const auto& [id, window] : windows)
        if (window->root && window->root.get() != dialog)
            window->root->cancelPress();
}

// ---------------------------------------------------------------------------
// The scheme

void VezIravav::setScheme(const GuiScheme& scheme)
{
    currentScheme = scheme;
    ++schemeChoices;
    for (const auto& [id, window] : windows)
        if (window->root)
            window->root->schemeChanged();
    requestRedraw();
}
