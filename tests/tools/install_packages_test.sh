#!/bin/sh
# Checks tools/install-packages against stand-ins for dpkg-query, id, sudo and apt-get, so that
# every kind of user is covered without touching the machine's packages.
set -u
script="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
passed=0
# What the stand-in apt-get does beyond recording its call; a scenario may set it.
apt_body=''

# stub NAME BODY: a stand-in command that records its call in calls.log.
stub() {
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls.log"\n%s\n' "$1" "$scratch" "$2" >"$scratch/bin/$1"
  chmod +x "$scratch/bin/$1"
}

# scenario NAME UID SUDO(none|denied|works) INSTALLED EXPECT_RC EXPECT_OUTPUT EXPECT_CALLS PACKAGES...
scenario() {
  name=$1 uid=$2 sudo=$3 installed=$4 want_rc=$5 want_out=$6 want_calls=$7
  shift 7
  rm -rf "$scratch/bin" "$scratch/calls.log"
  mkdir "$scratch/bin"
  ln -s "$(command -v env)" "$scratch/bin/env"
  : >"$scratch/calls.log"
  printf '#!/bin/sh\necho %s\n' "$uid" >"$scratch/bin/id" && chmod +x "$scratch/bin/id"
  printf '#!/bin/sh\ncase " %s " in *" $3 "*) printf "install ok installed";; *) exit 1;; esac\n' \
    "$installed" >"$scratch/bin/dpkg-query" && chmod +x "$scratch/bin/dpkg-query"
  stub apt-get "$apt_body"
  case $sudo in
    denied) stub sudo 'echo "user is not in the sudoers file" >&2; exit 1' ;;
    works) stub sudo '[ "$1" = -n ] && shift; [ "$1" = true ] && exit 0; exec "$@"' ;;
  esac
  out=$(PATH="$scratch/bin" /bin/sh "$script" "$@" 2>&1 </dev/null)
  rc=$?
  calls=$(tr '\n' ';' <"$scratch/calls.log")
  if [ "$rc" != "$want_rc" ] || [ "$out" != "$want_out" ] || [ "$calls" != "$want_calls" ]; then
    echo "FAIL $name: rc=$rc output=[$out] calls=[$calls]"
    failures=$((failures + 1))
  else
    echo "ok   $name"
    passed=$((passed + 1))
  fi
}

admin="Missing Debian packages: tmux clang
Ask an administrator to run: apt-get update && apt-get install -y --no-install-recommends tmux clang"
install_calls="apt-get update -qq;apt-get install -y -qq --no-install-recommends tmux clang;"

scenario "all there, no sudo asked" 1000 works "make tmux clang" 0 "" "" make tmux clang
scenario "all there, no sudo at all" 1000 none "make tmux clang" 0 "" "" make tmux clang
scenario "root installs directly" 0 none "make" 0 "Installing: tmux clang" "$install_calls" make tmux clang
scenario "user with sudo" 1000 works "make" 0 "Installing: tmux clang" \
  "sudo -n true;sudo apt-get update -qq;apt-get update -qq;sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends tmux clang;apt-get install -y -qq --no-install-recommends tmux clang;" \
  make tmux clang
scenario "user without sudo" 1000 none "make" 1 "$admin" "" make tmux clang
scenario "user not in sudoers" 1000 denied "make" 1 "$admin" "sudo -n true;" make tmux clang

scenario "a package two groups name is listed once" 1000 none "make" 1 "$admin" "" \
  make tmux clang tmux make

# apt's note that debconf delays configuring without apt-utils is dropped; its errors are not.
apt_body='[ "$1" = install ] || exit 0
echo "debconf: delaying package configuration, since apt-utils is not installed" >&2
echo "Setting up tmux" ; [ -z "$APT_FAILS" ] && exit 0
echo "E: Unable to fetch some archives" >&2; exit 100'
scenario "apt's debconf note is not shown" 0 none "make" 0 "Installing: tmux clang" \
  "$install_calls" make tmux clang
export APT_FAILS=1
scenario "apt's errors and status are kept" 0 none "make" 100 \
  "Installing: tmux clang
E: Unable to fetch some archives" "$install_calls" make tmux clang
unset APT_FAILS
apt_body=''

# `make test` names every package of all its stages in its first install, so that a user who
# must ask an administrator asks once.
root=$(cd "$(dirname "$script")/.." && pwd)
if command -v make >/dev/null 2>&1; then
  installs=$(cd "$root" && make -n test 2>/dev/null | grep '^tools/install-packages ')
  first=$(printf '%s\n' "$installs" | head -n 1)
  left_out=""
  for package in $(printf '%s\n' "$installs" | sed 's/^tools\/install-packages //'); do
    case " $first " in *" $package "*) ;; *) left_out="$left_out $package" ;; esac
  done
  if [ -n "$installs" ] && [ -z "$left_out" ]; then
    echo "ok   make test checks every package first"
    passed=$((passed + 1))
  else
    echo "FAIL make test checks every package first: left out [$left_out] of [$first]"
    failures=$((failures + 1))
  fi
fi

echo "$passed passed, $failures failed"
[ "$failures" = 0 ]
