#include "platform/linux/x11_input_source.h"

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/linux/keysym_virtual_keys.h"
#include "platform/linux/motion_collector.h"
#include "platform/linux/randr_screen.h"
#include "platform/linux/seen_keys.h"
#include "platform/linux/x_button_messages.h"

namespace stickvane::platform::x11 {

namespace {

// Events handled in one turn of the event loop. A flood of input then costs the loop a
// millisecond or so a turn, and the program's timer keeps its ticks.
constexpr int kBatchEvents = 512;
// After a small batch that emptied the connection, how long it is left alone. Moving the mouse
// sends an event every millisecond or so, and a wake-up for each would cost more than the
// events; a key or button waits at most this long, and the tick catches up on its own anyway.
// After a larger batch it is watched on at once: during a flood a rest would let the server
// pile events up, and Xlib reads a pile into its queue in one go.
constexpr int kRestMs = 10;
int gRestMs = kRestMs;
constexpr int kRestAfterAtMost = 32;
// The most a catch-up hands on before its round trip: far more than a tick's worth of the
// fastest mouse, far less than a flood.
constexpr int kCatchUpEvents = 4 * kBatchEvents;

// X keycodes are the kernel's key numbers plus 8.
constexpr unsigned kKeycodeOffset = 8;

// The data of a generic event, fetched from the connection and freed with it.
class EventData {
 public:
  EventData(Display* display, XGenericEventCookie& cookie)
      : display_(display), cookie_(cookie), fetched_(XGetEventData(display, &cookie) != 0) {}
  ~EventData() {
    if (fetched_) XFreeEventData(display_, &cookie_);
  }
  EventData(const EventData&) = delete;
  EventData& operator=(const EventData&) = delete;

  const void* Get() const { return fetched_ ? cookie_.data : nullptr; }

 private:
  Display* display_;
  XGenericEventCookie& cookie_;
  bool fetched_;
};

}  // namespace

std::unique_ptr<InputSource> InputSource::Open() {
  DisplayPtr display(OpenDisplay(nullptr));
  if (!display) return nullptr;

  Extensions extensions;
  int event = 0;
  int error = 0;
  if (!XQueryExtension(display.get(), "XInputExtension", &extensions.xinputOpcode, &event, &error))
    return nullptr;
  // 2.1 and later deliver raw events while another client (a game) holds a grab.
  int major = 2;
  int minor = 2;
  if (XIQueryVersion(display.get(), &major, &minor) != Success || major < 2) return nullptr;

  int randrEvent = 0;
  if (XRRQueryExtension(display.get(), &randrEvent, &error)) extensions.randrEventBase = randrEvent;

  return std::unique_ptr<InputSource>(new InputSource(std::move(display), extensions));
}

InputSource::InputSource(DisplayPtr display, const Extensions& extensions)
    : display_(std::move(display)),
      root_(DefaultRootWindow(display_.get())),
      extensions_(extensions),
      warps_(WarpWatch::Open(display_.get(), extensions.xinputOpcode)) {
  Display* d = display_.get();

  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  for (int type :
       {XI_RawKeyPress, XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease, XI_RawMotion}) {
    XISetMask(bits, type);
  }
  XIEventMask mask{};
  // Master devices only: each slave's events reach us once, through its master.
  mask.deviceid = XIAllMasterDevices;
  mask.mask_len = sizeof(bits);
  mask.mask = bits;
  XISelectEvents(d, root_, &mask, 1);

  if (extensions_.randrEventBase) {
    XRRSelectInput(d, root_,
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
  }
  RefreshScreen();
  XFlush(d);

  watch_ = std::make_unique<EventLoopWatch>(ConnectionNumber(d), [this] { ProcessBatch(); });
  if (warps_) {
    warpWatch_ = std::make_unique<EventLoopWatch>(warps_->Descriptor(), [this] {
      if (warps_->TakeWarps()) warpPending_ = true;
    });
  }
  ProcessLeftoversSoon();
}

InputSource::~InputSource() {
  // The watches go before the connections they watch.
  warpWatch_.reset();
  watch_.reset();
}

void InputSource::RefreshScreen() {
  primary_ = ReadPrimaryScreen(display_.get(), extensions_.randrEventBase.has_value());
  SetPrimaryScreen(primary_);
  positionStale_ = true;
}

void LimitRest(int ms) {
  gRestMs = std::clamp(ms, 0, kRestMs);
}

void InputSource::ProcessBatch() {
  Display* d = display_.get();
  bool read = false;
  for (int handled = 0; handled < kBatchEvents; ++handled) {
    // Reads from the connection only once what Xlib holds is handled: its queue, whose memory
    // it never gives back, holds no more than the connection held at one time. One read a
    // batch: Xlib reads all there is, and what comes later makes the connection readable
    // again. Another look would cost a system call after every move between ticks.
    if (XEventsQueued(d, QueuedAlready) == 0) {
      if (read || XEventsQueued(d, QueuedAfterReading) == 0) {
        if (handled > 0 && handled <= kRestAfterAtMost && gRestMs > 0) watch_->RestThenRun(gRestMs);
        return;
      }
      read = true;
    }
    HandleNextEvent();
  }
  // The rest waits for the next turn, after the timers and windows have had theirs; the
  // connection does not announce what Xlib has already read.
  watch_->RunAgainSoon();
}

void InputSource::ProcessQueued() {
  while (XEventsQueued(display_.get(), QueuedAlready) > 0) HandleNextEvent();
}

void InputSource::ProcessLeftoversSoon() const {
  if (XEventsQueued(display_.get(), QueuedAlready) > 0) watch_->RunAgainSoon();
}

void InputSource::HandleNextEvent() {
  Display* d = display_.get();
  XEvent event;
  XNextEvent(d, &event);
  if (event.xcookie.type == GenericEvent && event.xcookie.extension == extensions_.xinputOpcode) {
    const EventData data(d, event.xcookie);
    if (data.Get() != nullptr)
      HandleRawEvent(event.xcookie.evtype, *static_cast<const XIRawEvent*>(data.Get()));
  } else if (extensions_.randrEventBase &&
             (event.type == *extensions_.randrEventBase + RRScreenChangeNotify ||
              event.type == *extensions_.randrEventBase + RRNotify)) {
    // Keeps Xlib's idea of the screen's size up to date for the fallback without a primary.
    XRRUpdateConfiguration(&event);
    RefreshScreen();
  } else if (event.type == MappingNotify) {
    XRefreshKeyboardMapping(&event.xmapping);
  }
}

void InputSource::CatchUp(CatchUpReach reach) {
  const bool sentToo = reach == CatchUpReach::Sent;
  // What has arrived first, read a piece at a time: a round trip would read it all into Xlib's
  // queue at once, and the queue never gives its memory back.
  Display* d = display_.get();
  // Each turn of the event loop looks at the connections before the tick's timer runs; only
  // while a watch rests, or when a round trip is asked for anyway, is a look of our own worth
  // its system calls.
  const bool readEvents = sentToo || !watch_->Watching();
  for (int handled = 0;; ++handled) {
    if (XEventsQueued(d, QueuedAlready) == 0 &&
        (!readEvents || XEventsQueued(d, QueuedAfterReading) == 0)) {
      break;
    }
    if (handled == kCatchUpEvents) {
      // A flood outruns the program: the tick goes on with what is known, and the batches
      // between ticks take on the rest.
      watch_->RunAgainSoon();
      return;
    }
    HandleNextEvent();
  }
  // What moved the pointer stays pending, warps too.
  if (reach == CatchUpReach::EventsOnly) return;
  // Without RECORD a warp goes unseen, so the pointer is asked for every time.
  const bool warped = warps_ == nullptr || std::exchange(warpPending_, false) ||
                      (readEvents && warps_->TakeWarps());
  if (!sentToo && !motionPending_ && !warped && !positionStale_) return;
  // The server answers after every event it sent before the request, and Xlib queues those
  // while it waits for the answer, so handling the queue hands all of them on.
  const std::optional<win::POINT> position = QueryPointer();
  ProcessQueued();
  if (position) ReportMove(*position, motionPending_);
  motionPending_ = false;
  positionStale_ = false;
}

void InputSource::HandleRawEvent(int type, const XIRawEvent& event) {
  switch (type) {
    case XI_RawMotion:
      motionPending_ = true;
      if (CollectingMouseMotion()) CollectRawMotion(event);
      return;
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
      HandleButton(static_cast<unsigned>(event.detail), type == XI_RawButtonPress);
      return;
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
      HandleKey(static_cast<unsigned>(event.detail), type == XI_RawKeyPress);
      return;
    default:
      return;
  }
}

void InputSource::CollectRawMotion(const XIRawEvent& event) {
  const DeviceAxes& axes = AxesOf(event.sourceid);
  // raw_values holds the values of the valuators set in the mask, in valuator order.
  std::optional<double> values[2];
  int value = 0;
  for (int valuator = 0; valuator < 2 && valuator < event.valuators.mask_len * 8; ++valuator) {
    if (!XIMaskIsSet(event.valuators.mask, valuator)) continue;
    values[valuator] = event.raw_values[value++];
  }
  if (axes.relative) {
    AddMouseMotion(values[0].value_or(0.0), values[1].value_or(0.0));
    return;
  }
  // A device that says where it is spans the whole X screen.
  Display* d = display_.get();
  const int screen = DefaultScreen(d);
  const MotionCounts motion =
      absolutePlaces_.Take(event.sourceid, values[0], values[1], axes.x, axes.y,
                           DisplayWidth(d, screen), DisplayHeight(d, screen));
  if (motion.dx != 0.0 || motion.dy != 0.0) AddMouseMotion(motion.dx, motion.dy);
}

const InputSource::DeviceAxes& InputSource::AxesOf(int device) {
  if (const auto known = devices_.find(device); known != devices_.end()) return known->second;
  DeviceAxes axes;
  int count = 0;
  ErrorTrap trap(display_.get());
  if (XIDeviceInfo* info = XIQueryDevice(display_.get(), device, &count)) {
    for (int c = 0; c < info->num_classes; ++c) {
      const auto* valuator = reinterpret_cast<const XIValuatorClassInfo*>(info->classes[c]);
      if (valuator->type != XIValuatorClass || valuator->number > 1) continue;
      (valuator->number == 0 ? axes.x : axes.y) = {valuator->min, valuator->max};
      if (valuator->number == 0) axes.relative = valuator->mode == XIModeRelative;
    }
    XIFreeDeviceInfo(info);
  }
  // A device the server would not describe moves nothing: its ranges span nothing.
  if (trap.Failed()) axes = {};
  return devices_[device] = axes;
}

std::optional<win::POINT> InputSource::QueryPointer(unsigned* buttonMask) const {
  // xcb's own request: Xlib's way to the same answer reads the connection four times more,
  // and between ticks this is asked after every move. Xlib's requests still waiting in its
  // buffer go out first.
  Display* d = display_.get();
  xcb_connection_t* connection = XGetXCBConnection(d);
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root_), nullptr);
  // The events that came before the answer wait in xcb's queue now, which the connection does
  // not announce again. Xlib takes them into its own while its own is empty (as it is after a
  // catch-up's events); while it holds some, it leaves them there, and the batch the caller
  // asks for (ProcessLeftoversSoon) takes them once Xlib's queue is handled.
  XEventsQueued(d, QueuedAfterReading);
  if (reply == nullptr) return std::nullopt;  // the connection broke; Xlib says so next
  const unsigned mask = reply->mask;
  const bool sameScreen = reply->same_screen != 0;
  const win::POINT root{reply->root_x, reply->root_y};
  std::free(reply);
  if (buttonMask != nullptr) *buttonMask = mask;
  // On another X screen the pointer is on no screen of ours.
  if (!sameScreen) return std::nullopt;
  // Relative to the primary screen's top-left corner, as Windows' coordinates are.
  return win::POINT{root.x - primary_.x, root.y - primary_.y};
}

void InputSource::ReportMove(win::POINT position, bool always, win::DWORD flags) {
  if (!always && lastReported_ && lastReported_->x == position.x &&
      lastReported_->y == position.y) {
    return;
  }
  lastReported_ = position;
  const win::MSLLHOOKSTRUCT record = MouseRecord(position, 0, flags);
  registrations_.Call(HookKind::Mouse, win::WM_MOUSEMOVE, &record);
}

void InputSource::HandleButton(unsigned button, bool down) {
  const auto message = MouseMessageOfXButton(button, down);
  if (!message) return;
  const win::POINT position = lastReported_.value_or(win::POINT{0, 0});
  const win::MSLLHOOKSTRUCT record = MouseRecord(position, message->mouseData);
  registrations_.Call(HookKind::Mouse, message->message, &record);
}

void InputSource::HandleKey(unsigned keycode, bool down) {
  // The unshifted symbol of the first group: one code per key, whatever the modifiers.
  const KeySym keysym = XkbKeycodeToKeysym(display_.get(), static_cast<KeyCode>(keycode), 0, 0);
  const std::uint8_t vk = VirtualKeyOf(keysym);
  if (vk == 0) return;
  const unsigned message = keyMessages_.MessageFor(vk, down);
  const win::KBDLLHOOKSTRUCT record = KeyRecord(vk, keycode - kKeycodeOffset, message);
  registrations_.Call(HookKind::Keyboard, message, &record);
}

void InputSource::InjectAbsoluteMove(const AbsoluteMove& move) {
  if (primary_.width <= 0 || primary_.height <= 0) return;
  Display* d = display_.get();
  const int x = AbsoluteToPixel(move.dx, primary_.x, primary_.width);
  const int y = AbsoluteToPixel(move.dy, primary_.y, primary_.height);
  // An absolute device's next place is where it starts again.
  absolutePlaces_.Forget();
  // A warp, not XTest's fake motion: the server hands fake motion to every client as raw motion
  // of the XTEST device, carrying the target's coordinates, which the stick modes that follow
  // the mouse (ours, and a game's relative mouse) would take for counts of a mouse. A warp
  // moves the pointer without any raw event, as a game's own centring does.
  XWarpPointer(d, None, root_, 0, 0, 0, 0, x, y);
  // The server handles the move before it answers the query, so the answer is its result (or
  // where a grab confined the pointer).
  if (const auto position = QueryPointer()) ReportMove(*position, true, win::LLMHF_INJECTED);
  ProcessLeftoversSoon();
}

bool InputSource::IsDownNow(std::int32_t code) const {
  Display* d = display_.get();
  unsigned buttonMask = 0;
  switch (code) {
    case vk::kLeftButton:
      buttonMask = Button1Mask;
      break;
    case vk::kMiddleButton:
      buttonMask = Button2Mask;
      break;
    case vk::kRightButton:
      buttonMask = Button3Mask;
      break;
    default:
      break;
  }
  if (buttonMask != 0) {
    unsigned buttons = 0;
    QueryPointer(&buttons);
    // What the answer brought along is handed on soon, not left in Xlib's queue.
    ProcessLeftoversSoon();
    return (buttons & buttonMask) != 0;
  }
  const std::optional<unsigned> kernelCode = KernelCodeOfSeenKey(code);
  if (!kernelCode) return true;
  const unsigned keycode = *kernelCode + kKeycodeOffset;
  if (keycode > 255) return true;
  char keys[32] = {};
  XQueryKeymap(d, keys);
  ProcessLeftoversSoon();
  return (static_cast<unsigned char>(keys[keycode / 8]) & (1U << (keycode % 8))) != 0;
}

}  // namespace stickvane::platform::x11
