"""Prints, as a screen reader finds it on the AT-SPI bus, every accessible of one application:
one JSON object a line with its role, its name and, where it has a text interface, its text.
Fails (exit 1) when the application does not show up on the desktop in time.

    atspi_tree.py APPLICATION-NAME
"""
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.2)
    names = [desktop.get_child_at_index(i).get_name() for i in range(desktop.get_child_count())]
    sys.exit(f"no application '{name}' on the AT-SPI desktop; there: {names}")


def walk(node):
    record = {"role": node.get_role_name(), "name": node.get_name()}
    if "Text" in node.get_interfaces():
        record["text"] = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    print(json.dumps(record, ensure_ascii=False))
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            walk(child)


walk(application(sys.argv[1]))
