#pragma once

#include <QString>

#include <optional>

// A server as hosts from outside name it ("mobile.example.com", "localhost:8443", "https://host/"):
// the host and the port, compared without the "https://" scheme and one trailing "/". A missing port
// is HTTPS's 443.
struct HostAndPort {
    QString host;
    int port = 443;

    // Absent for anything that is not a bare host with an optional port (a path, a query, spaces).
    static std::optional<HostAndPort> parse(const QString &text);
    // The host and port requests go to: the API endpoint's (a hand-off moves it with the stored
    // "host", and start-up puts it back).
    static std::optional<HostAndPort> current();
    // Whether both texts name the same server; false when either is not a host.
    static bool same(const QString &a, const QString &b);

    QString toString() const;
    bool operator==(const HostAndPort &) const = default;
};
