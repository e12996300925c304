#include "app/program.h"
#include "platform/command_line.h"
#include "platform/library.h"

int main(int argc, char* argv[]) {
  stickvane::platform::SetStartPath(argc > 0 ? argv[0] : nullptr);
  if (!stickvane::platform::ApplyCommandLine(argc, argv)) return 2;
  return stickvane::RunProgram();
}
