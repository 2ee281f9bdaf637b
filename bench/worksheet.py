#!/usr/bin/python3
"""A worksheet of 100 systems written by the real program, without a display: the whole process,
from exec to the file in place, for each kind, and a mixed sheet of 100 in 4 versions with its
keys in a file of their own, each against its target (under 1 s).
usage: worksheet.py BUILD_DIR [ROUNDS]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

TARGET = 1.0
# What follows --worksheet 100 for each case.
CASES = [("integers", ["--kind", "integers"]),
         ("fractions", ["--kind", "fractions"]),
         ("none", ["--kind", "none"]),
         ("infinite", ["--kind", "infinite"]),
         ("mixed, 4 versions, keys apart", ["--kind", "mixed", "--versions", "4", "--key"])]


def main():
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    program = os.path.join(build, "trisolve", "trisolve")
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    with tempfile.TemporaryDirectory() as folder:
        for name, options in CASES:
            times = []
            for round_ in range(rounds):
                output = os.path.join(folder, "%d-%d.pdf" % (CASES.index((name, options)), round_))
                arguments = list(options)
                if arguments[-1] == "--key":
                    arguments.append(output + ".key.pdf")
                start = time.perf_counter()
                subprocess.run([program, "--worksheet", "100", "--seed", str(round_)] + arguments +
                               ["--output", output], env=environment, check=True)
                times.append(time.perf_counter() - start)
            median = statistics.median(times)
            print("worksheet of 100 systems (%s), trisolve --worksheet 100: %.0f ms   "
                  "target: under 1 s   %s" % (name, median * 1000,
                                               "met" if median < TARGET else "NOT MET"),
                  flush=True)


if __name__ == "__main__":
    main()
