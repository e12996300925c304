#include "app/program.h"
#include "platform/library.h"

int main(int argc, char** argv) {
  stickvane::platform::SetStartPath(argc > 0 ? argv[0] : nullptr);
  return stickvane::RunProgram();
}
