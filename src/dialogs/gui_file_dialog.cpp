#include "dialogs/gui_file_dialog.h"

#include "controls/gui_button.h"
#include "controls/gui_label.h"
#include "core/gui_event.h"
#include "core/key_event.h"
#include "core/palette.h"
#include "core/utf8_decode.h"
#include "dialogs/dialog_layout.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"
#include "lists/gui_combo_box.h"
#include "lists/gui_list_ctrl.h"
#include "platform/platform.h"
#include "text/gui_text_ctrl.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr SDL_Color driveFace{240, 240, 240, 255};
constexpr SDL_Color statusRed{200, 0, 0, 255};
constexpr int driveWidth = 140;      // the drive selector, left of the path
constexpr int driveListHeight = 150; // its drop-down

// Resolves links and ".." into an absolute path. That needs an existing path; any failure comes
// back as an empty string, which callers test for.
std::string canonicalForm(const std::string& path)
{
    std::error_code error;
    const fs::path canonical = fs::canonical(nativePath(path), error);
    return error ? std::string() : utf8Path(canonical);
}

// An absolute name replaces the directory instead of being appended: "/home" with "/tmp/a" gives
// "/tmp/a". accept relies on this for absolute paths without a root name.
std::string joined(const std::string& directory, const std::string& name)
{
    return utf8Path(nativePath(directory) / nativePath(name));
}

// The parent of a directory shown by its canonical form is its lexical parent; that one
// is still there when the shown directory was removed meanwhile.
std::string parentOf(const std::string& directory)
{
    const fs::path path = nativePath(directory);
    // "/home/user" gives "/home" without touching the disk. A root such as "/" has no relative
    // part and goes on to "..", which navigate resolves back to the root.
    if (path.is_absolute() && path.has_relative_path())
        return utf8Path(path.parent_path());
    return joined(directory, "..");
}

} // namespace

GuiFileDialog::GuiFileDialog(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour,
                             const std::string& startDirectory, std::vector<std::string> filters,
                             const std::string& okLabel)
    : GuiDialog(appWindow, id, x, y, width, height, colour),
      currentDirectory(startDirectory.empty() ? "." : startDirectory),
      filters(std::move(filters))
{
    if (std::string canonical = canonicalForm(currentDirectory); !canonical.empty())
        currentDirectory = std::move(canonical);

    const int m = dialogMargin;
    const int inner = width - 2 * m;
    const int pathX = m + driveWidth + dialogSpacing;
    const int listY = m + dialogRowHeight + dialogSpacing;
    const int buttonsY = height - m - dialogButtonHeight;
    const int nameY = buttonsY - dialogSpacing - dialogRowHeight;
    driveSelector = addChild(new GuiComboBox(nullptr, -1, m, m, driveWidth, dialogRowHeight, driveFace, palette::black,
                                             defaultFont, driveListHeight));
    for (const FileSystemRoot& root : fileSystemRoots())
        driveSelector->addItem(root.key, root.path);
    pathLabel =
        addChild(new GuiLabel(nullptr, -1, pathX, m, width - pathX - m, dialogRowHeight, palette::black,
                              utf8Displayable(currentDirectory), defaultFont, GUI_LABEL_LEFT | GUI_LABEL_ELIDE_PATH));
    fileList = addChild(
        new GuiListCtrl(nullptr, -1, m, listY, inner, nameY - dialogSpacing - listY, palette::white, defaultFont));
    nameField =
        addChild(new GuiTextCtrl(nullptr, -1, m, nameY, inner, dialogRowHeight, palette::white, defaultFace, 0u));
    // Most messages are wider than the line beside the buttons: shortened there, whole in the tooltip.
    statusLabel = addChild(new GuiLabel(nullptr, -1, m, buttonsY, inner - okCancelWidth - dialogSpacing,
                                        dialogButtonHeight, statusRed, "", defaultFont, GUI_LABEL_ELIDE_END));
    const OkCancelButtons buttons = addOkCancelButtons(*this, okLabel, m);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    driveSelector->name = "drive";
    pathLabel->name = "path"; // the labels too, so that scripts can read them
    fileList->name = "files";
    nameField->name = "filename";
    statusLabel->name = "status";
    refreshListing();
}

void GuiFileDialog::navigate(const std::string& path)
{
    const std::string canonical = canonicalForm(path);
    std::error_code error;
    if (canonical.empty() || !fs::is_directory(nativePath(canonical), error)) {
        showStatus(formatMessage(tr("Directory not found: %s"), path.c_str()));
        return;
    }
    currentDirectory = canonical;
    setNameField("");
    refreshListing();
}

void GuiFileDialog::refreshListing()
{
    selectedEntry = -1;
    const bool listed = listDirectory(currentDirectory, filters, entries);
    fillList();
    if (!listed) {
        showStatus(formatMessage(tr("Directory cannot be read: %s"), currentDirectory.c_str()));
        return;
    }
    if (pathLabel) {
        pathLabel->setValue(utf8Displayable(currentDirectory));
        pathLabel->tooltip = pathLabel->text;
    }
    showStatus("");
}

// Names that are not valid UTF-8 show replacement characters; the entries keep the bytes.
void GuiFileDialog::fillList()
{
    if (!fileList)
        return;
    ListItems items(fileList->font);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GuiFileEntry& entry = entries[i];
        const std::string shown = utf8Displayable(entry.name);
        // Rows are added in the order of entries, one for each, so that pressList can use a row
        // number as an index. The brackets are for display only and never reach the name field.
        items.add(static_cast<int>(i), entry.isDirectory ? "[" + shown + "]" : shown, fileList->font);
    }
    fileList->setItems(std::move(items));
}

void GuiFileDialog::handleEvent(GuiEvent& event)
{
    GuiDialog::handleEvent(event);
    if (!event.sdlEvent || !fileList || event.target != fileList)
        return;
    if (event.sdlEvent->type == SDL_MOUSEBUTTONDOWN)
        pressList(event.sdlEvent->button);
    else if (event.sdlEvent->type == SDL_KEYDOWN && keyboardMode())
        keyOnList(event.sdlEvent->key);
}

void GuiFileDialog::pressList(const SDL_MouseButtonEvent& press)
{
    const int row = fileList->rowAt(press.x, press.y);
    pickRow(row, press.clicks > 1 && row == selectedEntry);
}

void GuiFileDialog::keyOnList(const SDL_KeyboardEvent& key)
{
    if (key.keysym.sym == SDLK_SPACE && withoutCommandKeys(key)) {
        if (selectedEntry >= 0)
            pickRow(selectedEntry, true);
    } else if (fileList->selected != selectedEntry) {
        pickRow(fileList->selected, false);
    }
}

void GuiFileDialog::pickRow(int row, bool open)
{
    if (row < 0 || row >= static_cast<int>(entries.size())) {
        selectedEntry = -1;
        return;
    }
    const GuiFileEntry entry = entries[static_cast<std::size_t>(row)];
    if (open) {
        openEntry(entry);
        return;
    }
    selectedEntry = row;
    if (!entry.isDirectory)
        setNameField(entry.name);
}

void GuiFileDialog::openEntry(const GuiFileEntry& entry)
{
    if (!entry.isDirectory) {
        setNameField(entry.name);
        // A double click on a file takes the same way as the OK button, including the checks of
        // confirmPath.
        accept();
    } else if (entry.name == "..") {
        navigate(parentOf(currentDirectory));
    } else {
        navigate(joined(currentDirectory, entry.name));
    }
}

void GuiFileDialog::onChildCommand(GuiEvent& event)
{
    if (event.code == GUI_EVENT_COMBOBOX_CHANGED && driveSelector && event.source == driveSelector)
        navigate(driveSelector->selectedText());
}

void GuiFileDialog::accept()
{
    const std::string typed = nameFieldText();
    const fs::path name = nativePath(typed);
    // Only a name with both root parts, such as "C:\a.txt" on Windows, is used as typed. All
    // others are joined to the current directory, which still leaves "/tmp/a" intact on systems
    // without root names.
    const std::string full =
        name.has_root_name() && name.has_root_directory() ? typed : joined(currentDirectory, typed);
    // The derived dialog decides here: on true it has stored chosenPath, on false it has shown a
    // message or changed the directory, and the dialog stays open.
    if (!confirmPath(full))
        return;
    hasResult = true;
    finishModal(GUI_RESULT_OK);
}

void GuiFileDialog::cancel()
{
    hasResult = false;
    finishModal(GUI_RESULT_CANCEL);
}

// Each pointer is cleared before the base class takes the object out; the other methods test for
// null and do without the missing child.
std::unique_ptr<GuiObject> GuiFileDialog::detach(GuiObject* doomed)
{
    forgetDoomed(driveSelector, doomed);
    forgetDoomed(pathLabel, doomed);
    forgetDoomed(fileList, doomed);
    forgetDoomed(nameField, doomed);
    forgetDoomed(statusLabel, doomed);
    forgetDoomed(okButton, doomed);
    forgetDoomed(cancelButton, doomed);
    return GuiDialog::detach(doomed);
}

std::string GuiFileDialog::nameFieldText() const { return nameField ? nameField->text : std::string(); }

void GuiFileDialog::setNameField(const std::string& text)
{
    if (nameField)
        nameField->setText(text);
}

// The message may contain a path with arbitrary bytes, hence the conversion. The tooltip repeats
// the text because the label may shorten it.
void GuiFileDialog::showStatus(const std::string& message)
{
    if (!statusLabel)
        return;
    statusLabel->setValue(utf8Displayable(message));
    statusLabel->tooltip = statusLabel->text;
}

// False without a status label, so an existing file is not overwritten when the question could not
// be shown.
bool GuiFileDialog::statusShows(const std::string& message) const
{
    return statusLabel && statusLabel->text == message;
}
