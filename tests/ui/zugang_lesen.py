"""What a screen reader finds of the running program through AT-SPI, as lines:
role | name | description, one per showing object, indented by depth."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def zeige(objekt, tiefe, zeilen):
    if not objekt.get_state_set().contains(Atspi.StateType.SHOWING):
        return
    zeilen.append(f"{'  ' * tiefe}{objekt.get_role_name()} | {objekt.get_name()} | {objekt.get_description()}")
    for i in range(objekt.get_child_count()):
        kind = objekt.get_child_at_index(i)
        if kind is not None:
            zeige(kind, tiefe + 1, zeilen)


def main():
    schreibtisch = Atspi.get_desktop(0)
    zeilen = []
    for i in range(schreibtisch.get_child_count()):
        anwendung = schreibtisch.get_child_at_index(i)
        if anwendung is not None and anwendung.get_name() == sys.argv[1]:
            for j in range(anwendung.get_child_count()):
                zeige(anwendung.get_child_at_index(j), 0, zeilen)
    print("\n".join(zeilen))


main()
