#!/usr/bin/python3
"""The window's further actions through the accessibility interface, as a keyboard or
screen-reader user reaches them: the context menu opened from the keyboard, one coefficient
changed, a system pasted from the desktop clipboard, solved, copied back, the working opened,
the paste undone, and a new exercise made and solved.
usage: menu.py PROGRAM-BINARY (trisolve)"""
import subprocess

import pyatspi

from gi.repository import GLib

from harness import (RETURN_KEYSYM, Program, closed, fail, key, press, require_command, typed,
                     wait_for, walk)

MENU_KEYSYM = 0xFF67
DOWN_KEYSYM = 0xFF54
RIGHT_KEYSYM = 0xFF53
ITEMS = ["промени коефициент", "постави система", "копирай системата и решението",
         "покажи изчисленията", "точен отговор", "нова задача", "вид на задачата",
         "работен лист…", "отвори система…", "запиши системата…", "графика"]
SUBMENUS = {ITEMS[0], ITEMS[6]}
# Undo and redo come last, named after what they would do, and only while there is something to
# do (an item that cannot be chosen is passed over by the keys).
HISTORY = ("отмени", "повтори")
PASTED = "x + y + z = 6\n2x - y + z = 3\nx + 2·y − z = 2,5\n"
COPIED = ("x + y + z = 6\n2x - y + z = 3\nx + 2y - z = 2,5\n\n"
          "x = 1,1428572 (точно 8/7)\ny = 2,0714285 (точно 29/14)\nz = 2,7857144 (точно 39/14)\n")


def clipboard(text=None):
    """Writes the desktop clipboard (xclip keeps serving it) or reads it."""
    if text is None:
        return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                              text=True, timeout=10).stdout
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, text=True, timeout=10,
                   check=True)
    return None


class FocusWatch:
    """What a screen reader hears: the menu items that take the focus as the keys move it (a
    menu is a popup window of its own, found through its items' focus, not among the windows)."""

    def __init__(self):
        self.focused = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused")

    def on_event(self, event):
        if event.detail1 == 1 and event.source is not None:
            self.focused.append(event.source)

    def pump(self):
        while GLib.MainContext.default().iteration(False):
            pass

    def item(self):
        self.pump()
        if self.focused and self.focused[-1].getRole() in (pyatspi.ROLE_MENU_ITEM,
                                                           pyatspi.ROLE_MENU):
            return self.focused[-1]
        return None


def open_menu(window, watch):
    """The Menu key opens the context menu; Down walks its items, each heard by its name, round
    again to the first. Gives the names in order."""
    window.wait_for_keyboard()
    watch.focused.clear()
    key(MENU_KEYSYM)
    key(DOWN_KEYSYM)
    first = wait_for("the first item of the menu", watch.item)
    names = [first.name]
    while True:
        before = watch.item()
        key(DOWN_KEYSYM)
        name = wait_for("the next item", lambda: watch.item() if watch.item() is not before
                        else None).name
        if name == ITEMS[0]:
            break
        names.append(name)
        if len(names) > len(ITEMS) + len(HISTORY):
            fail("the menu reads %r" % names)
    if names[:len(ITEMS)] != ITEMS or not all(n.startswith(HISTORY) for n in names[len(ITEMS):]):
        fail("the menu reads %r" % names)
    return names


def choose_item(window, watch, name):
    """Down to the item with the name, then Enter; a submenu opens with Right."""
    names = open_menu(window, watch)
    if name not in names:
        fail("no item %r in %r" % (name, names))
    for _ in range(names.index(name)):
        before = watch.item()
        key(DOWN_KEYSYM)
        wait_for("the next item", lambda: watch.item() is not before or None)
    if watch.item().name != name:
        fail("the focus is on %r, not %r" % (watch.item().name, name))
    key(RIGHT_KEYSYM if name in SUBMENUS else RETURN_KEYSYM)


def main():
    require_command("xclip")
    program = Program()
    window = program.window

    watch = FocusWatch()
    # One coefficient, from the menu's submenu, through its own prompt.
    choose_item(window, watch, ITEMS[0])
    entry = wait_for("the entries' submenu", lambda: watch.item() if watch.item() is not None
                     and watch.item().name == "a11" else None)
    key(RETURN_KEYSYM)
    prompt = program.dialog("the prompt for a11")
    if prompt.name != "промяна:":
        fail("the prompt is titled %r" % prompt.name)
    typed(prompt, "5")
    shown = wait_for("a11 to show 5", lambda: window.coefficient(1, 1) == "5")
    print("changed %s: %s" % (entry.name, shown), flush=True)

    # A whole system from the clipboard, as a person writes it.
    clipboard(PASTED)
    choose_item(window, watch, ITEMS[1])
    wait_for("a11 to show the pasted 1", lambda: window.coefficient(1, 1) == "1")
    results = window.solve()
    if results != ["1,1428572", "2,0714285", "2,7857144"]:
        fail("results read %r" % results)
    print("pasted and solved: %s" % ", ".join(results), flush=True)

    # Copy: the system and its answer, on the desktop clipboard.
    choose_item(window, watch, ITEMS[2])
    copied = wait_for("the copied text", lambda: clipboard() if clipboard() == COPIED else None)
    print("copied %d lines" % copied.count("\n"), flush=True)

    # The working, in a window of its own that a screen reader reads.
    choose_item(window, watch, ITEMS[3])
    working = program.dialog("the working", name="Как е решена системата")
    view = next(n for n in walk(working) if n.getRole() == pyatspi.ROLE_TEXT)
    text = view.queryText().getText(0, -1)
    if "x = Dx / D = 8 / 7" not in text:
        fail("the working reads %r" % text[:300])
    press(working, "Затвори")
    wait_for("the working to close", lambda: closed(working))

    # Undo, which says what it takes back: the entries as they were before the paste.
    choose_item(window, watch, "отмени поставянето")
    wait_for("a11 to show 5 again", lambda: window.coefficient(1, 1) == "5")
    print("undid the paste", flush=True)

    # A new exercise: every entry filled at once, the old results gone; its answer whole numbers.
    before = [window.coefficient(row, column) for row in (1, 2, 3) for column in (1, 2, 3, 4)]
    choose_item(window, watch, ITEMS[5])
    wait_for("the entries of a new exercise", lambda: not any(window.results()) and
             [window.coefficient(row, column) for row in (1, 2, 3)
              for column in (1, 2, 3, 4)] != before or None)
    results = window.solve()
    if not all(result.lstrip("-").isdigit() for result in results):
        fail("a new exercise's results read %r" % results)
    print("new exercise solved: %s" % ", ".join(results), flush=True)

    program.close()
    print("PASS: the menu's actions from the keyboard", flush=True)


if __name__ == "__main__":
    main()
