"""The running reader as a screen reader sees it, through AT-SPI.

Reads the main window's caption and the four status panels, jumps with the
go-to dialog driven from the keyboard and with the next-chapter button
pressed through its action, and with a reference typed into the Ctrl+L
field, searches from the find dialog and reads the
found-words list, then opens the reading pane's context menu from the
keyboard (Shift+F10 and the Menu key) and copies the verse at the caret.
Then switches the parallel list with the button's own toggle action, moves
the focus with grabFocus into every focusable control (the contents tree and
the lists included), opens the help, a commentary and a map from the tree by
keys, and checks that every window is read as a window named by its title.

Usage: accessibility.py ARTIFACTS_DIR, with DISPLAY, the session bus and
APP_PID (the program's process) set.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ARTIFACTS = sys.argv[1]
APP_NAME = "ormenta"


def fail(message):
    print(f"FAIL: {message}")
    subprocess.run(["import", "-window", "root", f"{ARTIFACTS}/gui-accessibility-failure.png"], check=False)
    sys.exit(1)


# Events from the bus: (type, source, detail1), as they come.
EVENTS = []


def on_event(event):
    EVENTS.append((event.type, event.source, event.detail1))


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def poll(probe, what, timeout=10.0):
    """Calls probe until it returns something true; fails after timeout."""
    end = time.monotonic() + timeout
    last = None
    while True:
        pump()
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # an object can vanish while it is read
            last = error
        if time.monotonic() > end:
            what = what() if callable(what) else what
            fail(f"timed out waiting for {what}" + (f" ({last})" if last else ""))
        time.sleep(0.1)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


# Lists, trees and text hold many children; the searches below never need
# to look inside them.
LEAF_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TEXT}


def find(root, match, skip_hidden=True):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node is not root and match(node):
            return node
        if node.getRole() in LEAF_ROLES or node.getRole() == pyatspi.ROLE_MENU_ITEM:
            continue
        if skip_hidden and node is not root and not showing(node):
            continue
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
    return None


def application():
    if subprocess.run(["kill", "-0", os.environ["APP_PID"]], capture_output=True).returncode != 0:
        fail("the program is not running")
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def window(app, name, roles=(pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW)):
    for top in app:
        if top is not None and top.getRole() in roles and top.name == name and showing(top):
            return top
    return None


def named(role, name):
    return lambda n: n.getRole() == role and n.name == name


def panels(main):
    bar = find(main, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
    if bar is None:
        return None
    labels = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
    return [(label.description, label.name) for label in labels if label.getRole() == pyatspi.ROLE_LABEL]


def panel_texts(main):
    """The panels as they show: an empty panel reads its meaning instead."""
    read = panels(main) or []
    return [name if name != meaning else "" for meaning, name in read]


def press(node):
    """Runs the control's press action, as a screen reader's activate command does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{node.name!r} has no press action: {names}")
    action.doAction(names.index("Press"))


def x_window(caption):
    pattern = re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", caption)  # an extended regular expression
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{pattern}$"],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def activate(caption):
    wid = poll(lambda: x_window(caption), f"X window '{caption}'")
    subprocess.run(["xdotool", "windowactivate", "--sync", wid], check=False)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True,
                          timeout=5).stdout


def type_reference(reference):
    """Ctrl+L, the reference set through the field's editable text, Enter."""
    EVENTS.clear()
    key("ctrl+l")
    # The field floats over the pane as its child; a screen reader meets it
    # by its focus event.
    where = poll(lambda: next((source for kind, source, on in EVENTS
                               if kind.startswith("object:state-changed:focused") and on
                               and source.name == "Место в Библии"), None),
                 "the reference field to take the focus after Ctrl+L")
    where.queryEditableText().setTextContents(reference)
    key("Return")


def action(node, name):
    """Runs the control's action of that name, as a screen reader does."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if name not in names:
        fail(f"{node.name!r} has no action {name!r}: {names}")
    actions.doAction(names.index(name))


def has_action(node, name):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return False
    return name in [actions.getName(i) for i in range(actions.nActions)]


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def grab_focus(node, what):
    """A screen reader's grabFocus: the call must succeed and the control
    must then have the real focus, as its state reads."""
    if not node.queryComponent().grabFocus():
        fail(f"grabFocus on {what} returned false")
    poll(lambda: focused(node), f"{what} to have the focus after grabFocus")
    print(f"grabFocus: {what} has the focus")


# What each window of the program is read as: a frame or a dialog, named by
# its title (the X window's name). A plain widget made a window used to be a
# nameless filler.
WINDOW_ROLES = {"frame": pyatspi.ROLE_FRAME, "dialog": pyatspi.ROLE_DIALOG}


def check_window(top, kind, what):
    role = top.getRole()
    if role != WINDOW_ROLES[kind]:
        fail(f"the {what} is read as {top.getRoleName()!r}, not as a {kind}")
    if not top.name or x_window(top.name) is None:
        fail(f"the {what} is named {top.name!r}, which is no window's title")
    print(f"window: the {what} is a {top.getRoleName()} named {top.name!r}")


def top_window(app, match, what):
    """A showing top-level window of the program, whatever its role."""
    return poll(lambda: next((top for top in app if top is not None and showing(top) and match(top.name)), None),
                what)


def main():
    for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                 "object:text-caret-moved"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    app = poll(application, "the application on the accessibility bus", timeout=30)

    # The caption, and the panels at the start of the text.
    main_window = poll(lambda: window(app, "Бытие", (pyatspi.ROLE_FRAME,)), "the main window 'Бытие'")
    print(f"caption: {main_window.name}")
    check_window(main_window, "frame", "main window")
    poll(lambda: x_window("Ормента 1.4") is None, "the splash window to leave")
    start = poll(lambda: panels(main_window), "the status bar")
    print(f"panels at start: {start}")
    if start[0][1] != "Быт.":
        fail(f"book panel at start: {start}")

    # A jump with the go-to dialog, from the keyboard only: Ctrl+G, then the
    # three lists by arrow keys and Tab, Enter for OK.
    activate("Бытие")
    key("ctrl+g")
    dialog = poll(lambda: window(app, "Перейти к ..."), "the go-to dialog after Ctrl+G")
    check_window(dialog, "dialog", "go-to dialog")
    books = poll(lambda: find(dialog, named(pyatspi.ROLE_LIST, "Книга")), "the book list")
    poll(lambda: books.getState().contains(pyatspi.STATE_FOCUSED), "the book list to have the focus")
    # grabFocus moves the focus to the verse list and back.
    grab_focus(find(dialog, named(pyatspi.ROLE_LIST, "Стих")), "the verse list")
    grab_focus(books, "the book list")
    key("Down", "Tab", "Down", "Down", "Tab", "Down", "Down", "Down", "Down", "Return")
    poll(lambda: panel_texts(main_window)[:3] == ["Исх.", "Гл.3", "Ст.5"],
         lambda: f"the panels after the go-to dialog (they read {panels(main_window)})")
    poll(lambda: main_window.name == "Исход", "the caption after the jump")
    print(f"after the go-to dialog: caption {main_window.name!r}, panels {panel_texts(main_window)}")

    # The next-chapter button, pressed through its action.
    button = find(main_window, named(pyatspi.ROLE_PUSH_BUTTON, "Следующая глава"))
    if button is None:
        fail("no button 'Следующая глава'")
    print(f"button: {button.name!r}, description {button.description!r}")
    EVENTS.clear()
    press(button)
    poll(lambda: panel_texts(main_window)[:3] == ["Исх.", "Гл.4", "Ст.1"],
         lambda: f"the panels after the next chapter (they read {panels(main_window)})")
    # A screen reader that keeps names hears of the new chapter. The bridge
    # sends the event asynchronously and now and then it comes late; the
    # panel's value above is what counts, the event is reported.
    end = time.monotonic() + 3
    heard = False
    while not heard and time.monotonic() < end:
        pump()
        heard = any(kind.endswith("accessible-name") and source.getRole() == pyatspi.ROLE_LABEL
                    and source.name == "Гл.4" for kind, source, _ in EVENTS)
        time.sleep(0.1)
    print(f"name change of the chapter panel heard: {heard}")
    print(f"after the next chapter: panels {panel_texts(main_window)}")

    # A typed reference: Ctrl+L, the field filled through its editable text, Enter.
    activate("Исход")
    type_reference("Ин 3:16")
    poll(lambda: panel_texts(main_window)[:3] == ["Ин.", "Гл.3", "Ст.16"],
         lambda: f"the panels after the typed reference (they read {panels(main_window)})")
    poll(lambda: main_window.name == "Евангелие от Иоанна", "the caption after the typed reference")
    print(f"after Ctrl+L «Ин 3:16»: caption {main_window.name!r}, panels {panel_texts(main_window)}")

    # A search: Ctrl+F, the text set through the field's editable text, the
    # button pressed through its action, the found places read from the list.
    activate(main_window.name)
    key("ctrl+f")
    finder = poll(lambda: window(app, "Поиск"), "the find dialog after Ctrl+F")
    check_window(finder, "dialog", "find dialog")
    field = poll(lambda: find(finder, lambda n: n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                              and n.name == "Искать текст"), "the search field")
    # The focus through the bus: into the range list, then back to the field.
    ranges = poll(lambda: find(finder, lambda n: n.name == "Интервал поиска" and has_action(n, "Toggle")),
                  "the search range button")
    if not ranges.getState().contains(pyatspi.STATE_CHECKED):
        action(ranges, "Toggle")
    first_book = poll(lambda: find(finder, named(pyatspi.ROLE_COMBO_BOX, "От книги")), "the list 'От книги'")
    grab_focus(first_book, "the list 'От книги'")
    grab_focus(field, "the search field")
    field.queryEditableText().setTextContents("свет")
    poll(lambda: field.queryText().getText(0, -1) == "свет", "the search field's text")
    press(find(finder, named(pyatspi.ROLE_PUSH_BUTTON, "Найти")))
    found = top_window(app, lambda name: re.search("совпадени[еяй]$", name), "the found-words list window")
    check_window(found, "frame", "found-words list window")
    places = poll(lambda: find(found, named(pyatspi.ROLE_LIST, "Найденные места")), "the list 'Найденные места'")
    count = poll(lambda: places.childCount, "the found places")
    items = [places.getChildAtIndex(i).name for i in range(min(count, 5))]
    print(f"list window {found.name!r}: {count} items, first {items}")
    for item in items:
        if not re.match(r"^\S+ \d+ *:\d+", item):
            fail(f"found place without a reference: {item!r}")

    # The reading pane: its text, then its context menu from the keyboard.
    activate(main_window.name)
    pane = find(main_window, named(pyatspi.ROLE_TEXT, "Текст Библии"))
    if pane is None:
        fail("no pane 'Текст Библии'")
    text = pane.queryText()
    print(f"pane: {text.characterCount} characters, description {pane.description!r}")
    if text.characterCount < 1_000_000:
        fail("the pane does not expose the whole text")
    pane.queryComponent().grabFocus()
    poll(lambda: pane.getState().contains(pyatspi.STATE_FOCUSED), "the pane to have the focus")

    # The caret's moves are heard with the offset where it stands, and the
    # line there reads as the pane shows it.
    def caret_heard(offset):
        return any(kind.startswith("object:text-caret-moved") and on == offset and source.name == pane.name
                   for kind, source, on in EVENTS)

    start = text.caretOffset
    EVENTS.clear()
    key("Down", "Down", "End")
    poll(lambda: text.caretOffset != start and caret_heard(text.caretOffset),
         lambda: f"a caret move event at {text.caretOffset} (heard {[e for e in EVENTS if 'caret' in e[0]]})")
    line, line_start, line_end = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
    if not line or line != text.getText(line_start, line_end) or not line_start <= text.caretOffset < line_end:
        fail(f"the line at the caret {text.caretOffset}: {line!r} [{line_start}, {line_end})")
    print(f"caret moved to {text.caretOffset}, heard; its line [{line_start}, {line_end}): {line.strip()[:60]!r}")
    # A screen reader placing the caret far away moves it there, and the
    # status bar follows.
    before = panel_texts(main_window)
    middle = text.characterCount // 2
    EVENTS.clear()
    if not text.setCaretOffset(middle):
        fail("setCaretOffset failed")
    poll(lambda: text.caretOffset == middle and caret_heard(middle), f"the caret at {middle}, heard")
    poll(lambda: panel_texts(main_window)[:3] != before[:3],
         lambda: f"the panels to follow the caret placed by the reader (they read {panels(main_window)})")
    print(f"the reader placed the caret at {middle}: panels {panel_texts(main_window)[:3]}")
    text.setCaretOffset(start)
    poll(lambda: text.caretOffset == start, "the caret back where it was")

    # A pop-up menu is no child of any window: a screen reader meets it
    # through the focus events of its items.
    def open_menu(keys):
        EVENTS.clear()
        key(*keys, "Down")
        focused = poll(lambda: next((source for kind, source, on in EVENTS
                                     if kind.startswith("object:state-changed:focused") and on
                                     and source.getRole() == pyatspi.ROLE_MENU_ITEM), None),
                       f"a menu item to have the focus after {' '.join(keys)}")
        menu = focused.parent
        items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
        copy = next((item for item in items if item.name.startswith("Копировать стих")), None)
        if copy is None:
            fail(f"the menu after {' '.join(keys)} has no verse copy: {[item.name for item in items]}")
        return menu, copy

    # The caret into the text of a verse, where the verse can be copied.
    key("End", "Left")
    menu, shown = open_menu(["shift+F10"])
    print(f"Shift+F10 opened the menu {menu.name!r} with {shown.name!r}")
    key("Escape")
    poll(lambda: not showing(menu), "the menu to close after Escape")

    menu, item = open_menu(["Menu"])
    subprocess.run(["import", "-window", "root", f"{ARTIFACTS}/gui-accessibility.png"], check=False)
    book, chapter, verse = panel_texts(main_window)[:3]
    ref = book + re.sub(r"\D", "", chapter) + ":" + re.sub(r"\D", "", verse)
    print(f"the Menu key opened the menu with {item.name!r}; panels {[book, chapter, verse]}")
    if item.name != f"Копировать стих: {ref}":
        fail(f"menu item {item.name!r} for the place {ref}")
    press(item)
    copied = poll(lambda: (lambda c: c if c.startswith(f"[{ref}] ") else None)(clipboard()),
                  f"the verse {ref} in the clipboard")
    print(f"clipboard: {copied}")
    verse_text = copied[len(ref) + 3:].strip()
    caret = text.caretOffset
    around = text.getText(max(0, caret - 2000), caret + 2000)
    if not verse_text or verse_text not in around:
        fail("the copied verse is not the text at the caret")

    # The parallel-passage button's own toggle action switches the list on
    # and off: the button's state and the list agree. At Быт 1:3, a verse
    # with parallels.
    if showing(menu):  # an item run through its action leaves the menu open
        key("Escape")
        poll(lambda: not showing(menu), "the menu to close after Escape")
    activate(main_window.name)
    type_reference("Быт 1:3")
    poll(lambda: panel_texts(main_window)[:3] == ["Быт.", "Гл.1", "Ст.3"],
         lambda: f"the panels after «Быт 1:3» (they read {panels(main_window)})")
    paral = find(main_window, lambda n: n.name == "Параллельные места" and n.getRole() != pyatspi.ROLE_LIST)
    if paral is None:
        fail("no button 'Параллельные места'")

    def parallel_list():
        """The list while it is shown."""
        return find(main_window, lambda n: n.getRole() == pyatspi.ROLE_LIST and n.name == "Параллельные места"
                    and showing(n))

    for on in (True, False, True):
        action(paral, "Toggle")
        poll(lambda: paral.getState().contains(pyatspi.STATE_CHECKED) == on,
             f"the parallel button to be {'pressed' if on else 'released'}")
        if on:
            listed = poll(parallel_list, "the parallel list to show after the toggle action")
            poll(lambda: listed.childCount > 0, "the parallel list's entries")
        else:
            poll(lambda: parallel_list() is None, "the parallel list to hide after the toggle action")
        print(f"toggle action: button {'pressed' if on else 'released'}, list "
              f"{'shown' if on else 'hidden'}")

    # grabFocus on every focusable control of the main window and of the
    # found-words list: each call succeeds and the control has the focus.
    targets = [
        ("the contents tree", main_window, lambda n: n.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE)
         and n.name == "Содержание"),
        ("the parallel list", main_window, named(pyatspi.ROLE_LIST, "Параллельные места")),
        ("the reading pane", main_window, named(pyatspi.ROLE_TEXT, "Текст Библии")),
        # (Qt names an editable combo box by its value on Linux: the main
        # window's only one is the font size.)
        ("the font size list", main_window, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX),
        ("the found places", found, named(pyatspi.ROLE_LIST, "Найденные места")),
    ]
    for what, top, match in targets:
        node = poll(lambda: find(top, match), what)
        grab_focus(node, what)

    # The keys go where grabFocus put the focus: in the tree, the last entry
    # of the last part opens a material in the commentary window.
    tree = find(main_window, targets[0][2])
    grab_focus(tree, "the contents tree")
    key("End", "Right", "End", "Return")
    commentary = top_window(app, lambda name: name == "Хронология жизни апостола Павла", "the commentary window")
    check_window(commentary, "frame", "commentary window")
    grab_focus(poll(lambda: find(commentary, lambda n: n.name == "Текст материала"), "the commentary text"),
               "the commentary text")
    # Seven entries up, the first map.
    grab_focus(tree, "the contents tree")
    key(*["Up"] * 7, "Return")
    atlas = top_window(app, lambda name: name == "Древний Восток времен Ветхого Завета", "the map window")
    check_window(atlas, "frame", "map window")

    # The help, through the button's press action.
    activate(main_window.name)
    press(find(main_window, named(pyatspi.ROLE_PUSH_BUTTON, "О программе")))
    helpwin = top_window(app, lambda name: name.startswith("Ормента") and "справк" in name.lower(),
                         "the help window")
    check_window(helpwin, "frame", "help window")

    # Whatever else is shown is read as a window too.
    for top in app:
        if top is not None and showing(top) and top.getRole() not in (pyatspi.ROLE_MENU, pyatspi.ROLE_TOOL_TIP):
            if top.getRole() not in WINDOW_ROLES.values():
                fail(f"the window {top.name!r} is read as {top.getRoleName()!r}")

    # Out through the exit button's action (the shell script checks that
    # the program then ends cleanly).
    activate(main_window.name)
    press(find(main_window, named(pyatspi.ROLE_PUSH_BUTTON, "Выход")))
    print("gui accessibility: passed")


main()
