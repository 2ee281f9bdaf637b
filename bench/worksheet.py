#!/usr/bin/python3
"""A worksheet of 100 systems written by the real program, without a display: the whole process,
from exec to the file in place, for each kind, against its target (under 1 s).
usage: worksheet.py BUILD_DIR [ROUNDS]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

TARGET = 1.0
KINDS = ["integers", "fractions", "none", "infinite"]


def main():
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    program = os.path.join(build, "trisolve", "trisolve")
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    with tempfile.TemporaryDirectory() as folder:
        for kind in KINDS:
            times = []
            for round_ in range(rounds):
                output = os.path.join(folder, "%s-%d.pdf" % (kind, round_))
                start = time.perf_counter()
                subprocess.run([program, "--worksheet", "100", "--seed", str(round_), "--kind", kind,
                                "--output", output], env=environment, check=True)
                times.append(time.perf_counter() - start)
            median = statistics.median(times)
            print("worksheet of 100 systems (%s), trisolve --worksheet 100: %.0f ms   "
                  "target: under 1 s   %s" % (kind, median * 1000,
                                               "met" if median < TARGET else "NOT MET"),
                  flush=True)


if __name__ == "__main__":
    main()
