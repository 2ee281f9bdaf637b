#!/usr/bin/python3
"""Start-up time (exec to the window mapped) and idle resident memory of the programs against the
floor window, run in alternation on the X server in DISPLAY.
usage: startup.py BUILD_DIR [ROUNDS]"""
import os
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, display

TIMEOUT = 20.0
IDLE = 1.0


def launch(command, connection, root):
    """Seconds from exec to the first window mapped, and the resident memory once it idles."""
    while connection.pending_events():
        connection.next_event()
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    deadline = start + TIMEOUT
    while mapped is None and time.perf_counter() < deadline:
        if not connection.pending_events():
            select.select([connection.fileno()], [], [], 0.05)
        while connection.pending_events():
            event = connection.next_event()
            if event.type == X.MapNotify and mapped is None:
                mapped = time.perf_counter() - start
    time.sleep(IDLE)
    with open(f"/proc/{process.pid}/status") as status:
        rss = next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))
    process.terminate()
    process.wait()
    if mapped is None:
        sys.exit(f"{command[0]}: no window mapped within {TIMEOUT} s")
    return mapped, rss


def main():
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    connection = display.Display()
    root = connection.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()
    floor = os.path.join(build, "bench", "floor_window")
    results = {}
    for program in ("trisolve", "bisolve"):
        binary = os.path.join(build, program, program)
        times = {"program": [], "floor": []}
        memory = {"program": [], "floor": []}
        launch([binary], connection, root)  # warm the caches once, unmeasured
        for _ in range(rounds):
            for kind, command in (("program", [binary]), ("floor", [floor, program])):
                mapped, rss = launch(command, connection, root)
                times[kind].append(mapped)
                memory[kind].append(rss)
        results[program] = (times, memory)

    for program, (times, memory) in results.items():
        t_program, t_floor = (statistics.median(times[k]) * 1000 for k in ("program", "floor"))
        m_program, m_floor = (statistics.median(memory[k]) / 1024 for k in ("program", "floor"))
        for what, ours, base, unit in (("start-up", t_program, t_floor, "ms"),
                                       ("idle memory", m_program, m_floor, "MiB")):
            ratio = ours / base
            print(f"{program} {what}: {ours:.1f} {unit}, floor {base:.1f} {unit}: {ratio:.2f}x"
                  f"   target: within 1.10x   {'met' if ratio <= 1.10 else 'NOT MET'}"
                  f"   (medians of {rounds}, alternating)")


if __name__ == "__main__":
    main()
