#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs one of them for a while,
# seeded from the corpus kept in fuzz/corpus/<target>/ and with its dictionary.
#
#   bash scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   bash scripts/fuzz.sh xlsx_reader_fuzzer 600
#
# Targets: xlsx_reader_fuzzer, render_fuzzer, definicoes_fuzzer,
# simulacao_reader_fuzzer, numfmt_fuzzer, cronograma_fuzzer. New inputs that reach new code go to
# build-fuzz/corpus/<target>/ (the kept corpus is only read); a crash leaves its
# input in build-fuzz/artifacts/<target>/ and ends the script with an error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
    echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
    echo "targets: xlsx_reader_fuzzer render_fuzzer definicoes_fuzzer simulacao_reader_fuzzer numfmt_fuzzer cronograma_fuzzer" >&2
    exit 2
}
[ $# -ge 2 ] || usage
target=$1
seconds=$2
shift 2
[[ $seconds =~ ^[0-9]+$ ]] || usage

# What each target reads: its dictionary, the largest input worth trying, and
# its leak suppressions.
dict=() supp=""
case $target in
    xlsx_reader_fuzzer) dict=(-dict="$root/fuzz/xlsx.dict") max_len=200000 ;;
    render_fuzzer) dict=(-dict="$root/fuzz/xlsx.dict") max_len=400000 supp="$root/fuzz/render_fuzzer.supp" ;;
    definicoes_fuzzer) max_len=4096 ;;
    simulacao_reader_fuzzer) dict=(-dict="$root/fuzz/simulacao.dict") max_len=65536 ;;
    numfmt_fuzzer) max_len=256 ;;
    cronograma_fuzzer) max_len=860 ;;
    *) usage ;;
esac

"$root/scripts/deps.sh"
# clang and its runtime libraries (libFuzzer, the sanitizers), when missing.
missing=()
for p in clang libclang-rt-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

out=${FUZZ_BUILD_DIR:-$root/build-fuzz}
if [ ! -f "$out/build.ninja" ]; then
    launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    CC=clang CXX=clang++ cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUANTIVO_FUZZ=ON -DQUANTIVO_TESTS=OFF -DQUANTIVO_BENCH=OFF "${launcher[@]}"
fi
cmake --build "$out" -j "${JOBS:-2}" --target "$target"

seeds="$root/fuzz/corpus/$target"
work="$out/corpus/$target"
artifacts="$out/artifacts/$target"
mkdir -p "$work" "$artifacts"
[ -d "$seeds" ] || seeds=""

export QT_QPA_PLATFORM=offscreen
[ -z "$supp" ] || export LSAN_OPTIONS="suppressions=$supp"
"$out/fuzz/$target" "${dict[@]}" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" "$work" ${seeds:+"$seeds"}
