"""A desktop portal with global shortcuts only, on a private session bus.

  portal.py LOG ID...   serves org.freedesktop.portal.Desktop; every call is
                        written to LOG ("session", "bind ID TRIGGER",
                        "closed"); once the shortcuts are bound, each ID
                        given is activated in turn, two seconds apart,
                        starting five seconds after the binding.
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.portal.Desktop'
PATH = '/org/freedesktop/portal/desktop'
SHORTCUTS = 'org.freedesktop.portal.GlobalShortcuts'
PROPERTIES = 'org.freedesktop.DBus.Properties'


def log(line):
    with open(sys.argv[1], 'a') as f:
        f.write(line + '\n')


class Request(dbus.service.Object):
    @dbus.service.signal('org.freedesktop.portal.Request', signature='ua{sv}')
    def Response(self, response, results):
        pass


class Session(dbus.service.Object):
    @dbus.service.method('org.freedesktop.portal.Session')
    def Close(self):
        log('closed')
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.bus = bus
        self.objects = []

    def answer(self, sender, token, results):
        path = f'{PATH}/request/{sender[1:].replace(".", "_")}/{token}'
        request = Request(self.bus, path)
        self.objects.append(request)
        GLib.timeout_add(50, lambda: request.Response(dbus.UInt32(0), results) and False)
        return dbus.ObjectPath(path)

    @dbus.service.method(PROPERTIES, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        if interface == SHORTCUTS and name == 'version':
            return dbus.UInt32(1)
        raise dbus.exceptions.DBusException('no such property', name='org.freedesktop.DBus.Error.InvalidArgs')

    @dbus.service.method(SHORTCUTS, in_signature='a{sv}', out_signature='o', sender_keyword='sender')
    def CreateSession(self, options, sender=None):
        log('session')
        session = f'{PATH}/session/{sender[1:].replace(".", "_")}/{options["session_handle_token"]}'
        self.objects.append(Session(self.bus, session))
        return self.answer(sender, options['handle_token'], {'session_handle': session})

    @dbus.service.method(SHORTCUTS, in_signature='oa(sa{sv})sa{sv}', out_signature='o', sender_keyword='sender')
    def BindShortcuts(self, session, shortcuts, parent, options, sender=None):
        for shortcut_id, properties in shortcuts:
            log(f'bind {shortcut_id} {properties.get("preferred_trigger", "")}')
        for i, shortcut_id in enumerate(sys.argv[2:]):
            GLib.timeout_add(5000 + 2000 * i, self.activate, session, shortcut_id)
        return self.answer(sender, options['handle_token'], {'shortcuts': shortcuts})

    def activate(self, session, shortcut_id):
        log(f'activated {shortcut_id}')
        self.Activated(session, shortcut_id, dbus.UInt64(0), dbus.Dictionary({}, signature='sv'))
        return False

    @dbus.service.signal(SHORTCUTS, signature='osta{sv}')
    def Activated(self, session, shortcut_id, timestamp, options):
        pass


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName(BUS_NAME, bus)
portal = Portal(bus)
GLib.MainLoop().run()
