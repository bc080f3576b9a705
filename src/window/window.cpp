#include "src/window/window.h"

#include <fmt/format.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <string>

#include "src/app/app_identity.h"
#include "src/host/log_commands.h"
#include "src/host/native_host.h"
#include "src/host/ui_assets.h"
#include "src/host/window_page.h"
#include "src/window/app_scheme.h"
#include "src/window/bridge.h"
#include "src/window/main_thread.h"
#include "src/window/path_picker.h"
#include "src/window/selftest.h"

namespace quillbox::window {
namespace {

constexpr int kDefaultWidth = 980;
constexpr int kDefaultHeight = 720;
// The default size must stay at or above this minimum: 980 x 720 leaves 120 pixels to shrink in
// each direction.
constexpr int kMinimumWidth = 860;
constexpr int kMinimumHeight = 600;

// The window while it exists, and whether it could not be made; main thread only.
struct WindowParts {
  // Owned by GTK, not by this struct. Null before the first activate and again after "destroy", so
  // test it before use.
  GtkWindow* window = nullptr;
  // Makes runWindow return 1 even when the main loop itself ended with 0.
  bool failed = false;
};

// What the "activate" handler needs.
struct Launch {
  // A plain pointer to a local of runWindow, valid because the main loop runs inside that call.
  Bridge* bridge;
  std::shared_ptr<WindowParts> parts;
  // Null when no self-test was asked for; the handlers test it before each use.
  SelfTest* selfTest;
};

// gtk_window_close only requests the closing, like the title bar's button: the window goes later,
// from the main loop, and the "destroy" handler then clears the pointer. Once that has happened a
// call does nothing.
void closeWindow(const std::shared_ptr<WindowParts>& parts) {
  if (parts->window != nullptr) gtk_window_close(parts->window);
}

// The application icon, from the packaged UI's files (icons/icon.png is copied there).
GdkPixbuf* loadIcon() {
  // The caller owns the returned reference; null when the file is absent or does not decode, and
  // the window then opens without an icon.
  const std::optional<host::UiAsset> png = host::findUiAsset("/icon.png");
  if (!png) return nullptr;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  GdkPixbuf* icon = nullptr;
  // Both steps must succeed: closing the loader finishes the decoding, so a truncated image may be
  // noticed only there.
  if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png->bytes.data()),
                              png->bytes.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    icon = gdk_pixbuf_loader_get_pixbuf(loader);
    // The loader owns the pixbuf and drops it when released below; this extra reference is the one
    // the caller receives.
    if (icon != nullptr) g_object_ref(icon);
  } else {
    // A loader has to be closed before its last reference goes, also after a failed write.
    gdk_pixbuf_loader_close(loader, nullptr);
  }
  g_object_unref(loader);
  return icon;
}

// Settles every decision itself and returns TRUE, which keeps WebKit's default handling from
// running. Responses are judged by their MIME type, navigations and new windows by
// host::decideNavigation.
gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    // A file of the UI that the view cannot show would become a download: there are none.
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (webkit_response_policy_decision_is_mime_type_supported(response)) {
      webkit_policy_decision_use(decision);
    } else {
      webkit_policy_decision_ignore(decision);
    }
    return TRUE;
  }
  // Navigation and new-window decisions share this class; response decisions have another, so they
  // must have returned before this cast.
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string target = uri == nullptr ? "" : uri;
  switch (host::decideNavigation({target, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION,
                                  webkit_navigation_action_is_user_gesture(action) != FALSE})) {
    case host::NavigationVerdict::Load:
      webkit_policy_decision_use(decision);
      break;
    // The view stays on its page while the desktop's default application gets the address. A
    // failed launch is only logged, since the decision has already been made.
    case host::NavigationVerdict::OpenInBrowser: {
      webkit_policy_decision_ignore(decision);
      GError* error = nullptr;
      if (!g_app_info_launch_default_for_uri(target.c_str(), nullptr, &error)) {
        host::appendStartupLog(fmt::format("打开链接失败: {}", error->message));
        g_clear_error(&error);
      }
      break;
    }
    case host::NavigationVerdict::Ignore:
      webkit_policy_decision_ignore(decision);
      break;
  }
  return TRUE;
}

// The context menu keeps editing and copying; what would navigate, open a window or download goes.
gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
                       gpointer) {
  static constexpr WebKitContextMenuAction kRemoved[] = {
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK,
      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK,
      WEBKIT_CONTEXT_MENU_ACTION_GO_BACK,
      WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD,
      WEBKIT_CONTEXT_MENU_ACTION_STOP,
      WEBKIT_CONTEXT_MENU_ACTION_RELOAD,
#ifndef QUILLBOX_DEVELOPER_TOOLS
      WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT,
#endif
  };
  // Runs from the last item to the first, because a removal shifts only the items behind it. `i`
  // is unsigned and one above the position: three items give i = 3, 2, 1 for positions 2, 1, 0,
  // and an empty menu skips the loop.
  for (guint i = webkit_context_menu_get_n_items(menu); i > 0; --i) {
    WebKitContextMenuItem* item = webkit_context_menu_get_item_at_position(menu, i - 1);
    const WebKitContextMenuAction action = webkit_context_menu_item_get_stock_action(item);
    for (WebKitContextMenuAction removed : kRemoved) {
      if (action == removed) {
        webkit_context_menu_remove(menu, item);
        // The menu may have held the last reference to the item, so it must not be used after the
        // removal.
        break;
      }
    }
  }
  return webkit_context_menu_get_n_items(menu) == 0;  // TRUE: no menu at all
}

void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  // Files are written by the native commands; the view itself never downloads.
  webkit_download_cancel(download);
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* launch = static_cast<Launch*>(data);
  // Told at each start, before anything of the new page has arrived, so the bridge can tell one
  // page from the next.
  if (event == WEBKIT_LOAD_STARTED) launch->bridge->pageStarted();
  if (event == WEBKIT_LOAD_FINISHED) {
    host::appendStartupLog("页面已加载");
    if (launch->selfTest != nullptr) launch->selfTest->pageLoaded(view);
  }
}

// Returns a floating reference, which the container takes over in onActivate. `launch` must
// outlive the view: the load handler keeps its address.
WebKitWebView* makeView(Launch& launch) {
  WebKitWebContext* context = webkit_web_context_new();
  // One local page: no need for the caches of a browser.
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  // The start page's address uses this scheme, so it is registered before anything is loaded.
  registerAppScheme(context);
  g_signal_connect(context, "download-started", G_CALLBACK(onDownloadStarted), nullptr);

  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  launch.bridge->install(manager);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
#ifdef QUILLBOX_DEVELOPER_TOOLS
  webkit_settings_set_enable_developer_extras(settings, TRUE);
#else
  webkit_settings_set_enable_developer_extras(settings, FALSE);
#endif

  // The context and the content manager can be given only at construction, hence g_object_new
  // instead of setters afterwards.
  auto* view =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                   "user-content-manager", manager, "settings", settings, nullptr));
  // The view holds what it was made with.
  g_object_unref(settings);
  g_object_unref(manager);
  g_object_unref(context);

  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  g_signal_connect(view, "context-menu", G_CALLBACK(onContextMenu), nullptr);
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), &launch);
  return view;
}

void onActivate(GtkApplication* application, gpointer data) {
  auto* launch = static_cast<Launch*>(data);
  WindowParts& parts = *launch->parts;
  // A repeated activate brings the existing window forward instead of making a second one.
  if (parts.window != nullptr) {
    gtk_window_present(parts.window);
    return;
  }
  GtkWidget* window = gtk_application_window_new(application);
  if (window == nullptr) {
    parts.failed = true;
    host::appendStartupLog("警告：未找到 main 窗口");
    return;
  }
  parts.window = GTK_WINDOW(window);
  gtk_window_set_title(parts.window, std::string(app::kWindowTitle).c_str());
  gtk_window_set_default_size(parts.window, kDefaultWidth, kDefaultHeight);
  GdkGeometry minimum{};
  minimum.min_width = kMinimumWidth;
  minimum.min_height = kMinimumHeight;
  gtk_window_set_geometry_hints(parts.window, nullptr, &minimum, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(parts.window, TRUE);
  if (GdkPixbuf* icon = loadIcon()) {
    gtk_window_set_icon(parts.window, icon);
    gtk_window_set_default_icon(icon);  // for the panels too
    g_object_unref(icon);
  }
  std::shared_ptr<WindowParts> shared = launch->parts;
  Bridge* bridge = launch->bridge;
  // The handler holds its own heap-allocated share of the parts, deleted by the closure's notify,
  // so they exist for as long as the window can send "destroy". Clearing the pointer keeps
  // closeWindow and the path picker off a dead window.
  g_signal_connect_data(
      window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
        (*static_cast<std::shared_ptr<WindowParts>*>(data))->window = nullptr;
      }),
      new std::shared_ptr<WindowParts>(shared),
      [](gpointer data, GClosure*) { delete static_cast<std::shared_ptr<WindowParts>*>(data); },
      GConnectFlags(0));

  WebKitWebView* view = makeView(*launch);
  bridge->setView(view);
  // The view dies with the window, but the bridge lives on until runWindow ends and must not keep
  // a pointer to it.
  g_signal_connect(view, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     static_cast<Bridge*>(data)->setView(nullptr);
                   }),
                   bridge);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  // Loaded only after the handlers are connected and the bridge has its view, so that the first
  // load passes through both.
  webkit_web_view_load_uri(view, std::string(host::kAppStartUrl).c_str());

  gtk_widget_show_all(window);
  gtk_window_present(parts.window);
  gtk_widget_grab_focus(GTK_WIDGET(view));
  host::appendStartupLog("主窗口已创建并置前");
  if (launch->selfTest != nullptr) launch->selfTest->windowShown(parts.window);
}

}  // namespace

int runWindow(int /*argc*/, char** argv) {
  const int64_t startedMs = epochMs();
  auto parts = std::make_shared<WindowParts>();
  auto closing = std::make_shared<std::atomic<bool>>(false);
  auto host =
      host::makeNativeHost(makeWindowPathPicker([parts] { return parts->window; }, closing));
  if (!host.ok()) {
    fmt::print(stderr, "{}\n", renderText(host.failure().text, TextRendering::Own));
    return 1;
  }

  // WebKit keeps its data under the XDG folders of the program's name, GTK names the window's
  // class after it: both become the application's identifier. The class's second half, which GTK
  // would make by capitalising the name, is the identifier too, so that both halves match the
  // desktop entry's StartupWMClass and the desktop shows the entry's name and icon for the window
  // (on Wayland the application id below does this).
  g_set_prgname(std::string(app::kAppId).c_str());
  if (!gtk_init_check(nullptr, nullptr)) {
    fmt::print(stderr, "quillbox: cannot open the display; `quillbox serve` runs without one\n");
    host::appendStartupLog("警告：未找到 main 窗口");
    return 1;
  }
  gdk_set_program_class(std::string(app::kAppId).c_str());  // after gtk_init, which sets its own

  const host::CommandTable& table = (*host)->table;
  Bridge bridge(table, (*host)->engine.get());
  std::unique_ptr<SelfTest> selfTest =
      SelfTest::fromEnvironment(bridge, startedMs, [parts] { closeWindow(parts); });

  GtkApplication* application =
      gtk_application_new(std::string(app::kAppId).c_str(), G_APPLICATION_NON_UNIQUE);
  Launch launch{&bridge, parts, selfTest.get()};
  g_signal_connect(application, "activate", G_CALLBACK(onActivate), &launch);
  // A session that ends, or Ctrl-C in the terminal: closed like the user closing the window.
  auto onSignal = +[](gpointer data) -> gboolean {
    auto* launch = static_cast<Launch*>(data);
    cancelOpenPanel();
    closeWindow(launch->parts);
    return G_SOURCE_CONTINUE;
  };
  const guint sigterm = g_unix_signal_add(SIGTERM, onSignal, &launch);
  const guint sigint = g_unix_signal_add(SIGINT, onSignal, &launch);

  // The window takes no arguments of its own: GApplication sees the program name only.
  char* programOnly[] = {argv[0], nullptr};
  const int status = g_application_run(G_APPLICATION(application), 1, programOnly);

  // The window is gone: panels still waiting give up, the calls already taken finish, and their
  // answers are released on this thread.
  closing->store(true);
  g_source_remove(sigterm);
  g_source_remove(sigint);
  bridge.shutdown();
  selfTest.reset();
  drainMainThread();
  g_object_unref(application);
  return status != 0 || parts->failed ? 1 : 0;
}

}  // namespace quillbox::window

// The entry point the program looks up when it loads this module (src/window_loader.h).
extern "C" __attribute__((visibility("default"))) int quillbox_run_window(int argc, char** argv) {
  // The loader finds this by its unmangled name and casts it, so name and signature must match
  // there; the compiler cannot check it.
  return quillbox::window::runWindow(argc, argv);
}
