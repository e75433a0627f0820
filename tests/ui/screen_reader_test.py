#!/usr/bin/python3
"""The window as a screen reader meets it.

Starts the real program on a display and a session bus of its own, with the accessibility
bus told that a screen reader is on (Qt loads its accessibility bridge only then), twice:
once to read the window as it opens (each control's role and name, the numbers as whole
text, the picture's condition), once to press Right through the button's accessible
action and Tab while the turn's blows sound (the passage and the changed health as a
notification while the focus stays put, the Tab heard at once and acting after the turn),
and once to play a night to its end: the odds asked for, a press that changes nothing,
the mute key, and the ending with how the night went.

    dbus-run-session -- /usr/bin/python3 screen_reader_test.py PROGRAM

Debian's own python3: the accessibility client library is packaged for it alone.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

PROGRAM = None

# Bounds that only catch a hang; a turn of five blows lasts about two seconds.
START_BOUND = 30
TURN_BOUND = 30

TAB_KEYSYM = 0xFF09
M_KEYSYM = 0x006D

# The night's solve takes a few seconds of one core, many more under the sanitizers.
SOLVE_BOUND = 240

# Every child of the window a reader meets, by name and role. The announcer is there too,
# nameless until the first turn and hidden.
CONTROLS = [
    ("Здоровье", "text"),
    ("Да", "push button"),
    ("Нет", "push button"),
    ("Влево", "push button"),
    ("Вперёд", "push button"),
    ("Вправо", "push button"),
    ("Выход", "push button"),
    # The end of a night and its way to the next, hidden while a night goes on.
    ("Новая ночь", "push button"),
    ("Ночь дня", "push button"),
    ("", "label"),
    ("Ничего не изменилось.", "label"),
    # The odds, asked for above Влево and shown over the status panel, hidden till then.
    ("Шансы", "push button"),
    # Pressed while the sounds are off.
    ("Без звука", "check box"),
    ("", "label"),
    ("Деньги", "text"),
    ("Рассказ", "text"),
    ("Разделитель", "separator"),
    ("Разделитель", "separator"),
    ("Аптечка", "image"),
    ("Монеты", "image"),
    ("Состояние", "image"),
    ("", "notification"),
]

CONDITION_BY_LEVEL = ["бодрое", "сносное", "помятое", "тяжёлое", "посмертное"]


def condition(health):
    for floor, words in zip((75, 50, 25, 1), CONDITION_BY_LEVEL):
        if health >= floor:
            return words
    return CONDITION_BY_LEVEL[-1]


def pump_until(done, bound, what):
    """Runs the client's event loop until done() holds; fails after `bound` seconds."""
    deadline = time.monotonic() + bound
    context = GLib.MainContext.default()
    while not done():
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up after {bound} s waiting for {what}")
        context.iteration(False)
        time.sleep(0.005)


def start_display():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise AssertionError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def switch_screen_reader_on(display):
    """What a screen reader does as it starts: tell every program on the bus it is there.

    The accessibility bus and its registry are started by the session bus when first asked
    for; they are told the display first, so that the registry can type keys on it.
    """
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "UpdateActivationEnvironment", GLib.Variant("(a{ss})", ({"DISPLAY": display},)),
                  None, Gio.DBusCallFlags.NONE, 10000, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


class Recorder:
    """Everything the reader's side hears, stamped with the time it arrived."""

    def __init__(self):
        self.events = []
        self.keys = []
        self.event_listener = Atspi.EventListener.new(self.on_event)
        for name in ("object:state-changed:showing", "object:state-changed:focused",
                     "object:text-changed:insert"):
            self.event_listener.register(name)
        self.key_listener = Atspi.DeviceListener.new(self.on_key)
        Atspi.register_keystroke_listener(
            self.key_listener, None, 0, 1 << Atspi.EventType.KEY_PRESSED_EVENT,
            Atspi.KeyListenerSyncType.SYNCHRONOUS)

    def on_event(self, event):
        try:
            source_name, role = event.source.get_name(), event.source.get_role_name()
        except GLib.Error:
            return
        self.events.append((time.monotonic(), event.type, event.detail1, source_name, role))

    def on_key(self, key):
        self.keys.append((time.monotonic(), key.id))
        return False  # not consumed: the program gets the key back

    def announced(self, after, starting=""):
        """What the window told the reader since `after` that starts so, in order."""
        return [source for stamp, type_, detail, source, role in self.events
                if stamp >= after and type_ == "object:state-changed:showing" and detail == 1
                and role == "notification" and source.startswith(starting)]

    def first(self, kind, role=None, name=None, after=0.0):
        """The first such event since `after`; a state change only as the state is set."""
        for stamp, type_, detail, source, source_role in self.events:
            if (stamp >= after and type_ == kind
                    and (detail == 1 or not kind.startswith("object:state-changed"))
                    and (role is None or source_role == role) and (name is None or source == name)):
                return stamp, source
        return None


def setUpModule():
    """One display for every class: the registry the accessibility bus starts keeps the
    display it was first told, so a second display would leave it unable to start."""
    global DISPLAY
    server, DISPLAY = start_display()
    unittest.addModuleCleanup(server.terminate)
    switch_screen_reader_on(DISPLAY)


class TheGame(unittest.TestCase):
    """Starts the program on the tests' display, finds its window and makes it active."""

    @classmethod
    def setUpClass(cls):
        cls.heard = Recorder()
        # The tally and the mute choice go to a settings folder of the test's own.
        cls.settings = tempfile.TemporaryDirectory()
        cls.addClassCleanup(cls.settings.cleanup)
        env = dict(os.environ, DISPLAY=DISPLAY, QT_QPA_PLATFORM="xcb",
                   SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.devnull,
                   XDG_CONFIG_HOME=cls.settings.name, XDG_STATE_HOME=cls.settings.name)
        env.pop("WAYLAND_DISPLAY", None)
        cls.game = subprocess.Popen([PROGRAM], env=env, cwd=tempfile.gettempdir())
        cls.addClassCleanup(cls.stop_game)

        cls.window = None
        pump_until(cls.find_window, START_BOUND, "the window to reach the accessibility bus")
        cls.controls = {}
        for child in children(cls.window):
            cls.controls.setdefault(child.get_name(), child)
        # With no window manager on the display a click makes the window the active one,
        # as a reader's user would find it; the coins take a click with no effect.
        coins = cls.controls["Монеты"].get_extents(Atspi.CoordType.SCREEN)
        Atspi.generate_mouse_event(coins.x + coins.width // 2, coins.y + coins.height // 2,
                                   "b1c")
        pump_until(lambda: cls.window.get_state_set().contains(Atspi.StateType.ACTIVE),
                   START_BOUND, "the window to become active")

    @classmethod
    def find_window(cls):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is None or app.get_process_id() != cls.game.pid:
                continue
            for window in children(app):
                if window.get_state_set().contains(Atspi.StateType.SHOWING):
                    cls.window = window
                    return True
        return False

    @classmethod
    def press(cls, name):
        button = cls.controls[name]
        with warnings.catch_warnings():  # the newer name is not in Debian 12's library
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [Atspi.Action.get_action_name(button, i)
                     for i in range(Atspi.Action.get_n_actions(button))]
        pressed_at = time.monotonic()
        Atspi.Action.do_action(button, names.index("Press"))
        return pressed_at

    @classmethod
    def stop_game(cls):
        if cls.game.poll() is None:
            cls.game.terminate()
        try:
            cls.game.wait(10)
        except subprocess.TimeoutExpired:
            cls.game.kill()
            cls.game.wait()


class TheWindowAsItOpens(TheGame):
    def test_every_control_has_its_role_and_name(self):
        self.assertEqual(self.window.get_role_name(), "frame")
        self.assertEqual(self.window.get_name(), "Дорвалин")
        self.assertCountEqual([(c.get_name(), c.get_role_name()) for c in children(self.window)],
                              CONTROLS)

    def test_numbers_are_read_whole(self):
        for name, shown in (("Здоровье", "100"), ("Деньги", "150")):
            box = self.controls[name]
            self.assertEqual(text_of(box), shown, name)
            for offset in range(len(shown)):
                run = Atspi.Text.get_attribute_run(box, offset, False)
                self.assertEqual((run.start_offset, run.end_offset), (0, len(shown)),
                                 f"{name} at {offset}")

    def test_the_picture_tells_the_condition(self):
        self.assertEqual(self.controls["Состояние"].get_description(), "бодрое")


class OneTurn(TheGame):
    """Right at the start: the gang's blows, five cues, and health down by up to 49."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.pressed_at = cls.press("Вправо")
        pump_until(lambda: cls.heard.first("object:text-changed:insert", name="Рассказ",
                                           after=cls.pressed_at),
                   TURN_BOUND, "the passage of the turn")
        # The blows are sounding now: the reader's key must reach it before they end.
        cls.tab_at = time.monotonic()
        Atspi.generate_keyboard_event(TAB_KEYSYM, None, Atspi.KeySynthType.SYM)
        pump_until(lambda: cls.heard.first("object:state-changed:showing", role="notification",
                                           after=cls.pressed_at),
                   TURN_BOUND, "the end of the turn to be announced")
        cls.announced_at, cls.announcement = cls.heard.first(
            "object:state-changed:showing", role="notification", after=cls.pressed_at)
        pump_until(lambda: cls.heard.first("object:state-changed:focused",
                                           after=cls.pressed_at),
                   TURN_BOUND, "the held Tab to move the focus")

    def test_the_turn_is_announced_and_the_focus_stays(self):
        health = text_of(self.controls["Здоровье"])
        expected = " ".join(text_of(self.controls["Рассказ"]).split())
        if health != "100":  # one draw in fifty leaves it as it was
            expected += f"\nЗдоровье {health}."
        self.assertEqual(self.announcement, expected)
        focus_moved = self.heard.first("object:state-changed:focused", after=self.pressed_at)
        self.assertGreater(focus_moved[0], self.announced_at,
                           "the focus moved before the turn was announced")

    def test_a_reader_key_arrives_during_the_turn_and_acts_after_it(self):
        tabs = [stamp for stamp, _ in self.heard.keys if stamp >= self.tab_at]
        self.assertTrue(tabs, "the Tab never reached the reader")
        self.assertLess(tabs[0], self.announced_at, "the Tab reached the reader after the turn")
        focus_moved = self.heard.first("object:state-changed:focused", after=self.tab_at)
        # From Здоровье, where the focus stays, to the number beside it.
        self.assertEqual(focus_moved[1], "Деньги", "the Tab did not act after the turn")

    def test_the_picture_tells_the_new_condition(self):
        health = int(text_of(self.controls["Здоровье"]))
        self.assertEqual(self.controls["Состояние"].get_description(), condition(health))


class ANightToItsEnd(TheGame):
    """The odds asked for at the opening, Да there (which changes nothing), M, then Влево,
    Да, and Влево again until the night is over: the rockers' den, or the stranger's fists
    on the way."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.asked_at = cls.press("Шансы")
        pump_until(lambda: cls.heard.announced(cls.asked_at, "Шанс добраться домой"),
                   SOLVE_BOUND, "the odds")
        cls.nothing_at = cls.press("Да")
        pump_until(lambda: cls.heard.announced(cls.nothing_at), TURN_BOUND,
                   "the press that changed nothing to be announced")
        cls.muted_at = time.monotonic()
        Atspi.generate_keyboard_event(M_KEYSYM, None, Atspi.KeySynthType.SYM)
        pump_until(lambda: cls.heard.announced(cls.muted_at), TURN_BOUND, "the mute notice")
        cls.night_at = time.monotonic()
        for name in ["Влево", "Да"] + ["Влево"] * 8:
            pressed_at = cls.press(name)
            pump_until(lambda: cls.heard.announced(pressed_at), TURN_BOUND,
                       f"{name} to be announced")
            if "Ночь окончена." in cls.heard.announced(pressed_at)[0]:
                break

    def test_the_odds_are_heard_with_every_answer(self):
        odds = self.heard.announced(self.asked_at, "Шанс добраться домой")[0].split("\n")
        self.assertEqual(odds[0], "Шанс добраться домой при лучшей игре — 100,0 %.")
        self.assertEqual([line.split(" — ")[0] for line in odds[1:]],
                         ["да", "нет", "налево", "направо", "прямо"])
        self.assertIn("налево — 100,0 %, лучший ответ.", odds)

    def test_a_press_that_changes_nothing_is_heard_as_such(self):
        self.assertEqual(self.heard.announced(self.nothing_at)[0], "Ничего не изменилось.")

    def test_the_mute_key_is_heard(self):
        self.assertEqual(self.heard.announced(self.muted_at)[0], "Звук выключен.")

    def test_the_ending_is_heard_with_how_the_night_went(self):
        # The passage, the health, then the ending's lines, each a line of its own.
        ending = self.heard.announced(self.night_at)[-1].split("\n")
        self.assertEqual(ending[-3:-1], ["До дома вы не дошли. Ночь окончена.",
                                         "Ночей: 1, дома: 0"])
        self.assertTrue(ending[-1].startswith("Ночь начиналась с шансом 100,0 %."), ending[-1])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
