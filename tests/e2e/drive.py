#!/usr/bin/python3
"""Drives trisolve or bisolve through the accessibility interface, as a user of a screen reader
or of the keyboard would: presses buttons, types each coefficient into the prompt, reads the
results off the window. usage: drive.py PROGRAM-BINARY [PROGRAM-ARGUMENTS...]"""
import pyatspi

from harness import Program, fail, walk

SYSTEMS = {
    "trisolve": (["1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"],
                 ["1,1428572", "2,0714285", "2,7857144"]),
    "bisolve": (["3", "0", "1", "0", "3", "2"], ["0,33333334", "0,6666667"]),
}
ENTER = "въведи коефициентите на системата"
SOLVE = "реши системата"
CLEAR = "изчисти"
CLOSE = "затвори"


def check_readable(window):
    """Every button and every label with a caption has it as its accessible name."""
    nodes = list(walk(window.frame))
    buttons = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    labels = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.name]
    if sorted(buttons) != sorted([ENTER, SOLVE, CLEAR, CLOSE]):
        fail("buttons read as %r" % buttons)
    for caption in ["a11", "x=", "y=", "=", "автор: Qorvex"]:
        if caption not in labels:
            fail("no label reads %r (labels: %r)" % (caption, labels))
    print("screen reader sees %d buttons and %d labels with text" % (len(buttons), len(labels)))


def main():
    program = Program()
    window = program.window
    texts, expected = SYSTEMS[program.name]
    check_readable(window)

    program.enter(texts)
    results = window.solve()
    if results != expected:
        fail("results read %r, expected %r" % (results, expected))
    print("%s solved: %s" % (program.name, ", ".join(results)))

    window.clear()
    again = window.solve()
    if again != expected:
        fail("after clearing, results read %r" % again)

    program.close()
    print("PASS: " + program.name, flush=True)


if __name__ == "__main__":
    main()
