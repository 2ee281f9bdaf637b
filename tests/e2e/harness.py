"""What every driver of this folder shares: the program started and seen to end, its window
found over the accessibility bus and read through the window's own table, buttons pressed,
prompts answered, and waits for states with a generous limit.

Over AT-SPI a label's text is its accessible name and an empty label has no name, so labels are
found where the window table puts them (SOLVER_WINDOW_TABLES names the program that prints the
tables). Any object may go away while it is read (a prompt closing, the program ending): such a
read raises a GLib.GError, and every listing and every wait here looks again instead of failing.
"""
import atexit
import json
import os
import shutil
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Seconds any one state may take to come. A slow or loaded machine is no failure: only a state
# that never comes is.
LIMIT = 30.0
POLL = 0.05
RETURN_KEYSYM = 0xFF0D
PROMPT_TITLE = "вход:"
OK = "OK"

# libatspi gives up on a method call after 0.8 s and on a starting application after 15 s; a
# loaded machine, or a program under AddressSanitizer, may take longer to answer.
pyatspi.setTimeout(int(LIMIT * 1000), int(2 * LIMIT * 1000))

# The program of this run: a wait fails at once, with the program's status, when it ends early.
_running = []


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def require_command(command):
    if shutil.which(command) is None:
        fail("%s is not installed (scripts/setup.sh test installs it)" % command)


def wait_for(what, probe, limit=LIMIT):
    """The first true value the probe returns, looked for until the limit. What is waited for is
    told by a text, or by a function that tells it once the wait has failed."""
    deadline = time.monotonic() + limit
    error = None
    while True:
        try:
            found = probe()
            if found:
                return found
        except GLib.GError as vanished:
            error = vanished
        for program in _running:
            if program.process.poll() is not None:
                fail("%s ended with status %d while waiting for %s" %
                     (program.name, program.process.returncode, told(what)))
        if time.monotonic() > deadline:
            fail("timed out after %d s waiting for %s%s" %
                 (limit, told(what), " (last error: %s)" % error if error else ""))
        time.sleep(POLL)


def told(what):
    return what() if callable(what) else what


def children(node):
    """The node's children as they are now. A child that goes away while they are listed makes
    the listing fail: it is listed again."""
    deadline = time.monotonic() + LIMIT
    while True:
        try:
            return [child for child in node if child is not None]
        except GLib.GError as error:
            if time.monotonic() > deadline:
                fail("the children of %r could not be listed: %s" % (node, error))
            time.sleep(POLL)


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def safely(read, default=None):
    """A property of an object that may be gone by now; gone, it has the default."""
    try:
        return read()
    except GLib.GError:
        return default


def showing(node):
    return safely(lambda: node.getState().contains(pyatspi.STATE_SHOWING), False)


def application(name):
    """The application of that name on the accessibility bus, or None."""
    for app in children(pyatspi.Registry.getDesktop(0)):
        if safely(lambda: app.name) == name:
            return app
    return None


def top_level(app, role, name=None):
    """The application's windows of that role that are on screen (and of that name)."""
    return [w for w in children(app) if safely(w.getRole) == role and showing(w) and
            (name is None or safely(lambda: w.name) == name)]


def position(node, origin):
    """Where the node stands relative to the origin (its window), in pixels."""
    own = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    base = origin.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return own.x - base.x, own.y - base.y


def find_all(root, role=None, name=None, at=None):
    """The objects under the root of the role, the accessible name and the position relative to
    the root that are given."""
    return [node for node in walk(root)
            if (role is None or node.getRole() == role) and
            (name is None or node.name == name) and
            (at is None or position(node, root) == tuple(at))]


def find(root, what, role=None, name=None, at=None):
    found = find_all(root, role, name, at)
    if not found:
        fail("no " + what)
    return found[0]


def press(root, name):
    """Presses the button of that accessible name through its Press action (Qt clicks it a
    moment later: wait for what the click does)."""
    button = find(root, "button " + name, pyatspi.ROLE_PUSH_BUTTON, name)
    action = button.queryAction()
    names = [action.getName(k) for k in range(action.nActions)]
    action.doAction(names.index("Press"))


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def type_text(text):
    """Types the text and Enter, as the keyboard does: to whatever has the keyboard focus."""
    for character in text:
        key(ord(character))
    key(RETURN_KEYSYM)


def text_field(dialog):
    return find(dialog, "text field in %r" % dialog.name, pyatspi.ROLE_TEXT)


def wait_for_focus(dialog):
    """Keys go to the window that has the focus: a prompt just shown may not have it yet."""
    field = text_field(dialog)
    wait_for("the keyboard focus in %r" % dialog.name,
             lambda: field.getState().contains(pyatspi.STATE_FOCUSED))


def put_text(dialog, text):
    """Sets the dialog's text field as an assistive tool does, and checks that it holds it."""
    field = text_field(dialog)
    if not field.queryEditableText().setTextContents(text):
        fail("the prompt's field refused the text %r" % text)
    typed = field.queryText().getText(0, -1)
    if typed != text:
        fail("the prompt's field reads %r after %r was put in" % (typed, text))


def typed(dialog, text):
    """An answer typed on the keyboard, Enter last (on X: the accessibility registry's keys)."""
    wait_for_focus(dialog)
    type_text(text)


def put_and_confirmed(dialog, text):
    """An answer put into the field and confirmed with the dialog's OK button (on Wayland, where
    the registry's keys reach no client)."""
    put_text(dialog, text)
    press(dialog, OK)


def closed(node):
    """True once the window is off screen or gone."""
    return safely(lambda: not node.getState().contains(pyatspi.STATE_SHOWING) or
                  node.getState().contains(pyatspi.STATE_DEFUNCT), True)


def window_tables():
    tool = os.environ.get("SOLVER_WINDOW_TABLES")
    if not tool:
        fail("SOLVER_WINDOW_TABLES names no program that prints the window tables "
             "(tests/e2e/CMakeLists.txt sets it to e2e_window_tables)")
    return json.loads(subprocess.run([tool], capture_output=True, text=True, check=True,
                                     timeout=LIMIT).stdout)


class Window:
    """A program's main window, each control found where the window table puts it."""

    def __init__(self, frame, table):
        self.frame = frame
        self.table = table
        self.layout = table["layout"]
        self.n = self.layout["n"]
        self._labels = None

    def wait_for_keyboard(self):
        """Keys go to the active window: after a dialog closes, the window may not be again yet."""
        wait_for("the window to be active",
                 lambda: self.frame.getState().contains(pyatspi.STATE_ACTIVE))

    def caption(self, control):
        return self.table["controls"][control]["caption"]

    def labels(self):
        """Every label of the table, by control name, once each stands where the table puts it
        (a window just shown may still be placed)."""
        if self._labels is None:
            wanted = {name: (c["x"], c["y"]) for name, c in self.table["controls"].items()
                      if c["kind"] == "label"}
            if len(set(wanted.values())) != len(wanted):
                fail("two labels of the table share a place: %r" % wanted)
            seen = {}

            def placed():
                seen.clear()
                for node in find_all(self.frame, pyatspi.ROLE_LABEL):
                    seen.setdefault(position(node, self.frame), []).append(node)
                if all(len(seen.get(where, [])) == 1 for where in wanted.values()):
                    return {name: seen[where][0] for name, where in wanted.items()}
                return None

            def misplaced():
                return "every label where the table puts it; not found alone at its place: %s" % (
                    ", ".join("%s %r" % (name, where) for name, where in wanted.items()
                              if len(seen.get(where, [])) != 1))

            self._labels = wait_for(misplaced, placed)
        return self._labels

    def label(self, control):
        """The text the label shows; an empty label has no name, read as ""."""
        return self.labels()[control].name or ""

    def read(self, controls):
        return [self.label(control) for control in controls]

    def coefficient(self, row, column):
        return self.label(self.layout["coefficient_labels"][row - 1][column - 1])

    def index_labels(self):
        return (self.label(self.layout["row_index_label"]),
                self.label(self.layout["column_index_label"]))

    def results(self):
        return self.read(self.layout["result_labels"])

    def press(self, role):
        """Presses the button that plays the layout's role ("solve_button", ...)."""
        press(self.frame, self.caption(self.layout[role]))

    def solve(self):
        """Presses the solve button and returns the results once every result label shows the
        new ones: all filled, and not what they showed before (a failed solve leaves them as they
        were; a caller that expects the same results again clears them first)."""
        before = self.results()
        self.press("solve_button")

        def new_results():
            # The labels are read one at a time and the solve may fill them between two reads,
            # which would pair an old x with a new y: only two reads that agree show one state.
            now = self.results()
            return now if all(now) and now != before and self.results() == now else None

        return wait_for("new results (they read %r before)" % before, new_results)

    def clear(self):
        """Presses the clear button and waits until every result label is empty."""
        self.press("clear_button")
        wait_for("the cleared results", lambda: not any(self.results()))


class Program:
    """The program under test, started from the driver's command line (PROGRAM-BINARY
    [PROGRAM-ARGUMENTS...]), on the accessibility bus with its window on screen."""

    def __init__(self, argv=None):
        argv = sys.argv[1:] if argv is None else argv
        if not argv:
            fail("usage: %s PROGRAM-BINARY [PROGRAM-ARGUMENTS...]" % sys.argv[0])
        self.name = os.path.basename(argv[0])
        tables = window_tables()
        if self.name not in tables:
            fail("no window table for %s (there are: %s)" % (self.name, ", ".join(tables)))
        table = tables[self.name]
        self.process = subprocess.Popen(argv)
        atexit.register(self._stop)
        _running.append(self)
        self.app = wait_for(self.name + " on the accessibility bus",
                            lambda: application(self.name))
        frame = wait_for("its window, titled %r" % table["caption"],
                         lambda: next(iter(top_level(self.app, pyatspi.ROLE_FRAME,
                                                     table["caption"])), None))
        self.window = Window(frame, table)

    def _stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def dialog(self, what, role=pyatspi.ROLE_DIALOG, name=None):
        """Waits for a window of the role (a prompt, a report) to be on screen."""
        return wait_for(what, lambda: next(iter(top_level(self.app, role, name)), None))

    def enter(self, texts, answer=typed):
        """Presses the entry button and answers the n(n + 1) prompts in turn, each with
        answer(prompt, text) (or with its own of a list of such functions); checks that each
        prompt is titled "вход:" and that the index labels name the entry it asks for, and that
        they clear after the last."""
        window = self.window
        n = window.n
        if len(texts) != n * (n + 1):
            fail("%d texts for %d prompts" % (len(texts), n * (n + 1)))
        window.press("enter_button")
        for k, text in enumerate(texts):
            prompt = self.dialog("prompt %d" % (k + 1))
            if prompt.name != PROMPT_TITLE:
                fail("prompt titled %r" % prompt.name)
            row, column = k // (n + 1) + 1, k % (n + 1) + 1
            shown = window.index_labels()
            if shown != (str(row), str(column)):
                fail("index labels read %r while a%d%d is asked" % (shown, row, column))
            (answer[k] if isinstance(answer, list) else answer)(prompt, text)
            wait_for("prompt %d to close" % (k + 1), lambda: closed(prompt))
        wait_for("the index labels to clear", lambda: window.index_labels() == ("", ""))

    def close(self):
        """Presses the close button and waits for the program to leave the bus and to end, with
        status 0 (a loaded machine, or AddressSanitizer's checks at exit, may take a while)."""
        self.window.press("close_button")
        _running.remove(self)
        wait_for("%s to leave the accessibility bus" % self.name,
                 lambda: application(self.name) is None)
        try:
            status = self.process.wait(timeout=LIMIT)
        except subprocess.TimeoutExpired:
            fail("%s did not end within %d s of leaving the bus" % (self.name, LIMIT))
        if status != 0:
            fail("%s exited with status %d" % (self.name, status))
