#pragma once
// The input record and the joystick report are packed, so their fields may be unaligned: tests
// read them by value, never by reference. GoogleTest's assertions take their arguments by
// reference, and a reference to an unaligned field is undefined behaviour.
namespace stickvane::test {

template <typename T>
T Value(T field) {
  return field;
}

}  // namespace stickvane::test
