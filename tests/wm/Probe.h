#pragma once
// What a window test sees and does on the X server, through a connection of
// its own: windows found by their titles, their frames as the window manager
// reports them, a log of what happened to the windows on the screen, waits for
// the server with deadlines, and a person's keys and clicks (XTest).

#include <xcb/xcb.h>

#include <QPoint>
#include <QRect>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wmtest {

// The keys the tests press, by their keysyms.
namespace keys {
constexpr std::uint32_t Space = 0x0020;
constexpr std::uint32_t Return = 0xff0d;
constexpr std::uint32_t Up = 0xff52;
constexpr std::uint32_t Right = 0xff53;
constexpr std::uint32_t F1 = 0xffbe;
constexpr std::uint32_t F2 = 0xffbf;
}  // namespace keys

// What the server told of a window: created, configured, mapped, unmapped.
struct WindowEvent {
  std::uint8_t type = 0;                 // XCB_CREATE_NOTIFY, XCB_CONFIGURE_NOTIFY, XCB_MAP_NOTIFY, ...
  bool sent = false;                     // a synthetic configure: the window manager's, in root coordinates
  xcb_window_t event = XCB_WINDOW_NONE;  // the root (for its children) or the window watched
  xcb_window_t window = XCB_WINDOW_NONE;
  QRect rect;  // creates and configures: the window's place and size, its border left out
  int border = 0;
  xcb_window_t above = XCB_WINDOW_NONE;  // configures: the sibling it lies above
  bool bypass = false;                   // creates, configures and maps: an override-redirect window
};

class Probe {
 public:
  explicit Probe(const std::string& display);
  ~Probe();
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  xcb_connection_t* connection() const { return c_; }
  xcb_window_t root() const { return root_; }
  QRect screen() const { return screen_; }
  xcb_atom_t atom(const char* name);

  // Handles what the server sends (and the events of the Qt application in
  // this process, if there is one) until done() holds; false when time is up.
  bool waitUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::milliseconds(10000));
  // Returns once the window manager has handled all that was asked of the
  // server before: it handles the probe's own configure request in its turn.
  bool settle(std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

  // Logs the events of the windows just under the root, and of w as asked.
  void watch(xcb_window_t w, std::uint32_t mask);
  const std::vector<WindowEvent>& events() const { return events_; }
  void forgetEvents() { events_.clear(); }
  // Focus changes seen on watched windows.
  bool sawFocusIn(xcb_window_t w) const;

  // Some client holds the root's substructure redirect: a window manager runs.
  bool windowManagerRuns();
  // The window named by the root's _NET_SUPPORTING_WM_CHECK names itself too:
  // an EWMH window manager runs and has set up its properties.
  bool ewmhReady();

  // A shown window whose title begins with the text given (and as wide, if a width is given).
  xcb_window_t find(const std::string& title, int width = -1);
  // Menus opened since the events were last forgotten: windows that bypass the window manager, mapped.
  int popupsShown() const;
  std::string titleOf(xcb_window_t w);
  bool viewable(xcb_window_t w);
  // The window manager has taken the window: WM_STATE is set on it.
  bool managed(xcb_window_t w);
  // Shown where it stays: viewable, and taken by the window manager if it is
  // one's to take (a window manager runs and the window does not bypass it).
  bool placed(xcb_window_t w);
  bool hasInputFocus(xcb_window_t w);
  // The window just under the root that holds w: its frame, or w itself.
  xcb_window_t topLevelOf(xcb_window_t w);
  // A window's place and size in root coordinates, inside its border.
  QRect rectOf(xcb_window_t w);
  // The top-level window's place and size, its border included.
  QRect outerRectOf(xcb_window_t top);
  // The whole frame around a client: its _NET_FRAME_EXTENTS when the window
  // manager sets them, else the window that holds it.
  QRect frameOf(xcb_window_t client);
  std::optional<std::uint32_t> cardinal(xcb_window_t w, const char* property);

  // The player's input, as from the keyboard and the mouse.
  void click(QPoint at);
  void key(std::uint32_t keysym);
  // The close box: asked of the window manager where it takes the request,
  // else sent to the window as the window manager would.
  void close(xcb_window_t client);
  // A window moved as a person drags it: asked of the window manager.
  void move(xcb_window_t client, QPoint to);

 private:
  void note(const xcb_generic_event_t& e);
  std::uint8_t keycodeOf(std::uint32_t keysym);

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  QRect screen_;
  xcb_window_t sync_ = XCB_WINDOW_NONE;  // the probe's own window, for settle(), under all others
  std::int16_t syncX_ = 0;
  bool synced_ = false;
  std::vector<WindowEvent> events_;
  std::vector<xcb_window_t> focusedIn_;
};

}  // namespace wmtest
