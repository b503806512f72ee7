#include "tests/wm/Probe.h"

#include <poll.h>
#include <xcb/xtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace wmtest {

namespace {

struct FreeReply {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

}  // namespace

Probe::Probe(const std::string& display) {
  c_ = xcb_connect(display.c_str(), nullptr);
  if (xcb_connection_has_error(c_) != 0) throw std::runtime_error("no X server on " + display);
  const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
  root_ = s->root;
  screen_ = QRect(0, 0, s->width_in_pixels, s->height_in_pixels);
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
  // Made first, so that it lies under every window of the test: raising one never passes it.
  sync_ = xcb_generate_id(c_);
  const std::uint32_t own = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, sync_, root_, -100, -100, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &own);
  xcb_flush(c_);
}

Probe::~Probe() { xcb_disconnect(c_); }

xcb_atom_t Probe::atom(const char* name) {
  const auto n = static_cast<std::uint16_t>(std::strlen(name));
  const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, n, name), nullptr));
  return r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool Probe::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
      note(*e);
      std::free(e);
    }
    const bool qt = QCoreApplication::instance() != nullptr;
    if (qt) QCoreApplication::processEvents();
    if (xcb_connection_has_error(c_) != 0) return false;
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    // The server wakes the wait; the application in this process needs its turns too.
    pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
    ::poll(&p, 1, qt ? 5 : 20);
  }
}

bool Probe::settle(std::chrono::milliseconds limit) {
  if (qGuiApp != nullptr) QGuiApplication::sync();  // what this process's Qt asked has reached the server
  syncX_ = static_cast<std::int16_t>(syncX_ % 1000 + 1);
  synced_ = false;
  const auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>(-100 - syncX_));
  xcb_configure_window(c_, sync_, XCB_CONFIG_WINDOW_X, &x);
  xcb_flush(c_);
  return waitUntil([this] { return synced_; }, limit);
}

void Probe::watch(xcb_window_t w, std::uint32_t mask) {
  xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c_);
}

bool Probe::sawFocusIn(xcb_window_t w) const {
  for (const xcb_window_t f : focusedIn_)
    if (f == w) return true;
  return false;
}

void Probe::note(const xcb_generic_event_t& e) {
  WindowEvent n;
  n.type = e.response_type & 0x7f;
  n.sent = (e.response_type & 0x80) != 0;
  switch (n.type) {
    case XCB_CREATE_NOTIFY: {
      const auto& c = reinterpret_cast<const xcb_create_notify_event_t&>(e);
      n.event = c.parent;
      n.window = c.window;
      n.rect = QRect(c.x, c.y, c.width, c.height);
      n.border = c.border_width;
      n.bypass = c.override_redirect != 0;
      break;
    }
    case XCB_CONFIGURE_NOTIFY: {
      const auto& c = reinterpret_cast<const xcb_configure_notify_event_t&>(e);
      if (c.window == sync_ && c.x == -100 - syncX_) synced_ = true;
      n.event = c.event;
      n.window = c.window;
      n.rect = QRect(c.x, c.y, c.width, c.height);
      n.border = c.border_width;
      n.above = c.above_sibling;
      n.bypass = c.override_redirect != 0;
      break;
    }
    case XCB_MAP_NOTIFY: {
      const auto& m = reinterpret_cast<const xcb_map_notify_event_t&>(e);
      n.event = m.event;
      n.window = m.window;
      n.bypass = m.override_redirect != 0;
      break;
    }
    case XCB_UNMAP_NOTIFY: {
      const auto& u = reinterpret_cast<const xcb_unmap_notify_event_t&>(e);
      n.event = u.event;
      n.window = u.window;
      break;
    }
    case XCB_DESTROY_NOTIFY: {
      const auto& d = reinterpret_cast<const xcb_destroy_notify_event_t&>(e);
      n.event = d.event;
      n.window = d.window;
      break;
    }
    case XCB_REPARENT_NOTIFY: {
      const auto& r = reinterpret_cast<const xcb_reparent_notify_event_t&>(e);
      n.event = r.event;
      n.window = r.window;
      n.above = r.parent;
      break;
    }
    case XCB_FOCUS_IN: {
      const auto& f = reinterpret_cast<const xcb_focus_in_event_t&>(e);
      if (f.detail != XCB_NOTIFY_DETAIL_POINTER) focusedIn_.push_back(f.event);
      return;
    }
    default:
      return;
  }
  if (n.window != sync_) events_.push_back(n);
}

bool Probe::windowManagerRuns() {
  const Reply<xcb_get_window_attributes_reply_t> a(
      xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, root_), nullptr));
  return a != nullptr && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

bool Probe::ewmhReady() {
  const std::optional<std::uint32_t> check = cardinal(root_, "_NET_SUPPORTING_WM_CHECK");
  return check && cardinal(*check, "_NET_SUPPORTING_WM_CHECK") == check;
}

std::string Probe::titleOf(xcb_window_t w) {
  for (const xcb_atom_t name : {atom("_NET_WM_NAME"), xcb_atom_t{XCB_ATOM_WM_NAME}}) {
    const Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, name, XCB_ATOM_ANY, 0, 256), nullptr));
    if (r != nullptr && r->type != XCB_ATOM_NONE && r->format == 8)
      return {static_cast<const char*>(xcb_get_property_value(r.get())),
              static_cast<std::size_t>(xcb_get_property_value_length(r.get()))};
  }
  return {};
}

bool Probe::viewable(xcb_window_t w) {
  const Reply<xcb_get_window_attributes_reply_t> a(
      xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
  return a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t Probe::find(const std::string& title, int width) {
  // Breadth first from the root, two levels down: clients, and clients in their frames.
  std::vector<xcb_window_t> level{root_};
  for (int depth = 0; depth < 3; ++depth) {
    std::vector<xcb_window_t> next;
    for (const xcb_window_t parent : level) {
      const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, parent), nullptr));
      if (tree == nullptr) continue;
      const xcb_window_t* children = xcb_query_tree_children(tree.get());
      for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t w = children[i];
        if (titleOf(w).rfind(title, 0) == 0 && viewable(w) && (width < 0 || rectOf(w).width() == width))
          return w;
        next.push_back(w);
      }
    }
    level.swap(next);
  }
  return XCB_WINDOW_NONE;
}

bool Probe::managed(xcb_window_t w) {
  const xcb_atom_t state = atom("WM_STATE");
  const Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, state, state, 0, 2), nullptr));
  return r != nullptr && r->format == 32 && r->value_len >= 1 &&
         *static_cast<const std::uint32_t*>(xcb_get_property_value(r.get())) == 1;  // NormalState
}

bool Probe::placed(xcb_window_t w) {
  const Reply<xcb_get_window_attributes_reply_t> a(
      xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
  if (a == nullptr || a->map_state != XCB_MAP_STATE_VIEWABLE) return false;
  return a->override_redirect != 0 || !windowManagerRuns() || managed(w);
}

int Probe::popupsShown() const {
  int n = 0;
  for (const WindowEvent& e : events_) n += e.type == XCB_MAP_NOTIFY && e.event == root_ && e.bypass ? 1 : 0;
  return n;
}

bool Probe::hasInputFocus(xcb_window_t w) {
  const Reply<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  return r != nullptr && r->focus == w;
}

xcb_window_t Probe::topLevelOf(xcb_window_t w) {
  for (;;) {
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
    if (tree == nullptr || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) return w;
    w = tree->parent;
  }
}

QRect Probe::rectOf(xcb_window_t w) {
  const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
  const Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr));
  if (g == nullptr || at == nullptr) return {};
  return {at->dst_x, at->dst_y, g->width, g->height};
}

QRect Probe::outerRectOf(xcb_window_t top) {
  const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, top), nullptr));
  if (g == nullptr) return {};
  return {g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width};
}

QRect Probe::frameOf(xcb_window_t client) {
  const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
  const Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c_, xcb_get_property(c_, 0, client, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (r != nullptr && r->format == 32 && r->value_len == 4) {
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    // left, right, top, bottom
    return rectOf(client).adjusted(-static_cast<int>(v[0]), -static_cast<int>(v[2]), static_cast<int>(v[1]),
                                   static_cast<int>(v[3]));
  }
  return outerRectOf(topLevelOf(client));
}

std::optional<std::uint32_t> Probe::cardinal(xcb_window_t w, const char* property) {
  const Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, atom(property), XCB_ATOM_ANY, 0, 1), nullptr));
  if (r == nullptr || r->format != 32 || r->value_len != 1) return std::nullopt;
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
}

std::uint8_t Probe::keycodeOf(std::uint32_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(c_);
  const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
  const Reply<xcb_get_keyboard_mapping_reply_t> map(
      xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, count), nullptr));
  if (map == nullptr) throw std::runtime_error("no keyboard mapping");
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  for (std::size_t k = 0; k < count; ++k)
    if (syms[k * map->keysyms_per_keycode] == keysym)
      return static_cast<std::uint8_t>(setup->min_keycode + k);
  throw std::runtime_error("no key for keysym " + std::to_string(keysym));
}

void Probe::click(QPoint at) {
  xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<std::int16_t>(at.x()),
                      static_cast<std::int16_t>(at.y()), 0);
  xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_flush(c_);
}

void Probe::key(std::uint32_t keysym) {
  const std::uint8_t code = keycodeOf(keysym);
  xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_flush(c_);
}

void Probe::close(xcb_window_t client) {
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = client;
  if (ewmhReady()) {
    m.type = atom("_NET_CLOSE_WINDOW");
    m.data.data32[1] = 2;  // asked by a pager, for the person
    xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
  } else {
    m.type = atom("WM_PROTOCOLS");
    m.data.data32[0] = atom("WM_DELETE_WINDOW");
    m.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c_, 0, client, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
  }
  xcb_flush(c_);
}

void Probe::move(xcb_window_t client, QPoint to) {
  const std::uint32_t values[] = {static_cast<std::uint32_t>(to.x()), static_cast<std::uint32_t>(to.y())};
  xcb_configure_window(c_, client, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(c_);
}

}  // namespace wmtest
