"""What the window's self-test saw, against what it should have seen.

    check.py SELFTEST_JSON SNAPSHOT_PNG HOME STARTUP_LOG

Prints one line per expectation and closes with "N passed, M failed"; exits 1 when one failed.
"""
import json
import struct
import os
import shutil
import sys
import zlib

TITLE = "Logwright - Quillbox"
VERSION = "1.0.5"
ORIGIN = "quillbox://app"


def png_facts(path):
    """(width, height, distinct byte values of the image data) of a PNG file."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    compressed, at = b"", 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        if data[at + 4:at + 8] == b"IDAT":
            compressed += data[at + 8:at + 8 + length]
        at += 12 + length
    return width, height, len(set(zlib.decompress(compressed)))


def main():
    result_path, png_path, home, startup_log = sys.argv[1:5]
    checks = []

    def expect(description, test):
        try:
            passed = bool(test())
            detail = ""
        except Exception as error:  # a missing key is a failed expectation, not a crash
            passed, detail = False, f" ({type(error).__name__}: {error})"
        checks.append(passed)
        print(("ok: " if passed else "FAIL: ") + description + detail)

    try:
        with open(result_path, encoding="utf-8") as file:
            result = json.load(file)
    except (OSError, ValueError) as error:
        print(f"FAIL: the self-test result could not be read: {error}")
        print("0 passed, 1 failed")
        return 1
    page = result.get("page", {})
    policy = page.get("indexFile", {}).get("policy") or ""

    expect("the self-test ran to its end", lambda: not {"incomplete", "pageError", "eventsError", "navigationError"} & result.keys())
    expect(f"the window is titled {TITLE!r}, 980x720",
           lambda: result["window"] == {"title": TITLE, "width": 980, "height": 720})
    expect("the page is the UI on its own secure origin",
           lambda: (page["url"], page["origin"], page["isSecureContext"]) == (ORIGIN + "/index.html", ORIGIN, True))
    expect("window.__QUILLBOX__ says the host is the window", lambda: page["host"] == "window")

    expect("index.html carries the content security policy",
           lambda: page["indexFile"]["status"] == 200
           and page["indexFile"]["type"] == "text/html; charset=utf-8"
           and policy.startswith("default-src 'self';")
           and "unsafe" not in policy and "connect-src 'self' https://discord.com" in policy)
    expect("a missing file is a 404 with the same policy",
           lambda: page["missingFile"] == {"status": 404, "policy": policy})
    expect("the policy refuses an inline script", lambda: page["inlineScriptRan"] is False
           and "script-src-elem" in page["violations"])
    expect("the policy refuses eval()", lambda: page["evalRan"] is False and "unsafe-eval" in page["evalError"])
    expect("the style sheets load (nosniff accepts their type)",
           lambda: page["styleSheets"] and all(sheet.get("rules", 0) > 0 for sheet in page["styleSheets"]))
    expect("the shell shows its title and its navigation",
           lambda: page["shellTitle"] == "Logwright - Quillbox"
           and page["navLabels"] == ["Home", "Help", "Settings"])
    ui_log = os.path.join(os.environ.get("XDG_STATE_HOME", home + "/.local/state"),
                          "app.quillbox.Quillbox", "quillbox.log")
    expect("the page started through the bridge: its start-up lines are in the UI log",
           lambda: "前端应用挂载成功" in open(ui_log, encoding="utf-8").read())

    expect("get_app_info round-trips from page script",
           lambda: page["appInfo"] == {"version": VERSION, "defaultOutputPath": home + "/Downloads/Quillbox",
                                       "homeDir": home, "platform": "linux"})
    def not_found(name):
        return {"key": "command.notFound", "values": {"name": name}}
    expect("an unknown command rejects with the JSON text of its failure's key and values",
           lambda: json.loads(page["unknownCommand"]) == not_found("no_such_command"))
    expect("a call that is not text is rejected",
           lambda: json.loads(page["nonTextCall"]) == {"key": "command.callNotText", "values": {}})
    expect("32 calls at once each get their own answer",
           lambda: [json.loads(answer) for answer in page["concurrentAnswers"]]
           == [not_found(f"missing_{i}") for i in range(32)])
    expect("get_home_dir answers every timed call",
           lambda: page["roundTrips"]["count"] > 0 and page["roundTrips"]["homeDir"] == home)

    navigation = result.get("navigation", {})
    expect("window.open opens nothing", lambda: navigation["windowOpen"] == "null")
    expect("navigations to other origins are refused",
           lambda: navigation["urlAfterNavigation"] == navigation["url"] == ORIGIN + "/index.html")

    def event_arrived():
        events = result["events"]
        return (len(events) == 1 and events[0]["name"] == "selftest-event"
                and json.loads(events[0]["payload"]) == result["eventSent"])
    expect("an event sent from a worker thread arrives intact (quotes, U+2028, U+2029, CJK, emoji)",
           event_arrived)

    expect("WebKit's processes are found for the memory figures",
           lambda: any(p["name"].startswith("WebKitWebProces") and p["rssKb"] > 0 for p in result["processes"]))

    def exported():
        flow = result["exportFlow"]
        files = flow["files"]
        # 499 of the 500: the first message is sent at the very instant of the start bound, which
        # the range leaves out.
        return (not flow.get("error") and flow["done"] == "✓ Export complete · 499 messages written"
                and len(files) == 1 and files[0].endswith(".txt") and os.path.getsize(files[0]) > 10000)
    expect("a channel exports through the interface and the bridge: connect, pick, export, result",
           exported)

    # The Custom SOCKS5 proxy the self-test chose in Settings (session.sh starts microsocks).
    artifacts = os.path.dirname(result_path)
    if shutil.which("microsocks") is None:
        print("skip: the proxy in the window: microsocks is not installed (scripts/setup.sh installs it)")
    else:
        def proxy_log():
            with open(os.path.join(artifacts, "microsocks.log"), encoding="utf-8") as file:
                return file.read()

        def service_port():
            with open(os.path.join(artifacts, "fake-service.env"), encoding="utf-8") as file:
                return next(line.split("=", 1)[1].strip() for line in file if line.startswith("port="))

        def checked_through_proxy():
            rows = result["exportFlow"]["connectivity"]
            return (len(rows) >= 1 and rows[0]["ok"] and rows[0]["status"] == 401
                    and all(row["proxy"].startswith("socks5h://127.0.0.1:") for row in rows))
        expect("the connectivity check goes through the Custom SOCKS5 proxy: reachable, each row names it",
               checked_through_proxy)
        expect("the proxy carried connections to the chat service",
               lambda: f"connected to 127.0.0.1:{service_port()}" in proxy_log())

        def password_kept_out():
            path = os.path.join(home, ".config", "app.quillbox.Quillbox", "settings.json")
            with open(path, encoding="utf-8") as file:
                stored = json.load(file)
            return (stored["proxy"]["mode"] == "custom" and stored["proxy"]["username"] == "quill"
                    and "password" not in stored["proxy"] and "socks-pass" not in json.dumps(stored))
        expect("the settings file holds the Custom proxy without its password", password_kept_out)
        expect("the proxy's password reads back from the keyring",
               lambda: result["exportFlow"]["storedProxy"]["password"] == "socks-pass-8Lm")

    def snapshot_drawn():
        width, height, distinct = png_facts(png_path)
        return (width, height) == (980, 720) and result["snapshot"]["width"] == 980 and distinct > 16
    expect("the snapshot is a 980x720 PNG with something drawn on it", snapshot_drawn)

    def logged():
        with open(startup_log, encoding="utf-8") as file:
            lines = file.read().splitlines()
        return any(line.endswith("] 主窗口已创建并置前") for line in lines) and not any(
            "未找到 main 窗口" in line for line in lines)
    expect("the start-up log says the window was made and raised", logged)

    passed = sum(checks)
    print(f"{passed} passed, {len(checks) - passed} failed")
    return 0 if passed == len(checks) else 1


if __name__ == "__main__":
    sys.exit(main())
