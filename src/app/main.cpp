#include "app/program.h"

int main() {
  return stickvane::RunProgram();
}
