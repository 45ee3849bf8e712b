/*
 * Reads one regular file whole into a byte string through a single descriptor, so the status
 * handed back belongs to the file whose bytes were read.
 */
#include "support/Support_File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Vcl_String.h"

TSupportFileRead ReadSupportFile(const String& fileName, int64_t maxBytes, std::string& bytes, struct stat& status) {
    bytes.clear();
    const std::string name = StringToUtf8(fileName);
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? sfMissing : sfUnreadable;
    TSupportFileRead result = sfOk;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) result = sfUnreadable;
    else if (status.st_size > maxBytes) result = sfTooBig;
    char buffer[65536];
    while (result == sfOk) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = sfUnreadable;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        // The bound is checked again while reading because the file can grow after fstat; bytes
        // then already holds the excess, so only sfOk vouches for its content.
        if (static_cast<int64_t>(bytes.size()) > maxBytes) result = sfTooBig;
    }
    ::close(fd);
    return result;
}
