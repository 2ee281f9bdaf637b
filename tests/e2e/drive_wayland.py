#!/usr/bin/python3
"""Drives a running trisolve or bisolve on a Wayland compositor through the accessibility
interface: an entry run with every prompt answered, a solve read off the result labels, a failure
report for an entry that is a word, and the window still working after it.
usage: drive_wayland.py trisolve|bisolve

On Wayland, key events generated through the accessibility registry reach no client (they are
X events), so each prompt is answered as an assistive tool does: its text field is set through
the EditableText interface and its OK button pressed. Positions are relative to the window, as
drive.py takes them anyway."""
import sys

import pyatspi

from drive import (PROGRAMS, SYSTEMS, ENTER, SOLVE, CLEAR, CLOSE, application, check_readable, fail,
                   label_at, press, top_level, wait_for, walk)

OK = "OK"
ERROR_TITLE = "Грешка"
WORD = "пет"  # "five", written out: no number


def answer(prompt, text):
    field = next((n for n in walk(prompt) if n.getRole() == pyatspi.ROLE_TEXT), None)
    if field is None:
        fail("the prompt has no text field")
    if not field.queryEditableText().setTextContents(text):
        fail("the prompt's field refused the text %r" % text)
    typed = field.queryText().getText(0, -1)
    if typed != text:
        fail("the prompt's field reads %r after %r was put in" % (typed, text))
    press(prompt, OK)


def enter(app, window, program, texts):
    """Presses the entry button and answers every prompt, checking the title and the index labels
    that tell which entry is asked for."""
    _, n, index_at, _ = PROGRAMS[program]
    press(window, ENTER)
    for k, text in enumerate(texts):
        prompt = wait_for("prompt %d" % (k + 1),
                          lambda: next(iter(top_level(app, pyatspi.ROLE_DIALOG)), None))
        if prompt.name != "вход:":
            fail("prompt titled %r" % prompt.name)
        row, column = k // (n + 1) + 1, k % (n + 1) + 1
        shown = (label_at(window, index_at[0]), label_at(window, index_at[1]))
        if shown != (str(row), str(column)):
            fail("index labels read %r while a%d%d is asked" % (shown, row, column))
        answer(prompt, text)
        wait_for("prompt %d to close" % (k + 1),
                 lambda: not prompt.getState().contains(pyatspi.STATE_SHOWING))
    wait_for("the index labels to clear", lambda: not label_at(window, index_at[0]) and
             not label_at(window, index_at[1]))


def solve(window, program):
    results_at = PROGRAMS[program][3]
    press(window, SOLVE)
    return wait_for("the results", lambda: [label_at(window, at) for at in results_at]
                    if label_at(window, results_at[-1]) else None)


def main():
    program = sys.argv[1]
    title, n, _, results_at = PROGRAMS[program]
    texts, expected = SYSTEMS[program]
    app = wait_for(program + " on the accessibility bus", lambda: application(program))
    window = wait_for("its window", lambda: next(
        (w for w in top_level(app, pyatspi.ROLE_FRAME) if w.name == title), None))
    check_readable(window)

    enter(app, window, program, texts)
    results = solve(window, program)
    if results != expected:
        fail("results read %r, expected %r" % (results, expected))
    print("%s solved on Wayland: %s" % (program, ", ".join(results)), flush=True)

    # The first entry of the second equation typed as a word: the solve reports it.
    wrong = n + 1
    entry = "a21"
    press(window, CLEAR)
    wait_for("the cleared results", lambda: not label_at(window, results_at[0]))
    enter(app, window, program, texts[:wrong] + [WORD] + texts[wrong + 1:])
    if not any(node.getRole() == pyatspi.ROLE_LABEL and node.name == WORD for node in walk(window)):
        fail("no label of the window shows the typed %r" % WORD)
    press(window, SOLVE)
    alert = wait_for("the failure report", lambda: next(
        iter(top_level(app, pyatspi.ROLE_ALERT)), None))
    report = " ".join(node.name for node in walk(alert) if node.getRole() == pyatspi.ROLE_LABEL)
    if alert.name != ERROR_TITLE or entry not in report or WORD not in report:
        fail("the failure report reads %r, titled %r" % (report, alert.name))
    print("reported: " + report.splitlines()[0], flush=True)
    press(alert, OK)
    wait_for("the report to close", lambda: not alert.getState().contains(pyatspi.STATE_SHOWING))
    if any(label_at(window, at) for at in results_at):
        fail("results shown after a failed solve: %r" % [label_at(window, at) for at in results_at])

    # The window keeps working: the same system entered again solves as before.
    enter(app, window, program, texts)
    again = solve(window, program)
    if again != expected:
        fail("after the failure report, results read %r" % again)
    print("after the report, solved again: " + ", ".join(again), flush=True)

    press(window, CLOSE)
    wait_for(program + " to end", lambda: application(program) is None)
    print("PASS: %s on Wayland" % program, flush=True)


if __name__ == "__main__":
    main()
