#!/usr/bin/env bash
# Installs the Debian packages Quantivo needs to build, test and run, when missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev
    libxlsxwriter-dev libzip-dev zlib1g-dev libqpdf-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-crosextra-carlito fonts-dejavu-core fonts-liberation2
    qt6-translations-l10n
    locales
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The users' locale: the tests run under pt_BR.UTF-8 (decimal comma), so that
# nothing the program writes or reads can depend on the process locale unseen.
if ! locale -a 2>/dev/null | grep -qiE '^pt_BR\.utf-?8$'; then
    echo "Generating the pt_BR.UTF-8 locale"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    if [ -f /etc/locale.gen ] && grep -qE '^#? *pt_BR\.UTF-8 UTF-8' /etc/locale.gen; then
        "${sudo_cmd[@]}" sed -i -E 's/^# *(pt_BR\.UTF-8 UTF-8)/\1/' /etc/locale.gen
        "${sudo_cmd[@]}" locale-gen
    else
        "${sudo_cmd[@]}" localedef -i pt_BR -c -f UTF-8 -A /usr/share/locale/locale.alias pt_BR.UTF-8
    fi
fi
