#!/usr/bin/python3
"""Drives trisolve or bisolve on a Wayland compositor through the accessibility interface: an
entry run with every prompt answered, a solve read off the result labels, a failure report for an
entry that is a word, and the window still working after it.
usage: drive_wayland.py PROGRAM-BINARY

On Wayland, key events generated through the accessibility registry reach no client (they are
X events), so each prompt is answered as an assistive tool does: its text field is set through
the EditableText interface and its OK button pressed. Positions are relative to the window, as
the harness takes them anyway."""
import pyatspi

from drive import SYSTEMS, check_readable
from harness import OK, Program, closed, fail, press, put_and_confirmed, wait_for, walk

ERROR_TITLE = "ГРЕШКА:"
WORD = "пет"  # "five", written out: no number


def main():
    program = Program()
    window = program.window
    n = window.n
    texts, expected = SYSTEMS[program.name]
    check_readable(window)

    program.enter(texts, put_and_confirmed)
    results = window.solve()
    if results != expected:
        fail("results read %r, expected %r" % (results, expected))
    print("%s solved on Wayland: %s" % (program.name, ", ".join(results)), flush=True)

    # The first entry of the second equation typed as a word: the solve reports it.
    wrong = n + 1
    entry = "a21"
    window.clear()
    program.enter(texts[:wrong] + [WORD] + texts[wrong + 1:], put_and_confirmed)
    if not any(node.getRole() == pyatspi.ROLE_LABEL and node.name == WORD
               for node in walk(window.frame)):
        fail("no label of the window shows the typed %r" % WORD)
    window.press("solve_button")
    alert = program.dialog("the failure report", pyatspi.ROLE_ALERT)
    report = " ".join(node.name for node in walk(alert) if node.getRole() == pyatspi.ROLE_LABEL)
    if alert.name != ERROR_TITLE or entry not in report or WORD not in report:
        fail("the failure report reads %r, titled %r" % (report, alert.name))
    print("reported: " + report.splitlines()[0], flush=True)
    press(alert, OK)
    wait_for("the report to close", lambda: closed(alert))
    if any(window.results()):
        fail("results shown after a failed solve: %r" % window.results())

    # The window keeps working: the same system entered again solves as before.
    program.enter(texts, put_and_confirmed)
    again = window.solve()
    if again != expected:
        fail("after the failure report, results read %r" % again)
    print("after the report, solved again: " + ", ".join(again), flush=True)

    program.close()
    print("PASS: %s on Wayland" % program.name, flush=True)


if __name__ == "__main__":
    main()
