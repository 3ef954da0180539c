#pragma once
// The demo's program-wide state: pointers to the controls the hooks animate, fill or
// log into (owned by the main window), the event history and the counters.
#include <deque>
#include <string>

class GuiButton;
class GuiCairoPanel;
class GuiImagePanel;
class GuiLabel;
class GuiMenuBar;
class GuiStatusBar;
class GuiTextCtrl;

extern GuiMenuBar* mainMenuBar;
extern GuiTextCtrl* eventLog;
extern std::deque<std::string> eventHistory;
extern GuiLabel* counterLabel;
extern int clickCount;
extern GuiImagePanel* imagePanel;
extern GuiCairoPanel* cairoPanel;
extern GuiTextCtrl* multiLineText;
extern GuiStatusBar* statusBar;
extern double gaugeValue;

// The id of the showcase's repeat button, whose clicks the counter label counts.
constexpr int repeatButtonId = 5001;

// Rest position and swing of the animated image panel.
constexpr int imagePanelRestX = 375;
constexpr int imagePanelSwing = 65;

void appendLog(const std::string& line);
void logToggles(GuiButton* button);
