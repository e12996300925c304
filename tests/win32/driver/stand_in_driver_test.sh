#!/bin/sh
# Installs the stand-in driver in the session's Wine prefix as a demand-start kernel service,
# starts it, runs the client against its control device, and stops it again.
#
#   stand_in_driver_test.sh <wine-run.sh> <wine folder> <driver.sys> <client.exe>
set -eu
if [ $# -ne 4 ]; then
  echo "usage: $0 <wine-run.sh> <wine folder> <driver.sys> <client.exe>" >&2
  exit 2
fi
run=$1
dir=$2
driver=$3
client=$4
service=VextorStandIn

wine_do() {
  "$run" "$dir" "$@"
}

driver_path=$(wine_do winepath -w "$driver" | tr -d '\r')
printf "driver: %s\n" "$driver_path"

if ! wine_do sc query "$service" >/dev/null 2>&1; then
  wine_do sc create "$service" type= kernel start= demand binPath= "$driver_path"
fi
# The session's wineserver outlives each program, so the driver started here stays loaded
# for the client started next.
wine_do net start "$service"
status=0
wine_do "$client" || status=$?
wine_do net stop "$service" || status=1
exit $status
