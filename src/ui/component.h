#pragma once
// The common base of everything that raises events, so a handler receives its sender as one type
// and shared handlers can tell their senders apart (by Name, or by a cast to read Tag).
#include <functional>
#include <string>
#include <utility>

namespace stickvane::ui {

class Component {
 public:
  explicit Component(std::string name) : name_(std::move(name)) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// Handlers are called with the component that raised the event; program code calling a handler
// itself may pass nullptr.
using NotifyEvent = std::function<void(Component* sender)>;
// The handler may replace the character; '\0' drops the keystroke.
using KeyPressEvent = std::function<void(Component* sender, char& key)>;

}  // namespace stickvane::ui
