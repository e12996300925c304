#pragma once
// Plays the user of a modal window from a second thread: waits for the window to appear, then
// answers it, while the test's thread sits in the modal loop.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace stickvane::ui::toolkit_test {

// Long enough for a loaded machine; a passing test never waits this long.
constexpr auto kModalWait = std::chrono::seconds(20);

class ModalAnswer {
 public:
  // answer runs on the helper thread with the window found by class and title.
  ModalAnswer(std::string windowClass, std::string title, std::function<void(HWND)> answer)
      : thread_([=, this] {
          const auto deadline = std::chrono::steady_clock::now() + kModalWait;
          while (std::chrono::steady_clock::now() < deadline) {
            if (HWND window = FindWindowA(windowClass.c_str(), title.c_str())) {
              found_ = true;
              answer(window);
              return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~ModalAnswer() { Join(); }
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;

  // True once the window was found and answered.
  bool Join() {
    if (thread_.joinable()) thread_.join();
    return found_;
  }

 private:
  bool found_ = false;
  std::thread thread_;
};

inline std::string TextOf(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

}  // namespace stickvane::ui::toolkit_test
