#pragma once
// Where the toolkit's few fixed diagnostic lines go ("BUTTON DOWN", "MENU UP", a text
// control's character maps, the message box's placement, the default font's
// character-map error): standard output, as the demo has them, standard error, or
// nowhere. One setting for the whole process, since a text control prints as it is made,
// before it belongs to a window or an engine.
enum class FixedOutput {
    StandardOutput, // where a process starts, and where the demo keeps them
    StandardError,  // so that standard output carries something else alone (--list-controls)
    Off,            // applications on GuiApp, unless they ask for them
};

void setFixedOutput(FixedOutput where);
FixedOutput fixedOutput();

// Writes one line as printf would, and flushes it, where the setting says.
void printFixedLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
