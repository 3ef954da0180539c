#pragma once
// GuiFileDialog: the base of the file dialogs. It browses one directory at a time in a
// list (folders first) with a drive selector, the current path, a name field and a
// status line; GuiOpenFileDialog and GuiSaveFileDialog decide which path is accepted.
// The result arrives as GUI_EVENT_MODAL_CLOSED (1 chosen, 2 cancelled); the caller then
// reads hasResult and chosenPath. The dialogs only read the file system, and every
// failure shows as a message in the status line.
#include "core/gui_dialog.h"
#include "dialogs/directory_listing.h"

#include <string>
#include <vector>

class GuiButton;
class GuiComboBox;
class GuiLabel;
class GuiListCtrl;
class GuiTextCtrl;

class GuiFileDialog : public GuiDialog {
public:
    // An empty start directory is "."; one that cannot be made canonical is used as given.
    GuiFileDialog(AppWindow* appWindow, int id, int x, int y, int width, int height, SDL_Color colour,
                  const std::string& startDirectory, std::vector<std::string> filters, const std::string& okLabel);

    // Enters the directory in its canonical form and empties the name field; a path
    // that leads to no directory only shows "Verzeichnis nicht gefunden: ".
    void navigate(const std::string& path);
    // Lists the current directory again; the status line is cleared, or tells that the
    // directory cannot be read.
    void refreshListing();
    // True when the full path may be accepted; it is then the chosen path. False may
    // show a message, navigate or remember a pending overwrite.
    virtual bool confirmPath(const std::string& path) = 0;

    const char* className() const override { return "GuiFileDialog"; }
    // After the window's own handling: presses on the list pick and open entries; in
    // keyboard mode the list's keys pick the row they select, as a click does, and Space
    // opens the picked entry, as a double click does.
    void handleEvent(GuiEvent& event) override;
    // The name field's text, joined to the current directory unless it is absolute.
    void accept() override;
    void cancel() override;
    // A drive chosen in the selector is entered.
    void onChildCommand(GuiEvent& event) override;
    std::unique_ptr<GuiObject> detach(GuiObject* doomed) override;

    std::string currentDirectory;
    std::vector<std::string> filters;
    std::vector<GuiFileEntry> entries; // in list order
    GuiComboBox* driveSelector = nullptr;
    GuiLabel* pathLabel = nullptr;
    GuiListCtrl* fileList = nullptr;
    GuiTextCtrl* nameField = nullptr;
    GuiLabel* statusLabel = nullptr;
    GuiButton* okButton = nullptr;
    GuiButton* cancelButton = nullptr;
    bool hasResult = false;
    std::string chosenPath;
    int selectedEntry = -1;

protected:
    std::string nameFieldText() const;
    void setNameField(const std::string& text);
    void showStatus(const std::string& message);
    bool statusShows(const std::string& message) const;

private:
    void pressList(const SDL_MouseButtonEvent& press);
    void keyOnList(const SDL_KeyboardEvent& key);
    // The entry of a list row, as a single click or, open, as a double click takes it.
    void pickRow(int row, bool open);
    void openEntry(const GuiFileEntry& entry);
    void fillList();
};

// The two concrete dialogs, for code that includes this header for them.
#include "dialogs/gui_open_file_dialog.h"
#include "dialogs/gui_save_file_dialog.h"
