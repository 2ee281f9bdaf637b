#!/usr/bin/python3
"""A system kept in a file, given on the command line: the window opens with it entered, and a
solve of it reads as the solve of the same system typed.
usage: open_file.py PROGRAM-BINARY (trisolve)"""
import os
import sys
import tempfile

from harness import Program, fail, wait_for

SAVED = ("x + y + z = 6\n2x - y + z = 3\nx + 2y - z = 2,5\n\n"
         "x = 1,1428572 (точно 8/7)\ny = 2,0714285 (точно 29/14)\nz = 2,7857144 (точно 39/14)\n")
ENTRIES = ["1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"]


def main():
    folder = tempfile.mkdtemp(prefix="trisolve-file-")
    path = os.path.join(folder, "система 1.txt")
    with open(path, "w", encoding="utf-8") as file:
        file.write(SAVED)
    program = Program(sys.argv[1:] + [path])
    window = program.window
    wait_for("the file's entries in the window",
             lambda: [window.coefficient(i, j) for i in range(1, 4) for j in range(1, 5)]
             == ENTRIES)
    results = window.solve()
    if results != ["1,1428572", "2,0714285", "2,7857144"]:
        fail("results read %r" % results)
    program.close()
    print("PASS: the window opened with the file's system: %s" % ", ".join(results), flush=True)


if __name__ == "__main__":
    main()
