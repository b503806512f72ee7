#include "forms/qt/WindowFrame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace forms::qt {

namespace {

struct FreeReply {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// A window manager answers at once; a slow machine may keep it a moment.
constexpr auto kAnswerWait = std::chrono::milliseconds(500);

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const auto n = static_cast<std::uint16_t>(std::strlen(name));
  const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, n, name), nullptr));
  return r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t longs) {
  xcb_generic_error_t* error = nullptr;
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, longs), &error));
  std::free(error);
  return r;
}

bool hasProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
  const auto r = property(c, w, name, XCB_ATOM_ANY, 0);
  return r != nullptr && r->type != XCB_ATOM_NONE;
}

std::optional<xcb_window_t> windowIn(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
  const auto r = property(c, w, name, XCB_ATOM_WINDOW, 1);
  if (r == nullptr || r->type != XCB_ATOM_WINDOW || r->format != 32 || r->value_len != 1) return std::nullopt;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
}

// Some client holds the root's substructure redirect: a window manager runs.
bool managed(xcb_connection_t* c, xcb_window_t root) {
  xcb_generic_error_t* error = nullptr;
  const Reply<xcb_get_window_attributes_reply_t> a(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), &error));
  std::free(error);
  return a != nullptr && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

// What the running window manager lists in _NET_SUPPORTED; a list left by
// one that has gone, whose check window is gone with it, counts for nothing.
bool supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t what) {
  const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
  const std::optional<xcb_window_t> w = windowIn(c, root, check);
  if (!w || windowIn(c, *w, check) != w) return false;
  const auto list = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
  if (list == nullptr || list->type != XCB_ATOM_ATOM || list->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
  for (std::uint32_t i = 0; i < list->value_len; ++i)
    if (atoms[i] == what) return true;
  return false;
}

std::optional<QMargins> extentsOf(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents) {
  const auto r = property(c, w, extents, XCB_ATOM_CARDINAL, 4);
  if (r == nullptr || r->type != XCB_ATOM_CARDINAL || r->format != 32 || r->value_len != 4)
    return std::nullopt;
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
  // left, right, top, bottom
  return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                  static_cast<int>(v[3]));
}

// Asks the window manager what it will put around w, and waits for its answer.
std::optional<QMargins> requestExtents(xcb_connection_t* c, xcb_window_t root, xcb_window_t w) {
  const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
  // Only a fresh answer counts: one from an earlier showing may no longer hold.
  xcb_delete_property(c, w, extents);
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = w;
  ask.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(c);
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  for (;;) {
    if (std::optional<QMargins> m = extentsOf(c, w, extents)) return m;
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// The window that holds w just under the root: its frame, or w itself.
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t w) {
  for (;;) {
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (tree == nullptr || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return w;
    w = tree->parent;
  }
}

// What lies around a client within the top-level window that holds it.
QMargins marginsWithin(xcb_connection_t* c, xcb_window_t top, xcb_window_t client) {
  if (client == top) return {};  // a window manager that draws no frame
  const Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, client, top, 0, 0), nullptr));
  const Reply<xcb_get_geometry_reply_t> outer(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
  const Reply<xcb_get_geometry_reply_t> inner(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, client), nullptr));
  if (at == nullptr || outer == nullptr || inner == nullptr) return {};
  const int border = outer->border_width;
  return {at->dst_x + border, at->dst_y + border, outer->width + border - inner->width - at->dst_x,
          outer->height + border - inner->height - at->dst_y};
}

// Qt's own connection on X, else none.
xcb_connection_t* connectionOnX() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

QMargins knownToQt(const QWidget& w) {
  const QWindow* handle = w.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

std::optional<QMargins> frameBeforeShown(QWidget& w) {
  const auto id = static_cast<xcb_window_t>(w.winId());
  xcb_connection_t* c = connectionOnX();
  if (c == nullptr) return knownToQt(w);
  if (w.windowFlags().testFlag(Qt::BypassWindowManagerHint)) return QMargins();
  const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
  if (g == nullptr || !managed(c, g->root)) return QMargins();
  if (!supports(c, g->root, atom(c, "_NET_REQUEST_FRAME_EXTENTS"))) return std::nullopt;
  return requestExtents(c, g->root, id);
}

QMargins frameOnceShown(QWidget& w) {
  const auto id = static_cast<xcb_window_t>(w.winId());
  xcb_connection_t* c = connectionOnX();
  if (c == nullptr) return knownToQt(w);
  xcb_flush(c);
  // The window manager marks a window it has taken with WM_STATE, once its frame is built.
  const xcb_atom_t wmState = atom(c, "WM_STATE");
  const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  while (!hasProperty(c, id, wmState)) {
    if (std::chrono::steady_clock::now() > deadline) return {};
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (std::optional<QMargins> m = extentsOf(c, id, extents)) return *m;
  return marginsWithin(c, topLevelOf(c, id), id);
}

}  // namespace forms::qt
