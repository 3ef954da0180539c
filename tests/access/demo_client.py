"""A client of the accessibility bus, as a screen reader is one, against the demo started
in keyboard mode: it reads the tree, works the controls through their interfaces and
checks what the demo shows and reports.

    demo_client.py LISTING

LISTING is the demo's --list-controls output. The demo must be running on the same bus.
Every wait is for a condition, bounded by a deadline; events are gathered while waiting.
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 10.0  # seconds any one condition may take

# The role each class of the control listing has on the bus; toggles (a listed value)
# and the text fields by their kind have their own.
ROLES = {
    "GuiButton": "push button",
    "GuiImageButton": "push button",
    "GuiCheckBox": "check box",
    "GuiRadioButton": "radio button",
    "GuiLabel": "label",
    "GuiPanel": "panel",
    "GuiComboBox": "combo box",
    "GuiSlider": "slider",
    "GuiSpinBox": "spin button",
    "GuiGauge": "progress bar",
    "GuiListCtrl": "list",
    "GuiSearchCtrl": "entry",
    "GuiImagePanel": "image",
    "GuiScrolledPanel": "scroll pane",
    "GuiTextCtrl": "entry",
    "GuiNotebook": "page tab list",
    "NotebookPage": "page tab",
    "GuiSplitterWindow": "split pane",
    "GuiCairoPanel": "canvas",
    "GuiTreeListCtrl": "tree table",
    "GuiPropertyGrid": "table",
    "PropertyRow": "table row",
    "GuiHtmlBox": "document web",
    "GuiStatusBar": "status bar",
    "GuiMenu": "menu",
    "GuiMenuItem": "menu item",
}
TEXT_ROLES = {"password": "password text", "text_multiline": "text", "text_wrap": "text", "log": "text"}
# Entries that open a submenu are menus themselves.
SUBMENUS = {"file_recent"}
# Lists, combo boxes and trees hold many rows the listing does not name.
LEAVES = {"list", "combo box", "tree table"}

failures = []
passed = 0
events = []


def check(what, condition, detail=""):
    global passed
    if condition:
        passed += 1
    else:
        failures.append(f"{what}: {detail}")
        print(f"FAIL {what}: {detail}", flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(condition, timeout=DEADLINE):
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            result = condition()
        except Exception:  # an object on its way: asked again
            result = None
        if result:
            return result
        if time.monotonic() > end:
            return None
        GLib.MainContext.default().iteration(False) or time.sleep(0.02)


def listener(event):
    try:
        events.append((event.type, event.source.name if event.source else "", event.detail1))
    except Exception:
        events.append((event.type, "", event.detail1))


def seen(kind, name=None):
    return any(t.startswith(kind) and (name is None or n == name) and (not kind.endswith("focused") or d == 1)
               for t, n, d in events)


def ident(accessible):
    try:
        return accessible.get_attributes().get("id", "")
    except Exception:
        return ""


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def walk(accessible, found, unknown=None):
    """Every object with an id below the accessible, by id; those of no known role go to unknown."""
    role = accessible.getRoleName()
    key = ident(accessible)
    if key:
        found.setdefault(key, accessible)
    if unknown is not None and role == "unknown":
        unknown.append(key or accessible.name)
    if role in LEAVES:
        return
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            walk(child, found, unknown)


def listed(listing):
    """(name, class, value shown) of every line below the window's header."""
    rows = []
    for line in listing.splitlines()[1:]:
        m = re.match(r"\s*(.+?) (Gui\w+|NotebookPage|PropertyRow) (\S+ \S+|-)( = .*)?( \(Fokus\))?$", line)
        if m:
            rows.append((m.group(1), m.group(2), m.group(4) is not None))
    return rows


def expected_role(name, cls, has_value):
    if cls == "GuiTextCtrl":
        return TEXT_ROLES.get(name, "entry")
    if cls in ("GuiButton", "GuiImageButton") and has_value:
        return "toggle button"
    if cls == "GuiMenuItem" and name in SUBMENUS:
        return "menu"
    return ROLES[cls]


def text_of(accessible):
    t = accessible.queryText()
    return t.getText(0, -1)


def states(accessible):
    return accessible.getState()


def main():
    listing = open(sys.argv[1], encoding="utf-8").read()
    pyatspi.Registry.registerEventListener(listener, "focus:", "object:state-changed", "object:text-changed",
                                           "object:children-changed", "window", "object:selection-changed",
                                           "object:property-change:accessible-value",
                                           "object:property-change:accessible-name")

    app = wait_for(lambda: application("tamsel-demo"))
    check("application by name", app is not None, "no tamsel-demo on the bus")
    if app is None:
        return
    main_window = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                         if app.getChildAtIndex(i).name == "VezIravav"), None))
    check("main window by name", main_window is not None and main_window.getRoleName() == "frame",
          [app.getChildAtIndex(i).name for i in range(app.childCount)])
    if main_window is None:
        return

    # Every control of the listing, with its role and a name.
    found = {}
    unknown = []
    walk(main_window, found, unknown)
    check("every role known", not unknown, unknown)
    for name, cls, has_value in listed(listing):
        peer = found.get(name)
        want = expected_role(name, cls, has_value)
        check(f"peer of {name}", peer is not None, "not on the bus")
        if peer is None:
            continue
        check(f"role of {name}", peer.getRoleName() == want, f"{peer.getRoleName()!r}, not {want!r}")
        check(f"name of {name}", bool(peer.name), "empty")
    log = found["log"]

    # Button 1 by its action: the same line in the log as a click writes.
    button = found["button1"]
    action = button.queryAction()
    check("button's action", action.getName(0) == "click", action.getName(0))
    action.doAction(0)
    check("button 1 logged", wait_for(lambda: text_of(log).splitlines()[-1:] == ["Button: button1"]),
          text_of(log)[-200:])
    check("log's text insert reported", wait_for(lambda: seen("object:text-changed:insert", log.name)), events[-5:])

    # A check box toggled by its action, read back from its state.
    box = found["checkbox1"]
    was = states(box).contains(pyatspi.STATE_CHECKED)
    box.queryAction().doAction(0)
    check("check box toggled", wait_for(lambda: states(box).contains(pyatspi.STATE_CHECKED) != was))
    check("check state reported", wait_for(lambda: seen("object:state-changed:checked", box.name)))

    # A slider set through Value.
    slider = found["slider"]
    value = slider.queryValue()
    check("slider range", (value.minimumValue, value.maximumValue) == (0.0, 100.0),
          (value.minimumValue, value.maximumValue))
    value.currentValue = 60
    check("slider set", wait_for(lambda: slider.queryValue().currentValue == 60), slider.queryValue().currentValue)
    check("slider logged", wait_for(lambda: "60" in text_of(log).splitlines()[-1]), text_of(log)[-120:])

    # Typing into "text" through EditableText.
    field = found["text"]
    editable = field.queryEditableText()
    editable.setTextContents("Hallo")
    check("text set", wait_for(lambda: text_of(field) == "Hallo"), text_of(field))
    editable.insertText(5, " Welt", len(" Welt"))
    check("text inserted", wait_for(lambda: text_of(field) == "Hallo Welt"), text_of(field))
    editable.deleteText(0, 6)
    check("text deleted", wait_for(lambda: text_of(field) == "Welt"), text_of(field))
    check("caret after the edit", field.queryText().caretOffset == 0, field.queryText().caretOffset)

    # The search field filters its results list; the status bar's name follows.
    results = found["search_results"]
    before = results.childCount
    found["search"].queryEditableText().setTextContents("Ap")
    check("results filtered", wait_for(lambda: 0 < results.childCount < before), (before, results.childCount))
    check("result rows", all("ap" in results.getChildAtIndex(i).name.lower() for i in range(results.childCount)))
    check("status bar renamed", wait_for(lambda: seen("object:property-change:accessible-name", "Suche: Ap rurivever Demo")),
          [e for e in events if "name" in e[0]])

    # Rows of the list and the combo box through Selection.
    for name, index in (("list", 7), ("combo", 3)):
        control = found[name]
        control.querySelection().selectChild(index)
        check(f"{name} selects", wait_for(lambda: control.querySelection().isChildSelected(index)))
        chosen = control.getChildAtIndex(index)
        check(f"{name} row state", wait_for(lambda: states(chosen).contains(pyatspi.STATE_SELECTED)))
    check("combo logged", wait_for(lambda: "Eintrag 3" in text_of(log).splitlines()[-1]), text_of(log)[-120:])

    # A tree node closed and opened through its row's action.
    tree = found["tree"]
    row = tree.getChildAtIndex(0)
    rows = tree.childCount
    check("tree row expandable", states(row).contains(pyatspi.STATE_EXPANDABLE))
    action = row.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("tree row actions", "collapse" in names, names)
    action.doAction(names.index("collapse"))
    check("tree node closed", wait_for(lambda: tree.childCount < rows), tree.childCount)
    check("closed state reported", wait_for(lambda: not states(row).contains(pyatspi.STATE_EXPANDED)))
    row.queryAction().doAction(names.index("collapse"))  # the second action: now "expand"
    check("tree node opened", wait_for(lambda: tree.childCount == rows and states(row).contains(pyatspi.STATE_EXPANDED)))
    check("tree's first child row", tree.getChildAtIndex(1).name != row.name, tree.getChildAtIndex(1).name)

    # The notebook's page through Selection.
    notebook = found["notebook"]
    notebook.querySelection().selectChild(2)
    check("page switched", wait_for(lambda: notebook.querySelection().isChildSelected(2)))
    tab = notebook.getChildAtIndex(2)
    check("page showing", wait_for(lambda: states(tab.getChildAtIndex(0)).contains(pyatspi.STATE_SHOWING)))

    # The HTML view: a document whose links lie in its text.
    html = found["html"]
    hypertext = html.queryHypertext()
    check("document has links", hypertext.getNLinks() > 0, hypertext.getNLinks())
    if hypertext.getNLinks() > 0:
        link = hypertext.getLink(0)
        target = link.getObject(0)
        words = text_of(html)[link.startIndex:link.endIndex]
        check("link in the text", target.getRoleName() == "link" and words == target.name, (words, target.name))
        check("link's target", bool(link.getURI(0)), link.getURI(0))
        target.queryAction().doAction(0)
        check("link followed", wait_for(lambda: text_of(log).splitlines()[-1:] == ["Link: " + link.getURI(0)]),
              text_of(log)[-120:])

    # Tab moves the focus: focus events follow it.
    events.clear()
    main_window.queryComponent().grabFocus()
    found["button1"].queryComponent().grabFocus()
    check("focus by grab", wait_for(lambda: states(found["button1"]).contains(pyatspi.STATE_FOCUSED)))
    pyatspi.Registry.generateKeyboardEvent(23, None, pyatspi.KEY_PRESSRELEASE)  # Tab, keycode on Xvfb
    check("focus event on Tab", wait_for(lambda: seen("object:state-changed:focused", "Button 2")), events[-6:])

    # The message box (F4): a dialog with its text and buttons, closed by its OK button.
    pyatspi.Registry.generateKeyboardEvent(70, None, pyatspi.KEY_PRESSRELEASE)  # F4
    dialog = wait_for(lambda: find_dialog(app))
    check("F4 opens a dialog", dialog is not None)
    if dialog is not None:
        check("dialog is modal", states(dialog).contains(pyatspi.STATE_MODAL))
        check("window events", wait_for(lambda: seen("window:create") and seen("window:activate")), events[-6:])
        check("window added to the application", seen("object:children-changed:add", "tamsel-demo"))
        close_dialog(dialog)

    # A menu opened and each of its entries chosen: every dialog of the demo, read whole
    # and closed again by one of its buttons.
    menu = found["dialogs"]
    menu.queryAction().doAction(0)
    check("menu opened", wait_for(lambda: states(menu).contains(pyatspi.STATE_SHOWING)))
    for i in range(menu.childCount):
        entry = menu.getChildAtIndex(i)
        entry_id = ident(entry)
        entry.queryAction().doAction(0)
        dialog = wait_for(lambda: find_dialog(app))
        check(f"{entry_id} opens a dialog", dialog is not None)
        if dialog is None:
            continue
        inside = {}
        unknown = []
        walk(dialog, inside, unknown)
        check(f"{entry_id}: every role known", not unknown, unknown)
        check(f"{entry_id}: every control named", all(peer.name for peer in inside.values()),
              [key for key, peer in inside.items() if not peer.name])
        button = next((inside[key] for key in ("cancel", "no", "ok") if key in inside), None)
        check(f"{entry_id}: a button closes it", button is not None, sorted(inside))
        if button is None:
            return
        count = app.childCount
        button.queryAction().doAction(0)
        check(f"{entry_id} closed", wait_for(lambda: app.childCount < count))


def find_dialog(app):
    return next((app.getChildAtIndex(i) for i in range(app.childCount) if app.getChildAtIndex(i).getRoleName() == "dialog"),
                None)


def close_dialog(dialog):
    labels = [dialog.getChildAtIndex(i) for i in range(dialog.childCount)]
    texts = [c.name for c in labels if c.getRoleName() == "label"]
    buttons = [c for c in labels if c.getRoleName() == "push button"]
    check("dialog has text", any(texts), texts)
    check("dialog has buttons", bool(buttons), [c.getRoleName() for c in labels])
    if not buttons:
        return
    app = dialog.parent
    count = app.childCount
    buttons[0].queryAction().doAction(0)
    check("dialog closed by its button", wait_for(lambda: app.childCount < count), app.childCount)
    check("window destroy reported", wait_for(lambda: seen("window:destroy")), events[-6:])


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # a broken conversation is a failure, with its cause
        failures.append(f"stopped: {error!r}")
        print(f"FAIL stopped: {error!r}", flush=True)
    print(f"{passed} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)
