#!/usr/bin/python3
"""Drives a running trisolve or bisolve through the accessibility interface, as a user of a screen
reader or of the keyboard would: presses buttons, types each coefficient into the prompt, reads the
results off the window. usage: drive.py trisolve|bisolve"""
import sys
import time

import pyatspi

PROGRAMS = {
    # title, n, left/top of the index labels and of the result labels, relative to the window
    "trisolve": ("системи линейни уравнения с 3 неизвестни", 3,
                 [(176, 280), (192, 280)], [(216, 360), (216, 392), (216, 424)]),
    "bisolve": ("системи  с 2 линейни уравнения ", 2,
                [(72, 176), (96, 176)], [(96, 240), (96, 272)]),
}
SYSTEMS = {
    "trisolve": (["1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"],
                 ["1,1428572", "2,0714285", "2,7857144"]),
    "bisolve": (["3", "0", "1", "0", "3", "2"], ["0,33333334", "0,6666667"]),
}
ENTER = "въведи коефициентите на системата"
SOLVE = "реши системата"
CLEAR = "изчисти"
CLOSE = "затвори"
RETURN_KEYSYM = 0xFF0D
TIMEOUT = 20.0


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def top_level(app, role):
    return [w for w in app if w is not None and w.getRole() == role and
            w.getState().contains(pyatspi.STATE_SHOWING)]


def position(node, window):
    own = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    origin = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return own.x - origin.x, own.y - origin.y


def label_at(window, where):
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_LABEL and position(node, window) == where:
            return node.name
    return None


def press(window, name):
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
            action = node.queryAction()
            names = [action.getName(k) for k in range(action.nActions)]
            action.doAction(names.index("Press"))
            return
    fail("no button " + name)


def type_text(text):
    for character in text:
        pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(RETURN_KEYSYM, None, pyatspi.KEY_SYM)


def check_readable(window):
    """Every button and every label with a caption has it as its accessible name."""
    buttons = [n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    labels = [n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
    if sorted(buttons) != sorted([ENTER, SOLVE, CLEAR, CLOSE]):
        fail("buttons read as %r" % buttons)
    for caption in ["a11", "x=", "y=", "=", "автор: Qorvex"]:
        if caption not in labels:
            fail("no label reads %r (labels: %r)" % (caption, labels))
    print("screen reader sees %d buttons and %d labels with text" % (len(buttons), len(labels)))


def main():
    program = sys.argv[1]
    title, n, index_at, results_at = PROGRAMS[program]
    texts, expected = SYSTEMS[program]
    app = wait_for(program + " on the accessibility bus", lambda: application(program))
    window = wait_for("its window", lambda: next(
        (w for w in top_level(app, pyatspi.ROLE_FRAME) if w.name == title), None))
    check_readable(window)

    press(window, ENTER)
    for k, text in enumerate(texts):
        prompt = wait_for("prompt %d" % (k + 1), lambda: next(iter(top_level(app, pyatspi.ROLE_DIALOG)), None))
        if prompt.name != "вход:":
            fail("prompt titled %r" % prompt.name)
        row, column = k // (n + 1) + 1, k % (n + 1) + 1
        shown = (label_at(window, index_at[0]), label_at(window, index_at[1]))
        if shown != (str(row), str(column)):
            fail("index labels read %r while a%d%d is asked" % (shown, row, column))
        type_text(text)
        wait_for("prompt %d to close" % (k + 1), lambda: not any(
            w is prompt for w in top_level(app, pyatspi.ROLE_DIALOG)) or
            not prompt.getState().contains(pyatspi.STATE_SHOWING))
    wait_for("the index labels to clear", lambda: not label_at(window, index_at[0]) and
             not label_at(window, index_at[1]))

    press(window, SOLVE)
    results = wait_for("the results", lambda: [label_at(window, at) for at in results_at]
                       if label_at(window, results_at[-1]) else None)
    if results != expected:
        fail("results read %r, expected %r" % (results, expected))
    print("%s solved: %s" % (program, ", ".join(results)))

    press(window, CLEAR)
    wait_for("the cleared results", lambda: not label_at(window, results_at[0]))
    press(window, SOLVE)
    again = wait_for("the results again", lambda: [label_at(window, at) for at in results_at]
                     if label_at(window, results_at[-1]) else None)
    if again != expected:
        fail("after clearing, results read %r" % again)

    press(window, CLOSE)
    wait_for(program + " to end", lambda: application(program) is None)
    print("PASS: " + program, flush=True)


if __name__ == "__main__":
    main()
