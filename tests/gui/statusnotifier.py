"""A StatusNotifier tray on a private session bus, for the tray test.

  statusnotifier.py watch FILE   the watcher (and a host): each item that
                                 registers is written to FILE as
                                 "BUS_NAME OBJECT_PATH"; runs until killed
  statusnotifier.py show ITEM    the item's tool tip, icon and menu, as
                                 "name value" lines
  statusnotifier.py activate ITEM
                                 a left click on the item

ITEM is a line of the watcher's FILE.
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop

WATCHER = 'org.kde.StatusNotifierWatcher'
ITEM = 'org.kde.StatusNotifierItem'
PROPERTIES = 'org.freedesktop.DBus.Properties'


class Watcher(dbus.service.Object):
    def __init__(self, bus, out):
        super().__init__(bus, '/StatusNotifierWatcher')
        self.out = out
        self.items = []

    @dbus.service.method(WATCHER, in_signature='s', sender_keyword='sender')
    def RegisterStatusNotifierItem(self, service, sender=None):
        # A service named by its path registers from its own connection.
        if service.startswith('/'):
            name, path = sender, service
        else:
            name, path = service, '/StatusNotifierItem'
        self.items.append(name + path)
        with open(self.out, 'a') as f:
            f.write(f'{name} {path}\n')
        self.StatusNotifierItemRegistered(name + path)

    @dbus.service.method(WATCHER, in_signature='s')
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature='s')
    def StatusNotifierItemRegistered(self, service):
        pass

    # The toolkit reads the properties through an interface built from
    # this description, so it names them.
    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature='s')
    def Introspect(self):
        return f"""<node>
  <interface name="{WATCHER}">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
  </interface>
  <interface name="{PROPERTIES}">
    <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <method name="GetAll"><arg type="s" direction="in"/><arg type="a{{sv}}" direction="out"/></method>
  </interface>
</node>"""

    def props(self):
        return {
            'RegisteredStatusNotifierItems': dbus.Array(self.items, signature='s'),
            'IsStatusNotifierHostRegistered': dbus.Boolean(True),
            'ProtocolVersion': dbus.Int32(0),
        }

    @dbus.service.method(PROPERTIES, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        return self.props()[name]

    @dbus.service.method(PROPERTIES, in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        return self.props()


def watch(out):
    from gi.repository import GLib
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(WATCHER, bus)
    watcher = Watcher(bus, out)
    GLib.MainLoop().run()
    del name, watcher


def labels(layout, depth=0):
    _, props, children = layout
    for child in children:
        _, p, _ = child
        if p.get('visible', True) is False:
            continue
        if p.get('type') == 'separator':
            yield depth, '-'
        else:
            yield depth, str(p.get('label', ''))
        yield from labels(child, depth + 1)


def show(name, path):
    bus = dbus.SessionBus()
    item = bus.get_object(name, path)
    get = lambda prop: item.Get(ITEM, prop, dbus_interface=PROPERTIES)
    tip = get('ToolTip')
    print('tooltip', str(tip[2]))
    pixmaps = get('IconPixmap')
    biggest = max((int(w) * int(h) for w, h, _ in pixmaps), default=0)
    print('iconname', str(get('IconName')) or '-')
    print('iconpixels', biggest)
    print('status', str(get('Status')))
    menu = bus.get_object(name, str(get('Menu')))
    dbusmenu = dbus.Interface(menu, 'com.canonical.dbusmenu')
    dbusmenu.AboutToShow(0)
    _, layout = dbusmenu.GetLayout(0, -1, [])
    print('menu', '|'.join(label for depth, label in labels(layout) if depth == 0))


def activate(name, path):
    item = dbus.SessionBus().get_object(name, path)
    item.Activate(0, 0, dbus_interface=ITEM)


if __name__ == '__main__':
    command = sys.argv[1]
    if command == 'watch':
        watch(sys.argv[2])
    elif command == 'show':
        show(*sys.argv[2].split())
    elif command == 'activate':
        activate(*sys.argv[2].split())
