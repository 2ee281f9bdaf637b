#!/usr/bin/python3
"""The worst texts a user can paste into the prompt, through the real bisolve window: each is
stored and shown as typed, the solve gives a clear message or a result, and the window keeps
working. usage: bad_input.py PROGRAM-BINARY (bisolve)"""
import pyatspi

from harness import (OK, RETURN_KEYSYM, Program, closed, fail, key, press, put_text, typed,
                     wait_for, wait_for_focus, walk)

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


def pasted(prompt, text):
    """Puts the text into the prompt's field as a paste would, then presses Enter."""
    put_text(prompt, text)
    wait_for_focus(prompt)
    key(RETURN_KEYSYM)


# The first entry pasted, the others typed.
ANSWERS = [pasted] + [typed] * len(OTHERS)


def main():
    program = Program()
    window = program.window
    for name, text, failing_entry in WORST:
        program.enter([text] + OTHERS, ANSWERS)
        shown = wait_for("a11 to show the text", lambda: window.coefficient(1, 1) == text or None)
        if not shown:
            fail("%s: a11 shows something else" % name)
        if failing_entry is None:
            results = window.solve()
            if results != ["2", "1"]:
                fail("%s: results read %r" % (name, results))
            print("%-24s result %s" % (name, ", ".join(results)), flush=True)
            continue
        window.press("solve_button")
        alert = program.dialog("the failure report", pyatspi.ROLE_ALERT)
        report = " ".join(n.name for n in walk(alert) if n.getRole() == pyatspi.ROLE_LABEL)
        if alert.name != "ГРЕШКА:" or failing_entry not in report:
            fail("%s: report %r titled %r" % (name, report, alert.name))
        if name in QUOTED_AS_TYPED and "\u2068" + text + "\u2069" not in report:
            fail("%s: the report does not quote %r as typed: %r" % (name, text, report))
        press(alert, OK)
        wait_for("the report to close", lambda: closed(alert))
        print("%-24s reported: %s" % (name, report.splitlines()[0][:70]), flush=True)

    # Still working: a plain system solves.
    program.enter(["3", "0", "1", "0", "3", "2"], ANSWERS)
    results = window.solve()
    if results != ["0,33333334", "0,6666667"]:
        fail("after the worst texts, results read %r" % results)
    program.close()
    print("PASS: the window kept working through %d of the worst texts" % len(WORST), flush=True)


if __name__ == "__main__":
    main()
