#include "platform/linux/x11_input_source.h"

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/extensions/XI2proto.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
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
// Not while reports between ticks wait for the input: they are made when the loop has taken
// it. After a larger batch it is watched on at once: during a flood a rest would let the server
// pile events up for us.
constexpr int kRestMs = 10;
constexpr int kRestAfterAtMost = 32;
// The most a catch-up hands on before its round trip: far more than a tick's worth of the
// fastest mouse, far less than a flood.
constexpr int kCatchUpEvents = 4 * kBatchEvents;

// X keycodes are the kernel's key numbers plus 8.
constexpr unsigned kKeycodeOffset = 8;
// Xlib's connection has little to say (a new screen, a new keyboard map): a turn takes this
// many of its events at most.
constexpr int kDisplayBatchEvents = 64;

// An XInput 2 raw event as xcb hands it over: the protocol's 32 bytes, the full sequence number
// xcb puts after them, then the valuator mask, the values and the raw values.
static_assert(sizeof(xXIRawEvent) == 32, "the protocol's raw event is 32 bytes");

struct RawEvent {
  int type = 0;
  unsigned detail = 0;
  int device = 0;
  std::optional<double> x;  // the raw values of the first two valuators, where sent
  std::optional<double> y;
};

std::optional<RawEvent> ReadRawEvent(const xcb_generic_event_t& event, int xinputOpcode) {
  const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
  if ((event.response_type & 0x7f) != XCB_GE_GENERIC || generic.extension != xinputOpcode) {
    return std::nullopt;
  }
  xXIRawEvent wire;
  std::memcpy(&wire, &event, sizeof wire);
  RawEvent raw{wire.evtype, wire.detail, wire.sourceid, {}, {}};
  if (raw.type != XI_RawMotion) return raw;
  // The extra data follows the 32 bytes and xcb's full sequence; its length is in the header.
  const auto* data = reinterpret_cast<const unsigned char*>(&event) + sizeof(xcb_generic_event_t);
  const std::size_t size = std::size_t{wire.length} * 4;
  const std::size_t maskSize = std::size_t{wire.valuators_len} * 4;
  if (maskSize > size) return raw;
  std::uint32_t mask[2] = {};
  std::memcpy(mask, data, std::min<std::size_t>(maskSize, sizeof mask));
  int values = 0;
  for (std::size_t word = 0; word < maskSize / 4; ++word) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data + word * 4, 4);
    values += std::popcount(bits);
  }
  // The values as the device gave them, after the transformed ones.
  const unsigned char* rawValues = data + maskSize + std::size_t(values) * sizeof(FP3232);
  if (maskSize + 2 * std::size_t(values) * sizeof(FP3232) > size) return raw;
  int value = 0;
  for (int valuator = 0; valuator < 2 && valuator < wire.valuators_len * 32; ++valuator) {
    if ((mask[0] & (1U << valuator)) == 0) continue;
    FP3232 fixed;
    std::memcpy(&fixed, rawValues + std::size_t(value++) * sizeof fixed, sizeof fixed);
    const double number = fixed.integral + fixed.frac / 4294967296.0;
    (valuator == 0 ? raw.x : raw.y) = number;
  }
  return raw;
}

void FreeEvent(xcb_generic_event_t* event) {
  std::free(event);
}
using EventPtr = HandleOwner<xcb_generic_event_t*, FreeEvent>;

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

  DisplayPtr raw(OpenDisplay(DisplayString(display.get())));
  if (!raw) return nullptr;
  // Before the first event: from here on xcb alone reads this connection's events.
  XSetEventQueueOwner(raw.get(), XCBOwnsEventQueue);

  return std::unique_ptr<InputSource>(
      new InputSource(std::move(display), std::move(raw), extensions));
}

InputSource::InputSource(DisplayPtr display, DisplayPtr raw, const Extensions& extensions)
    : display_(std::move(display)),
      rawDisplay_(std::move(raw)),
      raw_(XGetXCBConnection(rawDisplay_.get())),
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
  XISelectEvents(rawDisplay_.get(), root_, &mask, 1);
  XFlush(rawDisplay_.get());

  if (extensions_.randrEventBase) {
    XRRSelectInput(d, root_,
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
  }
  RefreshScreen();
  XFlush(d);

  watch_ =
      std::make_unique<EventLoopWatch>(xcb_get_file_descriptor(raw_), [this] { ProcessBatch(); });
  displayWatch_ =
      std::make_unique<EventLoopWatch>(ConnectionNumber(d), [this] { ProcessDisplayEvents(); });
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
  displayWatch_.reset();
  watch_.reset();
  std::free(std::exchange(held_, nullptr));
}

void InputSource::RefreshScreen() {
  primary_ = ReadPrimaryScreen(display_.get(), extensions_.randrEventBase.has_value());
  SetPrimaryScreen(primary_);
  positionStale_ = true;
}

void InputSource::ProcessBatch() {
  for (int handled = 0; handled < kBatchEvents; ++handled) {
    // xcb reads the connection a buffer at a time (4 KiB, some fifty events), and only once
    // what it holds is handled: its queue never holds more than one read brought, however much
    // the server has for us. A read that finds nothing ends the batch; what comes later makes
    // the connection readable again.
    EventPtr event(NextRawEvent(true));
    if (!event) {
      // A broken connection stays readable: Xlib's round trip ends the program as it ends it
      // for the other connection.
      if (xcb_connection_has_error(raw_)) XSync(rawDisplay_.get(), False);
      flooded_ = false;
      if (handled > 0 && handled <= kRestAfterAtMost && !needs_.reportWithinMs)
        watch_->RestThenRun(kRestMs);
      return;
    }
    HandleRawEvent(*event.get());
  }
  // The rest waits for the next turn, after the timers and windows have had theirs; the
  // connection does not announce what xcb has already read.
  flooded_ = true;
  watch_->RunAgainSoon();
}

xcb_generic_event_t* InputSource::NextRawEvent(bool read) {
  if (held_ != nullptr) return std::exchange(held_, nullptr);
  // xcb_poll_for_event hands out what xcb holds before it reads.
  return read ? xcb_poll_for_event(raw_) : xcb_poll_for_queued_event(raw_);
}

bool InputSource::HandOnUpToBound(bool read) {
  for (int handled = 0;; ++handled) {
    EventPtr event(NextRawEvent(read));
    if (!event) return true;
    if (handled == kCatchUpEvents) {
      // A flood outruns the program (or a round trip behind one read much of it): what is known
      // goes on, and the batches between ticks take on the rest.
      held_ = event.release();
      flooded_ = true;
      watch_->RunAgainSoon();
      return false;
    }
    HandleRawEvent(*event.get());
  }
}

void InputSource::ProcessLeftoversSoon() const {
  if (held_ == nullptr) held_ = xcb_poll_for_queued_event(raw_);
  if (held_ != nullptr) watch_->RunAgainSoon();
}

void InputSource::ProcessDisplayEvents() {
  Display* d = display_.get();
  for (int handled = 0; XPending(d) > 0; ++handled) {
    if (handled == kDisplayBatchEvents) {
      displayWatch_->RunAgainSoon();
      return;
    }
    XEvent event;
    XNextEvent(d, &event);
    if (extensions_.randrEventBase &&
        (event.type == *extensions_.randrEventBase + RRScreenChangeNotify ||
         event.type == *extensions_.randrEventBase + RRNotify)) {
      // Keeps Xlib's idea of the screen's size up to date for the fallback without a primary.
      XRRUpdateConfiguration(&event);
      RefreshScreen();
    } else if (event.type == MappingNotify) {
      XRefreshKeyboardMapping(&event.xmapping);
    }
  }
}

void InputSource::CatchUp(CatchUpReach reach) {
  const bool sentToo = reach == CatchUpReach::Sent;
  // Each turn of the event loop looks at the connections before the tick's timer runs; only
  // while a watch rests, or when a round trip is asked for anyway, is a look of our own worth
  // its system calls.
  const bool readEvents = sentToo || !watch_->Watching();
  if (!HandOnUpToBound(readEvents)) return;
  // Caught up with the connection itself: the server holds little for us.
  if (readEvents) flooded_ = false;
  // What moved the pointer stays pending, warps too.
  if (reach == CatchUpReach::Report && !needs_.placeMatters) return;
  // Behind a flood, the server answers only after everything it holds for us, which a round
  // trip would read into memory at once and hand on before the answer. The position waits
  // until the batches have caught up; the tick goes on with the last one.
  if (flooded_ && !sentToo) return;
  // Without RECORD a warp goes unseen, so the pointer is asked for every time.
  const bool warped = warps_ == nullptr || std::exchange(warpPending_, false) ||
                      (readEvents && warps_->TakeWarps());
  if (!sentToo && !motionPending_ && !warped && !positionStale_) return;
  const std::optional<win::POINT> position = AskPointer();
  // The answer brought more than a catch-up hands on: the place comes after the rest, and is
  // asked again once the batches have caught up.
  if (flooded_) {
    positionStale_ = true;
    return;
  }
  if (position) ReportMove(*position, motionPending_);
  motionPending_ = false;
  positionStale_ = false;
}

void InputSource::HandleRawEvent(const xcb_generic_event_t& event) {
  // Anything else on this connection (an error of ours) concerns no procedure.
  const std::optional<RawEvent> raw = ReadRawEvent(event, extensions_.xinputOpcode);
  if (!raw) return;
  switch (raw->type) {
    case XI_RawMotion:
      motionPending_ = true;
      if (CollectingMouseMotion()) CollectRawMotion(raw->device, raw->x, raw->y);
      return;
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
      HandleButton(raw->detail, raw->type == XI_RawButtonPress);
      return;
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
      HandleKey(raw->detail, raw->type == XI_RawKeyPress);
      return;
    default:
      return;
  }
}

void InputSource::CollectRawMotion(int device, std::optional<double> x, std::optional<double> y) {
  const DeviceAxes& axes = AxesOf(device);
  if (axes.relative) {
    AddMouseMotion(x.value_or(0.0), y.value_or(0.0));
    return;
  }
  // A device that says where it is spans the whole X screen.
  Display* d = display_.get();
  const int screen = DefaultScreen(d);
  const MotionCounts motion = absolutePlaces_.Take(
      device, x, y, axes.x, axes.y, DisplayWidth(d, screen), DisplayHeight(d, screen));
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

std::optional<win::POINT> InputSource::AskPointer(unsigned* buttonMask) {
  // On the raw events' connection: the answer comes after every event sent before it. xcb
  // queues those while it waits for the answer, and the connection does not announce them
  // again: they are handed on here.
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(raw_, xcb_query_pointer(raw_, root_), nullptr);
  HandOnUpToBound(false);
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
  const int x = AbsoluteToPixel(move.dx, primary_.x, primary_.width);
  const int y = AbsoluteToPixel(move.dy, primary_.y, primary_.height);
  // An absolute device's next place is where it starts again.
  absolutePlaces_.Forget();
  // A warp, not XTest's fake motion: the server hands fake motion to every client as raw motion
  // of the XTEST device, carrying the target's coordinates, which the stick modes that follow
  // the mouse (ours, and a game's relative mouse) would take for counts of a mouse. A warp
  // moves the pointer without any raw event, as a game's own centring does. Sent on the
  // connection the query goes on, so that the server has carried it out before it answers.
  xcb_warp_pointer(raw_, XCB_NONE, static_cast<xcb_window_t>(root_), 0, 0, 0, 0,
                   static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  // The server handles the move before it answers the query, so the answer is its result (or
  // where a grab confined the pointer); the events from before the move go first.
  if (const auto position = AskPointer()) ReportMove(*position, true, win::LLMHF_INJECTED);
}

bool InputSource::IsDownNow(std::int32_t code) {
  const std::optional<unsigned> kernelCode = KernelCodeOf(code);
  if (!kernelCode) return true;
  if (const unsigned buttonMask = CoreMaskOfKernelButton(*kernelCode); buttonMask != 0) {
    unsigned buttons = 0;
    AskPointer(&buttons);
    return (buttons & buttonMask) != 0;
  }
  Display* d = display_.get();
  const unsigned keycode = *kernelCode + kKeycodeOffset;
  if (keycode > 255) return true;
  char keys[32] = {};
  XQueryKeymap(d, keys);
  return (static_cast<unsigned char>(keys[keycode / 8]) & (1U << (keycode % 8))) != 0;
}

}  // namespace stickvane::platform::x11
