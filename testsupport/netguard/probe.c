/* The guard's self-test: under the guard, an outside lookup and an outside connection are recorded
 * and refused, while loopback goes through unrecorded. */
#define _POSIX_C_SOURCE 200809L
#include <arpa/inet.h>
#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

static int fail(const char *what)
{
    fprintf(stderr, "netguard probe: %s\n", what);
    return 1;
}

static int connectTo(int family, const char *address)
{
    int fd = socket(family, SOCK_STREAM, 0);
    if (fd < 0)
        return -2;
    int result;
    if (family == AF_INET) {
        struct sockaddr_in in;
        memset(&in, 0, sizeof in);
        in.sin_family = AF_INET;
        in.sin_port = htons(9);
        inet_pton(AF_INET, address, &in.sin_addr);
        result = connect(fd, (struct sockaddr *)&in, sizeof in);
    } else {
        struct sockaddr_in6 in6;
        memset(&in6, 0, sizeof in6);
        in6.sin6_family = AF_INET6;
        in6.sin6_port = htons(9);
        inet_pton(AF_INET6, address, &in6.sin6_addr);
        result = connect(fd, (struct sockaddr *)&in6, sizeof in6);
    }
    int saved = errno;
    close(fd);
    errno = saved;
    return result;
}

int main(void)
{
    struct addrinfo hints;
    memset(&hints, 0, sizeof hints);
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo *found = NULL;
    if (getaddrinfo("example.invalid", "443", &hints, &found) == 0)
        return fail("the outside lookup was not refused");
    found = NULL;
    hints.ai_flags = AI_NUMERICHOST;
    if (getaddrinfo("127.0.0.1", "443", &hints, &found) != 0)
        return fail("a loopback lookup was refused");
    freeaddrinfo(found);
    /* 192.0.2.1 is a documentation address: nothing would answer even if the guard let it out. */
    errno = 0;
    if (connectTo(AF_INET, "192.0.2.1") != -1 || errno != ECONNREFUSED)
        return fail("the outside connection was not refused");
    errno = 0;
    if (connectTo(AF_INET6, "2001:db8::1") != -1 || errno != ECONNREFUSED)
        return fail("the outside IPv6 connection was not refused");
    /* Port 9 on loopback is closed: the kernel refuses it, the guard does not record it. */
    connectTo(AF_INET, "127.0.0.1");
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_DGRAM, 0, pair) != 0)
        return fail("no socket pair");
    if (sendto(pair[0], "x", 1, 0, NULL, 0) != 1)
        return fail("a unix datagram was refused");
    close(pair[0]);
    close(pair[1]);
    return 0;
}
