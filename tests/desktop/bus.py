# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
"""A private desktop for tests that read the running program as a screen reader does.

A Desktop starts, each of its own: an X server (Xvfb, optional), a D-Bus session bus and the
AT-SPI bus launcher; programs started through it find that bus and expose their windows on it.
Everything it started ends with it. Missing packages end the test with exit code 77 (skip).

    with bus.Desktop() as desktop:            # Desktop(x11=False): no X server (Wayland tests);
                                              # Desktop(screen="800x600"): another screen size
        desktop.start([quorvant])             # QT_QPA_PLATFORM=xcb, accessibility always on
        app = desktop.application("Quorvant") # the program's accessible root
        knop = bus.find(app, name="Geef een beoordeling", role="push button")
        bus.press(knop)
        bus.wait_until(lambda: bus.find(app, name="Aantal rij 2") is not None, "row 2's count")
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The one start of a private X server, shared with the scripts that run the game on one.
XVFB_RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "xvfb-run-quorvant.sh")
SETUP_HINT = "scripts/setup.sh installs the Debian packages"


def skip(reason):
    print(f"SKIP: {reason} ({SETUP_HINT})", file=sys.stderr)
    sys.exit(SKIP)


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


class Findings:
    """Collects what was not as expected, so one run reports every finding, not only the first."""

    def __init__(self):
        self.failed = []

    def check(self, ok, message):
        if not ok:
            self.failed.append(message)
            print(f"  not as expected: {message}", file=sys.stderr)

    def conclude(self, success):
        """Fails with the number of findings, or prints `success`."""
        if self.failed:
            fail(f"{len(self.failed)} finding(s)")
        print(success)


def _read_fd_line(fd, what, timeout=10.0, ends_quietly=False):
    """The first line a child writes to the pipe `fd` (a display number, a bus address). If the
    child closes the pipe first: None when it `ends_quietly` (it says why itself), else a failure."""
    os.set_blocking(fd, False)
    data = b""
    deadline = time.monotonic() + timeout
    try:
        while b"\n" not in data:
            if time.monotonic() > deadline:
                fail(f"{what} did not start within {timeout:.0f} s")
            try:
                chunk = os.read(fd, 4096)
            except BlockingIOError:
                time.sleep(0.05)
                continue
            if not chunk:
                if ends_quietly:
                    return None
                fail(f"{what} exited before it was ready")
            data += chunk
    finally:
        os.close(fd)
    return data.decode().strip()


class Desktop:
    """An X server, a session bus and an accessibility bus of the test's own."""

    def __init__(self, x11=True, screen="1280x1024"):
        self.x11 = x11
        self.screen = screen
        self.env = dict(os.environ)
        self._children = []  # (what, Popen), ended last-started first
        self._tmp = tempfile.mkdtemp(prefix="quorvant-desktop-")

    def __enter__(self):
        needed = ["dbus-daemon", "dbus-send"]
        for program in needed:
            if shutil.which(program) is None:
                skip(f"{program} is not installed")
        if not os.access(LAUNCHER, os.X_OK):
            skip(f"{LAUNCHER} is missing (Debian package at-spi2-core)")
        try:
            import gi  # noqa: F401

            import pyatspi  # noqa: F401  (reads the bus address only when first used)
        except ImportError:
            skip("pyatspi is missing (Debian package python3-pyatspi; run by /usr/bin/python3)")
        try:
            self._start_buses()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def spawn(self, what, argv, env=None, pass_fds=(), **kwargs):
        """Starts a helper program (a compositor, a window manager) that ends with the desktop."""
        process = subprocess.Popen(argv, env=env or self.env, pass_fds=pass_fds, start_new_session=True,
                                   stdin=subprocess.DEVNULL, **kwargs)
        self._children.append((what, process))
        return process

    def _start_buses(self):
        # Nothing of the caller's desktop may leak in: the program must find only these buses.
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        runtime = os.path.join(self._tmp, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        if self.x11:
            self.env["DISPLAY"] = self._start_x_server()
        read, write = os.pipe()
        # Their chatter (fd limits, service activation) is no finding of the test.
        self.spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", f"--print-address={write}"],
                    pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_fd_line(read, "dbus-daemon")
        self.spawn("at-spi-bus-launcher", [LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        # pyatspi in this process reads the same variables when it first reaches the bus.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            if name in self.env:
                os.environ[name] = self.env[name]
            else:
                os.environ.pop(name, None)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        wait_until(self._a11y_bus_ready, "the AT-SPI bus", timeout=15)

    def _start_x_server(self):
        """The display of an X server started by the project's Xvfb script, which hands it on
        once it answers a client; the server lives as long as the script's command (a sleep)."""
        read, write = os.pipe()
        # Ended with the desktop: quietly, so that the script does not report its command killed.
        script = self.spawn("Xvfb", [XVFB_RUN, "--screen", self.screen, "sh", "-c",
                                     f'trap "exit 0" TERM; echo "$DISPLAY" >&{write} && sleep infinity & wait'],
                            pass_fds=(write,), stdout=subprocess.DEVNULL)
        os.close(write)
        # The script tries Xvfb up to three times, each with a wait for its first answer.
        display = _read_fd_line(read, "the Xvfb script", timeout=120, ends_quietly=True)
        if display is None:
            code = script.wait()
            if code == SKIP:
                skip("Xvfb or xdpyinfo is not installed")
            # The script has said why (X SERVER DID NOT COME UP, status 70): its status is passed on.
            print(f"FAIL: {os.path.basename(XVFB_RUN)} ended with status {code} before it gave a display",
                  file=sys.stderr)
            sys.exit(code or 1)
        return display

    def _a11y_bus_ready(self):
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                                capture_output=True, text=True)
        return result.returncode == 0 and "unix:" in result.stdout

    def start(self, argv, env=None, what=None):
        """Starts a program on this desktop with Qt's accessibility on. `env` adds or overrides
        variables; a value of None removes one (e.g. {"QT_QPA_PLATFORM": None} under Wayland)."""
        child_env = dict(self.env)
        child_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        child_env["QT_ACCESSIBILITY"] = "1"
        if self.x11:
            child_env["QT_QPA_PLATFORM"] = "xcb"
        for name, value in (env or {}).items():
            if value is None:
                child_env.pop(name, None)
            else:
                child_env[name] = value
        return self.spawn(what or os.path.basename(argv[0]), argv, env=child_env)

    def check_running(self, process):
        code = process.poll()
        if code is not None:
            fail(f"{process.args[0]} exited with code {code}")

    def application(self, name, process=None, timeout=20):
        """The accessible root of the application called `name`, once it has a window."""
        import pyatspi

        def found():
            if process is not None:
                self.check_running(process)
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == name and app.childCount > 0:
                    return app
            return None

        return wait_until(found, f"application {name!r} on the AT-SPI bus", timeout=timeout)

    def close(self):
        while self._children:
            what, process = self._children.pop()
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        shutil.rmtree(self._tmp, ignore_errors=True)


def pump(seconds=0.0):
    """Lets this process take in the bus's events (pyatspi delivers them on GLib's main loop)."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_until(condition, what, timeout=10.0):
    """Polls `condition` (pumping events) until it gives something true; fails after `timeout`,
    saying `what` it waited for (a text, or a function giving one from what stands then)."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = condition()
        except Exception as error:  # an object that went away while being read: try again
            result, last = None, error
        else:
            last = None
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"timed out waiting for {what() if callable(what) else what}" +
                 (f" (last error: {last})" if last else ""))
        pump(0.1)


def walk(root):
    """`root` and every accessible below it, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))


def find_all(root, name=None, role=None, showing=None):
    """Accessibles below `root` with this name, role name ("push button", "label", ...) and state."""
    import pyatspi

    found = []
    for node in walk(root):
        if name is not None and node.name != name:
            continue
        if role is not None and node.getRoleName() != role:
            continue
        if showing is not None and node.getState().contains(pyatspi.STATE_SHOWING) != showing:
            continue
        found.append(node)
    return found


def find(root, **criteria):
    """The one accessible matching `criteria` (see find_all), or None; fails if several match."""
    found = find_all(root, **criteria)
    if len(found) > 1:
        fail(f"{len(found)} accessibles match {criteria}")
    return found[0] if found else None


def text_of(node):
    """The text a control holds through the text interface, or None where it has none."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def press(node, action="Press"):
    """Runs the named action (Qt's buttons offer "Press") through the action interface."""
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            if not actions.doAction(i):
                fail(f"{action} on {node.name!r} was refused")
            return
    fail(f"{node.name!r} has no action {action!r}")


def describe(node):
    """One line a report can quote: role, name, description and text."""
    return (f"role={node.getRoleName()!r} name={node.name!r} description={node.description!r}"
            f" text={text_of(node)!r}")
