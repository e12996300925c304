#pragma once
// Shared between the systems' file code.
#include <filesystem>
#include <ios>
#include <istream>
#include <streambuf>
#include <utility>

namespace stickvane::platform::detail {

// Reads an owned handle through a small buffer. `readSome(handle, buffer, size)` gives how
// much it read, 0 at the end, or less than 0 when the read failed, which throws and so puts the
// stream in its bad state.
template <class Owner, auto readSome>
class OwnedReadBuffer final : public std::streambuf {
 public:
  explicit OwnedReadBuffer(Owner owner) : owner_(std::move(owner)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const long count = readSome(owner_.get(), buffer_, sizeof buffer_);
    if (count < 0) throw std::ios_base::failure("read failed");
    if (count == 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + count);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  Owner owner_;
  char buffer_[4096];
};

template <class Owner, auto readSome>
class OwnedReadStream final : public std::istream {
 public:
  explicit OwnedReadStream(Owner owner) : std::istream(nullptr), buffer_(std::move(owner)) {
    rdbuf(&buffer_);
  }

 private:
  OwnedReadBuffer<Owner, readSome> buffer_;
};

// The file a path names once its links are followed, existing or not.
std::filesystem::path ResolveLinks(std::filesystem::path path);
// Removes the temporaries of `target` that earlier saves left behind.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace stickvane::platform::detail
