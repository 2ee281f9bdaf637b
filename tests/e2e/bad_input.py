#!/usr/bin/python3
"""The worst texts a user can paste into the prompt, through the real bisolve window: each is
stored and shown as typed, the solve gives a clear message or a result, and the window keeps
working. usage: bad_input.py bisolve"""
import sys

import pyatspi

from drive import (PROGRAMS, ENTER, SOLVE, RETURN_KEYSYM, application, fail, label_at, press,
                   top_level, type_text, wait_for, walk)

A11_AT = (48, 24)  # Label1, the label of entry a11
# The other entries: 1 | 1 and 1, 0 | 2; with a11 = -0 the solution is x = 2, y = 1.
OTHERS = ["1", "1", "1", "0", "2"]
WORST = [
    ("ten thousand digits", "7" * 10000, "a11"),
    ("blanks only", "   \t ", "a11"),
    ("right-to-left override", "\u202e12", "a11"),
    ("zero-width space", "1\u200b2", "a11"),
    ("emoji", "\U0001F600", "a11"),
    ("huge exponent", "1e99999", "a11"),
    ("negative zero", "-0", None),
    ("two separators", "0,0,1", "a11"),
    ("full-width digits", "\uff11\uff12", "a11"),
    ("markup", "<b>1</b>", "a11"),
]
# Texts the report must quote as typed, read as a screen reader reads the box: markup read as
# markup would lose its tags.
QUOTED_AS_TYPED = {"markup", "two separators", "emoji"}


def paste(prompt, text):
    """Puts the text into the prompt's field as a paste would, then presses Enter."""
    field = next(n for n in walk(prompt) if n.getRole() == pyatspi.ROLE_TEXT)
    field.queryEditableText().setTextContents(text)
    pyatspi.Registry.generateKeyboardEvent(RETURN_KEYSYM, None, pyatspi.KEY_SYM)


def answer_prompts(app, texts):
    for k, text in enumerate(texts):
        prompt = wait_for("prompt %d" % (k + 1),
                          lambda: next(iter(top_level(app, pyatspi.ROLE_DIALOG)), None))
        if k == 0:
            paste(prompt, text)
        else:
            type_text(text)
        wait_for("prompt %d to close" % (k + 1),
                 lambda: not prompt.getState().contains(pyatspi.STATE_SHOWING))


def main():
    program = sys.argv[1]
    title, _, _, results_at = PROGRAMS[program]
    app = wait_for(program, lambda: application(program))
    window = wait_for("its window", lambda: next(
        (w for w in top_level(app, pyatspi.ROLE_FRAME) if w.name == title), None))
    for name, text, failing_entry in WORST:
        press(window, ENTER)
        answer_prompts(app, [text] + OTHERS)
        shown = wait_for("a11 to show the text", lambda: label_at(window, A11_AT) == text or None)
        if not shown:
            fail("%s: a11 shows something else" % name)
        press(window, SOLVE)
        if failing_entry is None:
            results = wait_for("results", lambda: [label_at(window, at) for at in results_at]
                               if label_at(window, results_at[0]) else None)
            if results != ["2", "1"]:
                fail("%s: results read %r" % (name, results))
            print("%-24s result %s" % (name, ", ".join(results)), flush=True)
            continue
        alert = wait_for("the failure report", lambda: next(
            iter(top_level(app, pyatspi.ROLE_ALERT)), None))
        report = " ".join(n.name for n in walk(alert) if n.getRole() == pyatspi.ROLE_LABEL)
        if alert.name != "Грешка" or failing_entry not in report:
            fail("%s: report %r titled %r" % (name, report, alert.name))
        if name in QUOTED_AS_TYPED and "\u2068" + text + "\u2069" not in report:
            fail("%s: the report does not quote %r as typed: %r" % (name, text, report))
        press(alert, "OK")
        wait_for("the report to close", lambda: not alert.getState().contains(pyatspi.STATE_SHOWING))
        print("%-24s reported: %s" % (name, report.splitlines()[0][:70]), flush=True)

    # Still working: a plain system solves.
    press(window, ENTER)
    answer_prompts(app, ["3", "0", "1", "0", "3", "2"])
    press(window, SOLVE)
    results = wait_for("the last results", lambda: [label_at(window, at) for at in results_at]
                       if label_at(window, results_at[0]) not in (None, "", "2") else None)
    if results != ["0,33333334", "0,6666667"]:
        fail("after the worst texts, results read %r" % results)
    print("PASS: the window kept working through %d of the worst texts" % len(WORST), flush=True)


if __name__ == "__main__":
    main()
