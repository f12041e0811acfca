"""What a screen reader finds of the running program through AT-SPI, as lines:
role | name | description, one per showing object, indented by depth; with "fokus"
after the program's name only the object that has the focus, as role | name; with
"ereignisse S" the objects a focus event names during S seconds, one role | name a line,
as a screen reader hears the focus move."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def zeige(objekt, tiefe, zeilen):
    if not objekt.get_state_set().contains(Atspi.StateType.SHOWING):
        return
    zeilen.append(f"{'  ' * tiefe}{objekt.get_role_name()} | {objekt.get_name()} | {objekt.get_description()}")
    for i in range(objekt.get_child_count()):
        kind = objekt.get_child_at_index(i)
        if kind is not None:
            zeige(kind, tiefe + 1, zeilen)


def fokus(objekt, gefunden):
    zustand = objekt.get_state_set()
    if not zustand.contains(Atspi.StateType.SHOWING):
        return
    if zustand.contains(Atspi.StateType.FOCUSED):
        gefunden.append(f"{objekt.get_role_name()} | {objekt.get_name()}")
    for i in range(objekt.get_child_count()):
        kind = objekt.get_child_at_index(i)
        if kind is not None:
            fokus(kind, gefunden)


def ereignisse(sekunden):
    def gehoert(ereignis):
        if ereignis.detail1 == 1:
            quelle = ereignis.source
            print(f"{quelle.get_role_name()} | {quelle.get_name()}", flush=True)

    hoerer = Atspi.EventListener.new(gehoert)
    hoerer.register("object:state-changed:focused")
    print("hört", flush=True)
    GLib.timeout_add(int(sekunden * 1000), Atspi.event_quit)
    Atspi.event_main()


def main():
    if sys.argv[2:3] == ["ereignisse"]:
        ereignisse(float(sys.argv[3]))
        return
    schreibtisch = Atspi.get_desktop(0)
    zeilen = []
    for i in range(schreibtisch.get_child_count()):
        anwendung = schreibtisch.get_child_at_index(i)
        if anwendung is not None and anwendung.get_name() == sys.argv[1]:
            for j in range(anwendung.get_child_count()):
                if sys.argv[2:] == ["fokus"]:
                    fokus(anwendung.get_child_at_index(j), zeilen)
                else:
                    zeige(anwendung.get_child_at_index(j), 0, zeilen)
    # The deepest focused object is the one the keys act on.
    print(zeilen[-1] if sys.argv[2:] == ["fokus"] and zeilen else "\n".join(zeilen))


main()
