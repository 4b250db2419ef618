#!/usr/bin/env bash
# Tries scripts/run from another directory, on a copy of the project that was never built.
set -euo pipefail

project=$(dirname "$(realpath "$0")")/..
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir 'a copy' tools
cp -r "$project"/{CMakeLists.txt,scripts,console,cp850console,calculators,conditions,numbases} 'a copy'

# expect NAME INPUT STATUS OUTPUT ERRORS [ARGUMENT]: OUTPUT and ERRORS are glob patterns.
# shellcheck disable=SC2053
expect() {
    local status=0
    PATH=${path:-$PATH} 'a copy/scripts/run' "${@:6}" <<<"$2" >output 2>errors || status=$?
    if [[ $status != "$3" || $(<output) != $4 || $(<errors) != $5 ]]; then
        echo "$1: status $status"
        cat output errors
        exit 1
    fi
}

expect 'no name' '' 2 '' '*bodyindex*redgreen*radixstream'
expect 'a path is no name' '' 2 '' '*bodyindex*' ../bin/redgreen
expect 'first call' '180 75 m n' 0 $'\nDies ist*Größe*23.1481*Tschüss*Mal!' '' bodyindex
expect 'exit status' '' 1 '*vorzeitig beendet.' '' radixprint

# A machine that has everything but cmake.
for tool in bash basename cat dirname env g++ ln make nproc realpath; do
    ln -s "$(command -v "$tool")" tools
done
path=$work/tools expect 'no apt' '' 1 '' '*install: cmake' redgreen

# The same machine with an apt-get that is noisy and swallows its input.
ln -s "$(command -v env)" tools/sudo
cat >tools/apt-get <<END
#!/bin/sh
cat
echo "apt-get \$*"
[ "\$1" = update ] || ln -s '$(command -v cmake)' '$work/tools'
END
chmod +x tools/apt-get
path=$work/tools expect 'installation' 255 0 $'\nGeben Sie*0xff*' \
    'Installing missing packages: cmake*apt-get install*recommends cmake' radixprint

sed -i 's/GRÜN/GRÉN/' 'a copy/conditions/redgreen/redgreen.cpp'
expect 'an unknown letter fails the build' '' 1 '' '*redgreen.cpp*error*' redgreen
