#!/usr/bin/python3
"""What a screen reader finds in the reader window over AT-SPI: the window by its name, the page's first
line, the View menu's Text Size rows pressed by their action, and the page's new first line after Page
Down. Arguments: the app folder (where the settings file appears). Exit 0 when all holds."""
import os
import subprocess
import sys
import time

import pyatspi

folder = sys.argv[1]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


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
    return text.getText(0, -1).split("\n")[0]


frame = None
for _ in range(100):
    desktop = pyatspi.Registry.getDesktop(0)
    frame = find(desktop, lambda n: n.getRoleName() == "frame" and n.name == "Messages de Kestrava")
    if frame is not None:
        break
    time.sleep(0.2)
check(frame is not None, 'a frame named "Messages de Kestrava"')
if frame is None:
    sys.exit(1)

page = find(frame, lambda n: n.name == "Page")
check(page is not None, 'the page, named "Page"')
if page is not None:
    line = first_line(page)
    check(line == "1984", 'the page\'s first line reads "1984" (read: %r)' % line)

view = find(frame, lambda n: n.getRoleName() == "menu item" and n.name == "View")
check(view is not None and view.childCount == 4, "the View menu with its four rows")
size_row = find(view, lambda n: n.name == "Text Size") if view is not None else None
large = find(size_row, lambda n: n.name == "Large") if size_row is not None else None
check(large is not None, 'View > Text Size > "Large"')
if large is not None:
    action = large.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    check("press" in names, "Large can be pressed (actions: %s)" % names)
    if "press" in names:
        action.doAction(names.index("press"))
        ini = os.path.join(folder, "KesvMesgs.ini")
        content = ""
        for _ in range(50):
            if os.path.exists(ini):
                with open(ini, "rb") as f:
                    content = f.read().decode("latin-1")
                if "TxtSze=Large" in content:
                    break
            time.sleep(0.1)
        check("TxtSze=Large" in content, "the settings file says TxtSze=Large")

if page is not None:
    # Page Down, pressed while the client listens: the page says its text changed, and what it now
    # holds starts with a new first line.
    from gi.repository import GLib

    changes = []

    def on_change(event):
        if event.source is not None and event.source.name == "Page":
            changes.append(event.type)

    before = first_line(page)
    pyatspi.Registry.registerEventListener(on_change, "object:text-changed")
    GLib.timeout_add(300, lambda: subprocess.run(["xdotool", "key", "Next"], check=False) and False)
    GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_change, "object:text-changed")
    after = first_line(page)
    check(after != before and after != "", "Page Down shows new lines (first line now %r)" % after)
    check(any("insert" in c for c in changes), "the page told the client its new text (%s)" % sorted(set(changes)))

sys.exit(1 if failures else 0)
