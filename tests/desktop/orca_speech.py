#!/usr/bin/python3
"""Walks the reader by keys with Orca listening and checks what Orca says after each step: the page's new
first line after Page Down, the year after a year jump, the File menu and its rows, the word typed in the
search box, and a search hit's line with the count of hits after F3. Arguments: Orca's speech log and the
program's process id. Exit 0 when every step was heard."""
import os
import subprocess
import sys
import time

import pyatspi

log_path, program = sys.argv[1], int(sys.argv[2])
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def spoken():
    with open(log_path, encoding="utf-8") as f:
        return f.read().splitlines()


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), check=False)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=False)


def heard_after(mark, predicate, seconds=6.0):
    """The first line said after line `mark` of the log for which predicate holds, waiting for it."""
    end = time.time() + seconds
    while True:
        lines = spoken()[mark:]
        for line in lines:
            if predicate(line):
                return line
        if time.time() > end:
            return None
        time.sleep(0.1)


def alive():
    try:
        os.kill(program, 0)
        return True
    except OSError:
        return False


def find(node, predicate, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if predicate(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def first_line(page):
    text = page.queryText()
    return text.getText(0, -1).split("\n")[0].strip()


frame = None
for _ in range(150):
    frame = find(pyatspi.Registry.getDesktop(0),
                 lambda n: n.getRoleName() == "frame" and n.name == "Messages de Kestrava")
    if frame is not None:
        break
    time.sleep(0.2)
check(frame is not None, 'the reader window is up')
if frame is None:
    sys.exit(1)
page = find(frame, lambda n: n.name == "Page")
check(page is not None, "the page is found")
if page is None:
    sys.exit(1)
# Orca has followed the window once it has said its title.
check(heard_after(0, lambda l: "Messages de Kestrava" in l, 15) is not None, "Orca says the window's title")
time.sleep(1)

# Page Down: the new first line.
mark = len(spoken())
key("Next")
time.sleep(0.5)
line = first_line(page)
check(heard_after(mark, lambda l: line in l) is not None, "Page Down says the new first line %r" % line)

# A year by the keys: Tab to the year button, Space, three years down, Enter.
mark = len(spoken())
key("Tab", "space", "Down", "Down", "Down", "Return")
time.sleep(0.8)
year = first_line(page)
check(len(year) == 4 and year.isdigit(), "the year jump shows a year at the top (%r)" % year)
check(heard_after(mark, lambda l: year in l) is not None,
      "the year jump says the year %r" % year)

# The File menu from the keyboard, and two rows down.
mark = len(spoken())
key("F10")
check(heard_after(mark, lambda l: l.startswith("File")) is not None, 'F10 says "File"')
check(heard_after(mark, lambda l: "Copy Text to Clipboard" in l) is not None, "F10 says the first row")
key("Down")
check(heard_after(mark, lambda l: "Save Messages to HTML File" in l) is not None, "Down says the second row")
key("Down")
check(heard_after(mark, lambda l: "Save Messages to Text File" in l) is not None, "Down says the third row")
key("Escape")
time.sleep(0.5)

# The search box: "paix de" typed, the caret moved back a word at a time (Orca reads each word; the
# program must not hang on it).
mark = len(spoken())
key("ctrl+f")
time.sleep(0.5)
typed("paix de")
time.sleep(0.5)
key("ctrl+Left")
time.sleep(0.3)
key("ctrl+Left")
check(heard_after(mark, lambda l: l.strip() == "paix" or l.strip().startswith("paix ")) is not None,
      'the search box reads the word "paix" whole')
time.sleep(0.5)
check(alive(), "the program still runs")
frame_alive = find(pyatspi.Registry.getDesktop(0), lambda n: n.getRoleName() == "frame"
                   and n.name == "Messages de Kestrava")
check(frame_alive is not None, "the program still answers")

# The search: Enter, "No" to saving its page; then back in the reader, F3 brings up the first hit.
key("End", "BackSpace", "BackSpace", "BackSpace", "Return")
time.sleep(2.5)
key("Escape")  # the question whether to save the search page: No
time.sleep(1.5)
subprocess.run(["xdotool", "search", "--name", "^Messages de Kestrava$", "windowactivate", "--sync"],
               check=False)
time.sleep(1)
mark = len(spoken())
key("F3")
hits = heard_after(mark, lambda l: "Search hits:" in l, 8)
check(hits is not None, "F3 says the count of hits (%r)" % hits)
check(hits is not None and "paix" in hits.lower().split("search hits:")[0],
      "F3 says the hit's line, with the word found")

sys.exit(1 if failures else 0)
