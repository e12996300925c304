#!/usr/bin/env bash
# Checks that the tracked sources keep the one style, changing nothing: the C and C++ files as
# clang-format writes them (.clang-format), and the shell scripts free of shellcheck's findings.
# Prints what differs and fails. `clang-format -i <file>` rewrites a file in the style.
set -euo pipefail
cd "$(dirname "$0")/.."

sources=()
scripts=()
while IFS= read -r file; do
  case "$file" in
    *.c | *.cpp | *.h) sources+=("$file") ;;
    *.sh) scripts+=("$file") ;;
    *)
      # Scripts without the ending, such as .ci/run, by their first line.
      if [ -f "$file" ] && head -n 1 "$file" | grep -qE '^#!.*[/ ](ba)?sh$'; then
        scripts+=("$file")
      fi
      ;;
  esac
done < <(git ls-files)

echo "clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -n 1): ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"
echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p'): ${#scripts[@]} scripts"
# -x follows the sourced helpers, which the scripts name relative to themselves.
shellcheck -x "${scripts[@]}"
echo "style: ok"
