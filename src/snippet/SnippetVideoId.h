#pragma once

#include <QString>

#include <optional>

// The YouTube video id in an address: the 11 characters after a watch address's first "v=", a short
// link's path, a shorts path or an embed path. Not anchored, so the mobile site and an address inside
// a longer text match too; fewer than 11 characters, or an "&" or "?" among them, give none. Cards and
// players call it without a view model.
std::optional<QString> snippetVideoId(const std::optional<QString> &address);
