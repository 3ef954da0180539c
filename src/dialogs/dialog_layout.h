#pragma once
// The measures the standard dialogs share, and the OK and Cancel buttons most of them
// end with.
#include <string>

class GuiButton;
class GuiDialog;

// The modal routing accepts a dialog by a button of the first id and cancels it by one of the second.
constexpr int okButtonId = 1;
constexpr int cancelButtonId = 0;

// The size of every button of the standard dialogs.
constexpr int dialogButtonWidth = 100;
constexpr int dialogButtonHeight = 25;

constexpr int dialogMargin = 10;    // from the edges of the file dialogs and the colour picker to their controls
constexpr int dialogSpacing = 8;    // between neighbouring controls, OK and Cancel among them
constexpr int dialogRowHeight = 22; // a one-line control: a label, a field, a drop-down, a slider
constexpr int okCancelWidth = 2 * dialogButtonWidth + dialogSpacing; // OK and Cancel side by side

struct OkCancelButtons {
    GuiButton* ok;
    GuiButton* cancel;
};

// Adds OK (named "ok", with the given label) and Cancel (named "cancel", in the toolkit's
// language) side by side in the bottom right corner, margin pixels from the dialog's edges.
OkCancelButtons addOkCancelButtons(GuiDialog& dialog, const std::string& okLabel, int margin);
