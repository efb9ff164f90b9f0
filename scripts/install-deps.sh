#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Velmora need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  qt6-base-dev qt6-declarative-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
  qt6-networkauth-dev qt6-websockets-dev qtkeychain-qt6-dev qt6-multimedia-dev
  qt6-pdf-dev qt6-webengine-dev qt6-webchannel-dev qt6-lottie-dev libxkbcommon-dev
  qt6-declarative-dev-tools python3
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtquick-dialogs qml6-module-qtquick-shapes qml6-module-qtqml-workerscript
  qml6-module-qttest qml6-module-qtmultimedia qml6-module-qtwebengine qml6-module-qtwebchannel
  qml6-module-qtquick-pdf qml6-module-qt-labs-lottieqt
  libqt6sql6-sqlite libsqlite3-dev fonts-dejavu-core fonts-lato fonts-lohit-deva
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  libsecret-1-0 gnome-keyring dbus openssl libssl-dev ca-certificates
  xvfb xauth libgl1-mesa-dri
  libbenchmark-dev qt6-httpserver-dev clang-format mold ccache
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
