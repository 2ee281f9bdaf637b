#include "runtime/clipboard_owner.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#ifdef SOLVER_X11_CLIPBOARD
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace solver::runtime {

#ifdef SOLVER_X11_CLIPBOARD
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Owner(xcb_connection_t* connection, xcb_atom_t selection) {
  const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                    nullptr),
      &std::free);
  return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

// The owner's answer to the request of `requestor`, as Qt delivers the display's events.
class AnswerWatch final : public QAbstractNativeEventFilter {
 public:
  AnswerWatch(xcb_window_t requestor, QEventLoop& loop) : requestor_(requestor), loop_(loop) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The owner sends its answer as a sent event, which sets the top bit.
    if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor != requestor_) {
      return false;
    }
    answered = true;
    loop_.quit();
    return true;
  }

  bool answered = false;

 private:
  xcb_window_t requestor_;
  QEventLoop& loop_;
};

}  // namespace

bool ClipboardOwnerAnswers(std::chrono::milliseconds patience) {
  // The offscreen platform answers for X11 too where it has a display for its drawing, but its
  // clipboard is its own.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != u"xcb" || x11 == nullptr || x11->connection() == nullptr ||
      QGuiApplication::clipboard()->ownsClipboard()) {
    return true;
  }
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t clipboard = Atom(connection, "CLIPBOARD");
  if (clipboard == XCB_ATOM_NONE || Owner(connection, clipboard) == XCB_WINDOW_NONE) return true;

  const xcb_window_t requestor = xcb_generate_id(connection);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  xcb_create_window(connection, 0, requestor, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_convert_selection(connection, requestor, clipboard, Atom(connection, "TARGETS"),
                        Atom(connection, "SOLVER_CLIPBOARD_PROBE"), XCB_CURRENT_TIME);
  xcb_flush(connection);

  QEventLoop loop;
  AnswerWatch watch(requestor, loop);
  QCoreApplication::instance()->installNativeEventFilter(&watch);
  QTimer::singleShot(patience, &loop, &QEventLoop::quit);
  if (!watch.answered) loop.exec(QEventLoop::ExcludeUserInputEvents);
  QCoreApplication::instance()->removeNativeEventFilter(&watch);
  xcb_destroy_window(connection, requestor);
  xcb_flush(connection);
  return watch.answered;
}

#else

bool ClipboardOwnerAnswers(std::chrono::milliseconds) { return true; }

#endif

}  // namespace solver::runtime
