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
#include "engine/translation.h"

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

std::string itemsText(long long count) { return formatMessage(trPlural("%lld item", "%lld items", count), count); }

std::string fieldsText(long long count) { return formatMessage(trPlural("%lld field", "%lld fields", count), count); }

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
            capture.error = formatMessage(tr("Control %s not found"), inQuotes(capture.reference).c_str());
            return;
        }
        const SDL_Rect bounds = control->rect();
        if (!SDL_IntersectRect(&bounds, &output, &area)) {
            capture.error =
                formatMessage(tr("Picture of %s lies outside the window"), inQuotes(capture.reference).c_str());
            return;
        }
    }
    capture.picture = readRendererPicture(renderer, &area, capture.error);
}

void DemoPlayer::CheckHandlers::expectImage(DemoPlayer& player, const DemoCommand& command)
{
    const std::string& reference = command.args[0];
    if (!player.currentWindow()) {
        player.failScript(tr("no window selected"));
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
            player.failScript(tr("no window selected"));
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
        player.failScript(
            formatMessage(tr("Reference picture %s is missing (--update-images writes it)"), inQuotes(path).c_str()));
        return false;
    }
    std::string error;
    const SdlSurfacePtr expected = loadPicture(path, error);
    if (!expected) {
        player.failScript(
            formatMessage(tr("Reference picture %s not readable: %s"), inQuotes(path).c_str(), error.c_str()));
        return false;
    }
    if (expected->w != actual->w || expected->h != actual->h) {
        writeBeside(player, actual, besideReference(path, "actual"));
        player.failScript(formatMessage(tr("Picture of %s is %s pixels, %s %s"), inQuotes(reference).c_str(),
                                        sizeText(actual).c_str(), inQuotes(path).c_str(),
                                        sizeText(expected.get()).c_str()));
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
    player.failScript(formatMessage(
        trPlural("Picture of %s differs in %lld pixel from %s (tolerance %d, allowed %d); the first at %d,%d: %s "
                 "instead of %s",
                 "Picture of %s differs in %lld pixels from %s (tolerance %d, allowed %d); the first at %d,%d: %s "
                 "instead of %s",
                 n),
        inQuotes(reference).c_str(), n, inQuotes(path).c_str(), tolerance, allowed, difference.first.x,
        difference.first.y, colourText(difference.actual).c_str(), colourText(difference.expected).c_str()));
    return false;
}

bool DemoPlayer::CheckHandlers::updateReference(DemoPlayer& player, SDL_Surface* actual, const std::string& path)
{
    if (const std::string reason = savePicture(actual, path); !reason.empty()) {
        player.failScript(
            formatMessage(tr("Reference picture %s cannot be saved: %s"), inQuotes(path).c_str(), reason.c_str()));
        return false;
    }
    SDL_Log(tr("Demo: reference picture %s written"), printableText(path).c_str());
    return true;
}

// A picture of a failed check; the check has failed whether or not it can be written.
void DemoPlayer::CheckHandlers::writeBeside(DemoPlayer& player, SDL_Surface* picture, const std::string& path)
{
    if (!picture)
        return;
    if (const std::string reason = savePicture(picture, path); !reason.empty()) {
        SDL_Log(tr("Demo: picture %s cannot be saved: %s"), printableText(path).c_str(), reason.c_str());
        return;
    }
    SDL_Log(tr("Demo: picture %s written"), printableText(path).c_str());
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
        player.failScript(formatMessage(tr("Control %s has no items"), inQuotes(reference).c_str()));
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
        player.failScript(formatMessage(tr("%s has %s instead of %s"), inQuotes(reference).c_str(),
                                        itemsText(count).c_str(), std::to_string(expected).c_str()));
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
        player.failScript(
            formatMessage(tr("%s has no item %d (%s)"), inQuotes(reference).c_str(), index, itemsText(count).c_str()));
        return;
    }
    expectText(player, formatMessage(tr("Item %d"), index), command, text);
}

void DemoPlayer::CheckHandlers::expectField(DemoPlayer& player, const DemoCommand& command)
{
    const std::string& reference = command.args[0];
    GuiObject* control = checkedControl(player, reference);
    if (!control)
        return;
    auto* bar = dynamic_cast<GuiStatusBar*>(control);
    if (!bar) {
        player.failScript(formatMessage(tr("Control %s is not a status bar"), inQuotes(reference).c_str()));
        return;
    }
    const int index = numberArgument(command, 1, 0);
    const auto count = static_cast<long long>(bar->fields.size());
    if (index >= count) {
        player.failScript(formatMessage(tr("%s has no field %d (%s)"), inQuotes(reference).c_str(), index,
                                        fieldsText(count).c_str()));
        return;
    }
    expectText(player, formatMessage(tr("Field %d"), index), command, bar->fieldText(index));
}

// The text of an item or a field ("Item 2") against the command's last argument.
void DemoPlayer::CheckHandlers::expectText(DemoPlayer& player, const std::string& what, const DemoCommand& command,
                                           const std::string& actual)
{
    const std::string& expected = command.args[2];
    if (actual != expected) {
        player.failScript(formatMessage(tr("%s of %s is %s instead of %s"), what.c_str(),
                                        inQuotes(command.args[0]).c_str(), inQuotes(actual).c_str(),
                                        inQuotes(expected).c_str()));
        return;
    }
    player.completeImmediately();
}
