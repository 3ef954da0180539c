#pragma once
// The modal routing every application does while a dialog is modal: the dialog's OK
// (id 1) and Cancel (id 0) buttons and the Return and Escape keys end it, other widget
// events go to its onChildCommand, input of every other window is dropped.
class AppWindow;
class VezIravav;
struct GuiEvent;

void routeModalEvent(VezIravav& engine, AppWindow* window, GuiEvent& event);
