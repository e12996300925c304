#include "platform/linux/x11_input_source.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <chrono>

#include "platform/linux/mouse_buttons.h"
#include "platform/linux/randr_screen.h"

namespace stickvane::platform::x11 {

namespace {

// A pointer moved by a warp (xdotool's mousemove, or a game centring it) makes no raw event,
// so the position is also looked at this often.
constexpr int kPointerPollMs = 15;

// Flags of the Windows records.
constexpr win::DWORD kInjected = 0x01;  // LLMHF_INJECTED
constexpr win::DWORD kAltDown = 0x20;   // LLKHF_ALTDOWN
constexpr win::DWORD kKeyUp = 0x80;     // LLKHF_UP

// X keycodes are the kernel's key numbers plus 8.
constexpr unsigned kKeycodeOffset = 8;

std::unique_ptr<InputSource> gSource;

// Milliseconds of a steady clock, as the records' time stamps are on Windows.
win::DWORD Now() {
  using namespace std::chrono;
  return static_cast<win::DWORD>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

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

InputSource* InputSource::Current() {
  return gSource.get();
}

void* InputSource::Register(HookKind kind, hook::HookProc procedure) {
  if (procedure == nullptr) return nullptr;
  if (!gSource) gSource = Open();
  if (!gSource) return nullptr;
  gSource->registrations_.push_back(std::make_unique<Registration>(Registration{kind, procedure}));
  return gSource->registrations_.back().get();
}

void InputSource::Unregister(void* registration) {
  if (!gSource) return;
  auto& list = gSource->registrations_;
  std::erase_if(list, [&](const auto& entry) { return entry.get() == registration; });
  if (list.empty()) gSource.reset();
}

std::unique_ptr<InputSource> InputSource::Open() {
  DisplayPtr display(XOpenDisplay(nullptr));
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
  int opcode = 0;
  extensions.xtest = XTestQueryExtension(display.get(), &event, &error, &major, &opcode) != 0;

  return std::unique_ptr<InputSource>(new InputSource(std::move(display), extensions));
}

InputSource::InputSource(DisplayPtr display, const Extensions& extensions)
    : display_(std::move(display)),
      root_(DefaultRootWindow(display_.get())),
      extensions_(extensions) {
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

  watch_ = std::make_unique<EventLoopWatch>(
      ConnectionNumber(d), [this] { ProcessEvents(); }, kPointerPollMs,
      [this] {
        // Xlib may have read events into its queue while waiting for another reply, where
        // the socket watch cannot see them.
        ProcessEvents();
        ReportPointer(false);
      });
}

InputSource::~InputSource() {
  // The watch goes before the connection it watches.
  watch_.reset();
}

void InputSource::RefreshScreen() {
  primary_ = ReadPrimaryScreen(display_.get(), extensions_.randrEventBase.has_value());
  SetPrimaryScreen(primary_);
}

void InputSource::ProcessEvents() {
  Display* d = display_.get();
  while (XPending(d) > 0) {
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
  FlushMotion();
}

void InputSource::HandleRawEvent(int type, const XIRawEvent& event) {
  switch (type) {
    case XI_RawMotion:
      // Raw motion carries device units, not a screen position; the position is read once
      // for a whole batch of motion.
      motionPending_ = true;
      return;
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
      FlushMotion();
      HandleButton(static_cast<unsigned>(event.detail), type == XI_RawButtonPress);
      return;
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
      FlushMotion();
      HandleKey(static_cast<unsigned>(event.detail), type == XI_RawKeyPress);
      return;
    default:
      return;
  }
}

void InputSource::FlushMotion() {
  if (!motionPending_) return;
  motionPending_ = false;
  ReportPointer(true);
}

void InputSource::ReportPointer(bool always, win::DWORD flags) {
  Window rootReturn = None;
  Window child = None;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned int buttons = 0;
  // False when the pointer is on another X screen, where it is not on the primary screen.
  if (!XQueryPointer(display_.get(), root_, &rootReturn, &child, &rootX, &rootY, &windowX, &windowY,
                     &buttons)) {
    return;
  }
  // Relative to the primary screen's top-left corner, as Windows' coordinates are.
  const win::POINT position{rootX - primary_.x, rootY - primary_.y};
  if (!always && lastReported_ && lastReported_->x == position.x &&
      lastReported_->y == position.y) {
    return;
  }
  lastReported_ = position;
  const win::MSLLHOOKSTRUCT record{position, 0, flags, Now(), 0};
  CallProcedures(HookKind::Mouse, win::WM_MOUSEMOVE, &record);
}

void InputSource::HandleButton(unsigned button, bool down) {
  const auto message = MouseMessageOf(button, down);
  if (!message) return;
  const win::POINT position = lastReported_.value_or(win::POINT{0, 0});
  const win::MSLLHOOKSTRUCT record{position, message->mouseData, 0, Now(), 0};
  CallProcedures(HookKind::Mouse, message->message, &record);
}

void InputSource::HandleKey(unsigned keycode, bool down) {
  // The unshifted symbol of the first group: one code per key, whatever the modifiers.
  const KeySym keysym = XkbKeycodeToKeysym(display_.get(), static_cast<KeyCode>(keycode), 0, 0);
  const std::uint8_t vk = VirtualKeyOf(keysym);
  if (vk == 0) return;
  const unsigned message = keyMessages_.MessageFor(vk, down);
  win::DWORD flags = down ? 0 : kKeyUp;
  if (message == win::WM_SYSKEYDOWN || message == win::WM_SYSKEYUP) flags |= kAltDown;
  const win::KBDLLHOOKSTRUCT record{vk, keycode - kKeycodeOffset, flags, Now(), 0};
  CallProcedures(HookKind::Keyboard, message, &record);
}

void InputSource::CallProcedures(HookKind kind, unsigned message, const void* record) {
  // A copy: nothing stops a procedure from running code that installs or removes a hook.
  std::vector<hook::HookProc> procedures;
  for (const auto& registration : registrations_) {
    if (registration->kind == kind) procedures.push_back(registration->procedure);
  }
  for (hook::HookProc procedure : procedures) {
    procedure(0, message, reinterpret_cast<win::LPARAM>(record));
  }
}

void InputSource::InjectAbsoluteMove(const AbsoluteMove& move) {
  if (primary_.width <= 0 || primary_.height <= 0) return;
  Display* d = display_.get();
  const int x = AbsoluteToPixel(move.dx, primary_.x, primary_.width);
  const int y = AbsoluteToPixel(move.dy, primary_.y, primary_.height);
  if (extensions_.xtest) {
    // Screen -1: the screen the pointer is on.
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
  } else {
    XWarpPointer(d, None, root_, 0, 0, 0, 0, x, y);
  }
  // Once the server has handled the move, the pointer query below sees its result.
  XSync(d, False);
  ReportPointer(true, kInjected);
}

}  // namespace stickvane::platform::x11
