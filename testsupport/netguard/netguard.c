/* Preloaded into every test process: records each attempt to reach an address outside loopback, so
 * that a test that leaves the machine fails the run instead of passing on a developer's network.
 * Lookups of outside names and connections to outside addresses are refused as well, so that nothing
 * is sent even while the record is being made. It does nothing at load time and touches the file
 * system only to record, so sandboxed helper processes (such as a browser engine's) run unchanged. */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

static void record(const char *what, const char *target)
{
    const char *path = getenv("VELMORA_NETGUARD_RECORD");
    if (!path || !*path)
        return;
    char line[1024];
    char program[256] = "?";
    ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length > 0)
        program[length] = '\0';
    int size = snprintf(line, sizeof line, "%s %s (pid %ld, %s)\n", what, target, (long)getpid(), program);
    if (size <= 0)
        return;
    if ((size_t)size >= sizeof line)
        size = sizeof line - 1;
    int saved = errno;
    /* Also said on standard error, so that a record that cannot be written still shows. */
    ssize_t said = write(2, "netguard: ", 10);
    said = write(2, line, (size_t)size);
    (void)said;
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ssize_t written = write(fd, line, (size_t)size);
        (void)written;
        close(fd);
    }
    errno = saved;
}

static int refuses(void)
{
    const char *mode = getenv("VELMORA_NETGUARD_MODE");
    return !(mode && strcmp(mode, "record") == 0);
}

static int isLoopbackName(const char *node)
{
    if (!node || !*node)
        return 1; /* a passive or loopback lookup */
    size_t length = strlen(node);
    while (length > 0 && node[length - 1] == '.')
        --length;
    if (length == 9 && strncasecmp(node, "localhost", 9) == 0)
        return 1;
    if (length > 10 && strncasecmp(node + length - 10, ".localhost", 10) == 0)
        return 1;
    struct in_addr v4;
    if (inet_pton(AF_INET, node, &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    struct in6_addr v6;
    char copy[INET6_ADDRSTRLEN + 1];
    if (length < sizeof copy) {
        memcpy(copy, node, length);
        copy[length] = '\0';
        char *scope = strchr(copy, '%');
        if (scope)
            *scope = '\0';
        if (inet_pton(AF_INET6, copy, &v6) == 1) {
            if (IN6_IS_ADDR_LOOPBACK(&v6))
                return 1;
            if (IN6_IS_ADDR_V4MAPPED(&v6))
                return v6.s6_addr[12] == 127;
            return 0;
        }
    }
    return 0;
}

/* Whether an address may be reached; when not, its text form is written to `text`. */
static int isAllowedAddress(const struct sockaddr *address, socklen_t length, char *text, size_t size)
{
    if (!address || length < (socklen_t)sizeof(sa_family_t))
        return 1;
    switch (address->sa_family) {
    case AF_INET: {
        const struct sockaddr_in *in = (const struct sockaddr_in *)address;
        if ((ntohl(in->sin_addr.s_addr) >> 24) == 127)
            return 1;
        char host[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, &in->sin_addr, host, sizeof host);
        snprintf(text, size, "%s:%u", host, ntohs(in->sin_port));
        return 0;
    }
    case AF_INET6: {
        const struct sockaddr_in6 *in6 = (const struct sockaddr_in6 *)address;
        if (IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr))
            return 1;
        if (IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr) && in6->sin6_addr.s6_addr[12] == 127)
            return 1;
        char host[INET6_ADDRSTRLEN] = "";
        inet_ntop(AF_INET6, &in6->sin6_addr, host, sizeof host);
        snprintf(text, size, "[%s]:%u", host, ntohs(in6->sin6_port));
        return 0;
    }
    default:
        /* Unix sockets, netlink and AF_UNSPEC (which only dissolves a datagram socket's peer). */
        return 1;
    }
}

static void *next(const char *name)
{
    return dlsym(RTLD_NEXT, name);
}

int getaddrinfo(const char *node, const char *service, const struct addrinfo *hints, struct addrinfo **res)
{
    typedef int (*Real)(const char *, const char *, const struct addrinfo *, struct addrinfo **);
    static Real real;
    if (!isLoopbackName(node)) {
        record("lookup", node);
        if (refuses())
            return EAI_NONAME;
    }
    if (!real)
        real = (Real)next("getaddrinfo");
    return real ? real(node, service, hints, res) : EAI_SYSTEM;
}

int connect(int fd, const struct sockaddr *address, socklen_t length)
{
    typedef int (*Real)(int, const struct sockaddr *, socklen_t);
    static Real real;
    char text[INET6_ADDRSTRLEN + 16];
    if (!isAllowedAddress(address, length, text, sizeof text)) {
        record("connect", text);
        if (refuses()) {
            errno = ECONNREFUSED;
            return -1;
        }
    }
    if (!real)
        real = (Real)next("connect");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, address, length);
}

ssize_t sendto(int fd, const void *buffer, size_t size, int flags, const struct sockaddr *address,
               socklen_t length)
{
    typedef ssize_t (*Real)(int, const void *, size_t, int, const struct sockaddr *, socklen_t);
    static Real real;
    char text[INET6_ADDRSTRLEN + 16];
    if (!isAllowedAddress(address, length, text, sizeof text)) {
        record("sendto", text);
        if (refuses()) {
            errno = ECONNREFUSED;
            return -1;
        }
    }
    if (!real)
        real = (Real)next("sendto");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, buffer, size, flags, address, length);
}

ssize_t sendmsg(int fd, const struct msghdr *message, int flags)
{
    typedef ssize_t (*Real)(int, const struct msghdr *, int);
    static Real real;
    char text[INET6_ADDRSTRLEN + 16];
    if (message && !isAllowedAddress((const struct sockaddr *)message->msg_name, message->msg_namelen, text,
                                     sizeof text)) {
        record("sendmsg", text);
        if (refuses()) {
            errno = ECONNREFUSED;
            return -1;
        }
    }
    if (!real)
        real = (Real)next("sendmsg");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, message, flags);
}
