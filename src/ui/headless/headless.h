#pragma once
// The headless backend: no native windows. Tests drive the controls directly and use these
// functions for everything a window system would deliver: queued messages, timer ticks on a
// virtual clock, answers to modal boxes and file dialogs, the regional decimal separator.
// Nothing here ever waits for real time; where a real program would wait forever, these
// functions throw std::logic_error instead. So does ProcessMessages when it is called 100000
// times in a row with nothing queued: only a busy-wait loop does that, and here it never ends.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace stickvane::ui::headless {

// Back to the starting state: empty queue, virtual clock at 0, no timers, no recorded boxes or
// dialogs, no queued answers, no hooks, '.' as the decimal separator, the default time limit.
void Reset();

// Queues work as a window message; it runs inside ProcessMessages, WaitMessage, the message
// loop, a modal box or dialog, or AdvanceTime.
void PostMessage(std::function<void()> work);

// Input the window system has sent and not yet handed over, as an X connection's can be: while
// deferred, what waits for it (Application::ReleaseUserInput) waits until DeliverSentInput.
void DeferSentInput(bool defer);
void DeliverSentInput();
std::size_t PendingMessages();

// Virtual milliseconds since Reset.
std::int64_t Now();
// Moves the clock forward by ms. As in a real loop a tick is only delivered once the queue is
// empty: before each due tick the queued work runs; then the tick fires with Now() at its time.
// Several timers due at the same time fire in the order they were started.
void AdvanceTime(std::int64_t ms);
// The number of timers running now.
int RunningTimers();

// Thrown where the clock would have to pass the time limit: a loop that only timers keep alive
// stops there instead of running for ever.
class TimeLimitReached : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};
// The latest virtual time WaitMessage and the message loop may advance to (default 60000 ms).
void SetTimeLimit(std::int64_t ms);

// Hint timings as the application last set them.
const HintTimings& LastHintTimings();

struct MessageBoxRecord {
  std::string text;
  std::string caption;
  MessageIcon icon;
};
// Every box shown since Reset, in order.
const std::vector<MessageBoxRecord>& MessageBoxes();
// Runs while a box is open (before the box handles the queued work and is answered with OK).
void WhileMessageBoxOpen(std::function<void(const MessageBoxRecord&)> hook);

struct FileDialogRecord {
  std::string name;
  FileDialogKind kind;
  std::string filter;
  std::string defaultExt;
  std::string startFileName;  // FileName when Execute was called
  FileDialogOptions options;
};
// The answers to the next dialogs, in order: a file name, or std::nullopt to cancel. A dialog
// with no answer queued throws std::logic_error.
void AnswerFileDialog(std::optional<std::string> fileName);
// Every dialog executed since Reset, in order.
const std::vector<FileDialogRecord>& FileDialogs();
// Runs while a dialog is open (before it handles the queued work and takes its answer).
void WhileFileDialogOpen(std::function<void(const FileDialogRecord&)> hook);

void SetDecimalSeparator(char separator);

}  // namespace stickvane::ui::headless
