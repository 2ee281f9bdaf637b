#!/usr/bin/python3
"""What a blind user hears: the program driven from the keyboard alone while Orca runs, each step
checked against what Orca said, as speech-dispatcher logged it. An utterance counts only where it
was said to its end (speak_slowly.sh logs an end only then), so that a sentence which the next one
cut off, and which no one would have heard, does not pass.
Runs inside orca/session.sh (DISPLAY and SPEECH_LOG set).
usage: heard.py PROGRAM-BINARY (bisolve or trisolve)"""
import os
import re
import subprocess
import sys
import time

from harness import LIMIT, fail, wait_for

SPEECH_LOG = os.environ["SPEECH_LOG"]
# Orca writes to its debug file as it takes in each event; a file that stays the same for a while
# means that Orca has caught up with the window.
ORCA_DEBUG = os.path.join(os.path.dirname(SPEECH_LOG), "orca-debug.out")
SETTLED = 0.4

# What Orca and speech-dispatcher's symbol tables add or spell out, in English and in Bulgarian (as
# the tests run it: LC_ALL=bg_BG.UTF-8). A symbol's name stands beside the symbol ("colon:",
# "двоеточие:") or for it ("equals", "равно").
# A dash ("тире") stays a word: a sign read as a dash would not pass for a minus.
SYMBOL_WORDS = {"equals": "=", "равно": "=", "plus": "+", "плюс": "+", "minus": "-", "минус": "-",
                "colon": "", "двоеточие": "", "semi": "", "semicolon": ""}
PHRASES = {"точка и запетая": ""}
ROLE_WORDS = ["push button", "button", "notification", "alert", "dialog", "read only", "label",
              "text", "frame", "бутон", "известяване", "внимание", "диалог", "само за четене",
              "етикет", "текст", "рамка"]


def normalised(text):
    """Case, the role words, the spelt-out symbols, every blank and the closing full stop set
    aside."""
    text = re.sub("[\u2066-\u2069]", "", text.lower().replace("\u2212", " - "))
    for phrase, symbol in PHRASES.items():
        text = text.replace(phrase, symbol)
    for role in ROLE_WORDS:
        text = re.sub(r"(^|\s)%s(?=\s|[.,:;]|$)" % role, " ", text)
    words = []
    for word in text.split():
        bare = word.rstrip(".,:;")
        words.append(SYMBOL_WORDS.get(bare, bare) + word[len(bare):])
    return "".join(words).rstrip(".")


class Speech:
    """The log, read from a mark on: each utterance with whether it was said to its end."""

    def __init__(self):
        self.mark = 0

    def lines(self):
        with open(SPEECH_LOG, encoding="utf-8", errors="replace") as log:
            return [line.rstrip("\n").split("\t", 3) for line in log if line.count("\t") >= 3]

    def since_mark(self):
        return self.lines()[self.mark:]

    def said(self):
        """The texts said to their end since the mark."""
        return [text for _, kind, _, text in self.since_mark() if kind == "end"]

    def begun(self):
        return [text for _, kind, _, text in self.since_mark() if kind == "start"]

    def set_mark(self):
        self.mark = len(self.lines())


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=10)
        time.sleep(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", "--", text], check=True, timeout=10)


class Listener:
    def __init__(self):
        self.speech = Speech()
        self.steps = []

    def begin(self, what):
        self.speech.set_mark()
        self.what = what

    def hear(self, sentence):
        """Waits until the sentence has been said to its end since the step began: in one
        utterance, or in several one after another, where Orca splits it at a full stop."""
        wanted = normalised(sentence)

        def heard():
            said = self.speech.said()
            for first in range(len(said)):
                for last in range(first, len(said)):
                    if wanted in normalised(" ".join(said[first:last + 1])):
                        return " | ".join(said[first:last + 1])
            return None
        found = wait_for(lambda: "%s: %r to be heard to its end\n  said to the end: %r\n  begun: %r"
                         % (self.what, sentence, self.speech.said(), self.speech.begun()), heard)
        print("%s: heard %r" % (self.what, found), flush=True)
        return found


def active_window():
    """The X window that has the focus, and its title; none while there is none."""
    found = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                           timeout=10)
    if found.returncode != 0 or not found.stdout.strip():
        return None
    window = found.stdout.strip()
    name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True,
                          timeout=10)
    return (window, name.stdout.strip()) if name.returncode == 0 else None


def wait_for_dialog(title, after=None):
    """Waits for a dialog of the title to be the active window, another than `after` (each prompt
    is a window of its own); gives its window."""
    def opened():
        active = active_window()
        return active[0] if active and active[1] == title and active[0] != after else None
    return wait_for(lambda: "a dialog %r to take the focus (the active window: %r)"
                    % (title, active_window()), opened)


def wait_for_orca():
    """Waits until Orca has taken in what the window did. Keys that come faster than Orca can
    follow flood its queue, and Orca then drops events, an announcement among them."""
    last = [None, time.monotonic()]

    def settled():
        size = os.path.getsize(ORCA_DEBUG)
        if size != last[0]:
            last[:] = [size, time.monotonic()]
        return time.monotonic() - last[1] >= SETTLED
    wait_for("Orca to catch up with the window", settled)


def back_to(window):
    """Waits until the window is the active one again (a dialog closed) and Orca has followed."""
    wait_for(lambda: "the window to be active again (the active window: %r)" % (active_window(),),
             lambda: (active_window() or (None,))[0] == window)
    wait_for_orca()


def answer_prompt(title, text, after=None, listener=None, heard=None):
    """Types the text into the prompt of the title once it has the focus and Orca has taken it
    in (and said `heard`, where given), then Enter."""
    window = wait_for_dialog(title, after)
    if heard is not None:
        listener.hear(heard)
    wait_for_orca()
    type_text(text)
    keys("Return")
    return window


def main():
    binary = sys.argv[1]
    n = 3 if os.path.basename(binary) == "trisolve" else 2
    # bisolve's first equation begins with a minus before a letter, which a hyphen would make a
    # dash.
    entries = (["1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"] if n == 3
               else ["-1", "1", "1", "2", "3", "8"])
    system = ("x + y + z = 6; 2x - y + z = 3; x + 2y - z = 2,5" if n == 3
              else "-x + y = 1; 2x + 3y = 8")
    results = "x = 1,1428572, y = 2,0714285, z = 2,7857144" if n == 3 else "x = 1, y = 2"
    listener = Listener()
    listener.begin("the window opens")
    # Into a file beside the speech: Qt's accessibility bridge may warn at length, and a pipe that
    # nobody reads would stop the program once full.
    output = open(os.path.join(os.path.dirname(SPEECH_LOG), "program.out"), "wb")
    program = subprocess.Popen([binary], stdout=output, stderr=subprocess.STDOUT)
    listener.hear("въведи коефициентите на системата")
    window = wait_for("the program's window to be the active window", active_window)[0]

    listener.begin("the entry run")
    keys("space")
    # The first two prompts say which entry they ask for (the rest go faster).
    places = ["a11, коефициентът пред x в първото уравнение",
              "a12, коефициентът пред y в първото уравнение"]
    prompt = None
    for k, entry in enumerate(entries):
        prompt = answer_prompt("вход:", entry, after=prompt, listener=listener,
                               heard=places[k] if k < len(places) else None)
    listener.hear("Въведена система: " + system)

    listener.begin("a solve")
    keys("Tab")
    listener.hear("реши системата")
    listener.begin("a solve")
    keys("space")
    listener.hear(results)

    listener.begin("the working")
    keys("ctrl+d")
    listener.hear("Как е решена системата")
    # Its first line, read as it opens.
    listener.hear("Ход на решението по правилото на Крамер.")
    keys("Escape")
    back_to(window)

    listener.begin("a copy, then a changed coefficient")
    keys("ctrl+c", "Menu", "Down", "Right", "Return")
    answer_prompt("промяна:", "4")
    listener.hear("a11, коефициентът пред x в първото уравнение, е 4")

    listener.begin("a paste")
    keys("ctrl+v")
    listener.hear("Поставена система: " + system)

    listener.begin("a cleared display")
    keys("Tab")
    listener.hear("изчисти")
    listener.begin("a cleared display")
    keys("space")
    listener.hear("Екранът е изчистен")

    listener.begin("a failure")
    keys("Menu", "Down", "Right", "Return")
    answer_prompt("промяна:", "abc")
    listener.hear("a11, коефициентът пред x в първото уравнение, е abc")
    listener.begin("a failure")
    keys("shift+Tab")
    listener.hear("реши системата")
    listener.begin("a failure")
    keys("space")
    listener.hear("ГРЕШКА:")
    listener.hear("Коефициентът a11 не е число")
    keys("Return")
    back_to(window)

    listener.begin("an undo")
    keys("ctrl+z")
    listener.hear("Отменихте промяната на a11. Системата: " + system)

    program.terminate()
    try:
        program.wait(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        program.kill()
        fail("the program did not end")
    print("PASS: every sentence heard to its end", flush=True)


if __name__ == "__main__":
    main()
