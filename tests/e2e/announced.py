#!/usr/bin/python3
"""The sentences a screen reader is given, as assistive tools receive them over AT-SPI: after an
entry run, a solve and a clear, a notification of the window appears with the sentence as its
name; it cannot take the focus, and the focus stays where it was.
usage: announced.py PROGRAM-BINARY"""
import pyatspi

from gi.repository import GLib

from harness import Program, fail, safely, wait_for

SYSTEMS = {
    "trisolve": (["1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"],
                 "Въведена система: x + y + z = 6; 2x \u2212 y + z = 3; x + 2y \u2212 z = 2,5",
                 "x = 1,1428572, y = 2,0714285, z = 2,7857144"),
    "bisolve": (["2", "3", "8", "1", "-1", "-1"], "Въведена система: 2x + 3y = 8; x \u2212 y = \u22121",
                "x = 1, y = 2"),
}


class Notifications:
    """Each notification that appears: its name, whether it can take the focus, and the object
    that had the focus then."""

    def __init__(self):
        self.seen = []
        self.focused = None
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_focus(self, event):
        if event.detail1 == 1:
            self.focused = safely(lambda: event.source.name)

    def on_showing(self, event):
        source = event.source
        if event.detail1 != 1 or safely(source.getRole) != pyatspi.ROLE_NOTIFICATION:
            return
        focusable = safely(lambda: source.getState().contains(pyatspi.STATE_FOCUSABLE))
        self.seen.append((safely(lambda: source.name), focusable, self.focused))

    def take_in(self):
        """Takes in the events that have come."""
        while GLib.MainContext.default().iteration(False):
            pass

    def said(self, sentence):
        self.take_in()
        return next((s for s in self.seen if s[0] == sentence), None)


def main():
    program = Program()
    window = program.window
    entries, entered, results = SYSTEMS[program.name]
    heard = Notifications()

    program.enter(entries)
    wait_for("the notification %r" % entered, lambda: heard.said(entered))
    heard.take_in()
    before = heard.focused
    window.solve()
    name, focusable, focused = wait_for("the notification %r" % results,
                                        lambda: heard.said(results))
    if focusable:
        fail("the notification can take the focus")
    if focused != before or focused is None:
        fail("the focus moved from %r to %r as the results were said" % (before, focused))
    window.clear()
    wait_for("the notification of the clear", lambda: heard.said("Екранът е изчистен"))
    print("said: %s" % " | ".join(s[0] for s in heard.seen), flush=True)
    program.close()


if __name__ == "__main__":
    main()
