"""What a screen reader hears from the running program through AT-SPI for a while, as
lines: event | role | name, one per event that names a text (a name changed, an alert,
the focus). Stops after the seconds given, or at once after a line equal to the third
argument."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib, Atspi  # noqa: E402

ARTEN = ["object:property-change:accessible-name", "object:state-changed:focused", "object:announcement",
         "window:activate", "object:children-changed"]


def main():
    programm, sekunden = sys.argv[1], float(sys.argv[2])
    gesucht = sys.argv[3] if len(sys.argv) > 3 else None
    schleife = GLib.MainLoop()

    def gehoert(ereignis):
        quelle = ereignis.source
        try:
            if quelle.get_application().get_name() != programm:
                return
            if ereignis.type == "object:state-changed:focused" and ereignis.detail1 == 0:
                return
            zeile = f"{ereignis.type} | {quelle.get_role_name()} | {quelle.get_name()}"
        except GLib.Error:
            return
        print(zeile, flush=True)
        if zeile == gesucht:
            schleife.quit()

    zuhoerer = Atspi.EventListener.new(gehoert)
    for art in ARTEN:
        zuhoerer.register(art)
    GLib.timeout_add(int(sekunden * 1000), schleife.quit)
    schleife.run()


main()
