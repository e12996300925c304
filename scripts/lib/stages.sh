# shellcheck shell=bash
# Times the stages of the project's scripts. The outermost script that sources this file prints a
# table of every stage when it ends, failed or not, with the stages of the scripts it calls, so
# that a slow stage shows.
#
#   stage <name> <command...>   runs the command as one stage; its status is the command's
#   stage_note <name> <seconds> a row that a stage measured inside itself (indented)

if [ -z "${STICKVANE_STAGE_TIMES:-}" ]; then
  STICKVANE_STAGE_TIMES=$(mktemp "${TMPDIR:-/tmp}/stickvane-stages.XXXXXX")
  export STICKVANE_STAGE_TIMES
  _stages_started=$SECONDS
  _stages_print() {
    local status=$?
    echo
    echo "== time per stage"
    awk -F '\t' '{ printf "%-34s %6s s  %s\n", $1, $2, $3 }' "$STICKVANE_STAGE_TIMES"
    printf '%-34s %6s s\n' "all" $((SECONDS - _stages_started))
    rm -f "$STICKVANE_STAGE_TIMES" "$STICKVANE_STAGE_TIMES.notes"
    return $status
  }
  trap _stages_print EXIT
fi

stage() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  local result=ok
  [ "$status" -eq 0 ] || result="failed ($status)"
  printf '%s\t%d\t%s\n' "$name" $((SECONDS - start)) "$result" >>"$STICKVANE_STAGE_TIMES"
  # The rows the stage measured inside itself go below its own.
  if [ -f "$STICKVANE_STAGE_TIMES.notes" ]; then
    cat "$STICKVANE_STAGE_TIMES.notes" >>"$STICKVANE_STAGE_TIMES"
    rm -f "$STICKVANE_STAGE_TIMES.notes"
  fi
  return "$status"
}

stage_note() {
  printf '  %s\t%s\t\n' "$1" "$2" >>"$STICKVANE_STAGE_TIMES.notes"
}
