// DemoPlayer's checks beyond values: a control's picture against a reference picture,
// the items of a list, combo box or tree, and the fields of a status bar.
//
// [SECTION] Pictures
// [SECTION] Items and fields
#include "controls/gui_status_bar.h"
#include "core/gui_window.h"
#include "demo_player/control_items.h"
#include "demo_player/demo_check_handlers.h"
#include "demo_player/image_check.h"
#include "demo_player/picture_file.h"
#include "demo_player/printable_text.h"
#include "demo_player/relative_path.h"
#include "engine/app_window.h"

#include <filesystem>

namespace {

// The reference of expect_image that stands for the whole window.
const char* const wholeWindow = "window";

std::string sizeText(const SDL_Surface* picture)
{
    return std::to_string(picture->w) + "x" + std::to_string(picture->h);
}

std::string colourText(SDL_Color c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string counted(long long count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// An optional number of a command; the parser has checked it.
int numberArgument(const DemoCommand& command, std::size_t index, int fallback)
{
    int value = fallback;
    if (index < command.args.size())
        parseWholeNumber(command.args[index], value);
    return value;
}

// Beside a reference are only the pictures of its latest check.
void removeFailurePictures(const std::string& reference)
{
    std::error_code ignored;
    for (const char* suffix : {"actual", "diff"})
        std::filesystem::remove(besideReference(reference, suffix), ignored);
}

} // namespace

// ---------------------------------------------------------------------------
// [SECTION] Pictures

// The frame as drawn, before the pointer and the caption go over it.
void DemoPlayer::capturePicture(AppWindow* window, SDL_Renderer* renderer)
{
    PictureCapture& capture = pictureCapture;
    if (!capture.pending || capture.windowId != window->id)
        return;
    capture.pending = false;
    SDL_Rect output{0, 0, 0, 0};
    if (SDL_GetRendererOutputSize(renderer, &output.w, &output.h) != 0) {
        capture.error = SDL_GetError();
        return;
    }
    SDL_Rect area = output;
    if (capture.reference != wholeWindow) {
        GuiObject* control = window->root ? window->root->findByName(capture.reference) : nullptr;
        if (!control) {
            capture.error = "Control " + inQuotes(capture.reference) + " nicht gefunden";
            return;
        }
        const SDL_Rect bounds = control->rect();
        if (!SDL_IntersectRect(&bounds, &output, &area)) {
            capture.error = "Bild von " + inQuotes(capture.reference) + " liegt außerhalb des Fensters";
            return;
        }
    }
    capture.picture = readRendererPicture(renderer, &area, capture.error);
}

void DemoPlayer::CheckHandlers::expectImage(DemoPlayer& player, const DemoCommand& command)
{
    const std::string& reference = command.args[0];
    if (!player.currentWindow()) {
        player.failScript("kein Fenster ausgewählt");
        return;
    }
    if (reference != wholeWindow && !checkedControl(player, reference))
        return;
    player.pictureCapture = {reference, player.windowId, true, nullptr, {}};
}

bool DemoPlayer::CheckHandlers::imageCompared(DemoPlayer& player, const DemoCommand& command, double)
{
    PictureCapture& capture = player.pictureCapture;
    if (capture.pending) {
        if (!player.registeredWindow(capture.windowId))
            player.failScript("kein Fenster ausgewählt");
        return false;
    }
    const SdlSurfacePtr actual = std::move(capture.picture);
    if (!actual) {
        player.failScript(capture.error);
        return false;
    }
    const std::string path = resolvePath(command.args[1], player.scriptDirectory);
    removeFailurePictures(path);
    return player.updateImages ? updateReference(player, actual.get(), path)
                               : matchesReference(player, command, actual.get(), path);
}

bool DemoPlayer::CheckHandlers::matchesReference(DemoPlayer& player, const DemoCommand& command, SDL_Surface* actual,
                                                 const std::string& path)
{
    const std::string& reference = command.args[0];
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        player.failScript("Referenzbild " + inQuotes(path) + " fehlt (--update-images schreibt es)");
        return false;
    }
    std::string error;
    const SdlSurfacePtr expected = loadPicture(path, error);
    if (!expected) {
        player.failScript("Referenzbild " + inQuotes(path) + " nicht lesbar: " + error);
        return false;
    }
    if (expected->w != actual->w || expected->h != actual->h) {
        writeBeside(player, actual, besideReference(path, "actual"));
        player.failScript("Bild von " + inQuotes(reference) + " ist " + sizeText(actual) + " Pixel groß, " +
                          inQuotes(path) + " " + sizeText(expected.get()));
        return false;
    }
    const int tolerance = numberArgument(command, 2, 0);
    const int allowed = numberArgument(command, 3, 0);
    const PictureDifference difference = comparePictures(actual, expected.get(), tolerance);
    if (difference.differing <= allowed)
        return true;
    writeBeside(player, actual, besideReference(path, "actual"));
    const SdlSurfacePtr marks = differencePicture(actual, expected.get(), tolerance);
    writeBeside(player, marks.get(), besideReference(path, "diff"));
    const long long n = difference.differing;
    player.failScript("Bild von " + inQuotes(reference) + " weicht in " + std::to_string(n) +
                      (n == 1 ? " Pixel" : " Pixeln") + " von " + inQuotes(path) + " ab (Toleranz " +
                      std::to_string(tolerance) + ", erlaubt " + std::to_string(allowed) + "); das erste bei " +
                      std::to_string(difference.first.x) + "," + std::to_string(difference.first.y) + ": " +
                      colourText(difference.actual) + " statt " + colourText(difference.expected));
    return false;
}

bool DemoPlayer::CheckHandlers::updateReference(DemoPlayer& player, SDL_Surface* actual, const std::string& path)
{
    if (const std::string reason = savePicture(actual, path); !reason.empty()) {
        player.failScript("Referenzbild " + inQuotes(path) + " nicht speicherbar: " + reason);
        return false;
    }
    SDL_Log("Demo: Referenzbild %s geschrieben", printableText(path).c_str());
    return true;
}

// A picture of a failed check; the check has failed whether or not it can be written.
void DemoPlayer::CheckHandlers::writeBeside(DemoPlayer& player, SDL_Surface* picture, const std::string& path)
{
    if (!picture)
        return;
    if (const std::string reason = savePicture(picture, path); !reason.empty()) {
        SDL_Log("Demo: Bild %s nicht speicherbar: %s", printableText(path).c_str(), reason.c_str());
        return;
    }
    SDL_Log("Demo: Bild %s geschrieben", printableText(path).c_str());
    player.failurePictures.push_back(path);
}

// ---------------------------------------------------------------------------
// [SECTION] Items and fields

// The whole reference names the control: an item of it has no picture, items or fields.
GuiObject* DemoPlayer::CheckHandlers::checkedControl(DemoPlayer& player, const std::string& reference)
{
    ControlRef control;
    if (!player.findControl(reference, control))
        return nullptr;
    if (control.hasItem) {
        player.failNotFound(reference);
        return nullptr;
    }
    return control.object;
}

// A control with items, and how many it has now.
GuiObject* DemoPlayer::CheckHandlers::itemsControl(DemoPlayer& player, const std::string& reference, int& count)
{
    GuiObject* control = checkedControl(player, reference);
    if (control && !controlItemCount(control, count)) {
        player.failScript("Control " + inQuotes(reference) + " hat keine Einträge");
        return nullptr;
    }
    return control;
}

void DemoPlayer::CheckHandlers::expectCount(DemoPlayer& player, const DemoCommand& command)
{
    const std::string& reference = command.args[0];
    int count = 0;
    if (!itemsControl(player, reference, count))
        return;
    const int expected = numberArgument(command, 1, 0);
    if (count != expected) {
        player.failScript(inQuotes(reference) + " hat " + counted(count, "Eintrag", "Einträge") + " statt " +
                          std::to_string(expected));
        return;
    }
    player.completeImmediately();
}

void DemoPlayer::CheckHandlers::expectItem(DemoPlayer& player, const DemoCommand& command)
{
    const std::string& reference = command.args[0];
    int count = 0;
    GuiObject* control = itemsControl(player, reference, count);
    if (!control)
        return;
    const int index = numberArgument(command, 1, 0);
    std::string text;
    if (!controlItemText(control, index, text)) {
        player.failScript(inQuotes(reference) + " hat keinen Eintrag " + std::to_string(index) + " (" +
                          counted(count, "Eintrag", "Einträge") + ")");
        return;
    }
    expectText(player, "Eintrag " + std::to_string(index), command, text);
}

void DemoPlayer::CheckHandlers::expectField(DemoPlayer& player, const DemoCommand& command)
{
    const std::string& reference = command.args[0];
    GuiObject* control = checkedControl(player, reference);
    if (!control)
        return;
    auto* bar = dynamic_cast<GuiStatusBar*>(control);
    if (!bar) {
        player.failScript("Control " + inQuotes(reference) + " ist keine Statusleiste");
        return;
    }
    const int index = numberArgument(command, 1, 0);
    const auto count = static_cast<long long>(bar->fields.size());
    if (index >= count) {
        player.failScript(inQuotes(reference) + " hat kein Feld " + std::to_string(index) + " (" +
                          counted(count, "Feld", "Felder") + ")");
        return;
    }
    expectText(player, "Feld " + std::to_string(index), command, bar->fieldText(index));
}

// The text of an item or a field ("Eintrag 2") against the command's last argument.
void DemoPlayer::CheckHandlers::expectText(DemoPlayer& player, const std::string& what, const DemoCommand& command,
                                           const std::string& actual)
{
    const std::string& expected = command.args[2];
    if (actual != expected) {
        player.failScript(what + " von " + inQuotes(command.args[0]) + " ist " + inQuotes(actual) + " statt " +
                          inQuotes(expected));
        return;
    }
    player.completeImmediately();
}
