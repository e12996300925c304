#include "app/program.h"
#include "platform/command_line.h"

int main(int argc, char* argv[]) {
  if (!stickvane::platform::ApplyCommandLine(argc, argv)) return 2;
  return stickvane::RunProgram();
}
