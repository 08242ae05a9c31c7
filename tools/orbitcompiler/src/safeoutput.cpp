#include "safeoutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace orbit {

namespace {

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string parentOf(const std::string &relative)
{
    const std::size_t slash = relative.rfind('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

} // namespace

bool SafeOutput::open(const std::string &root, std::string &error)
{
    char resolved[PATH_MAX];
    if (!::realpath(root.c_str(), resolved)) {
        error = "cannot open output folder '" + root + "': " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::stat(resolved, &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "output folder '" + root + "' is not a directory";
        return false;
    }
    m_root = resolved;
    return true;
}

bool SafeOutput::checkRelative(const std::string &relative, std::string &error) const
{
    if (m_root.empty()) {
        error = "no output folder";
        return false;
    }
    if (relative.empty() || relative.front() == '/') {
        error = "invalid output path '" + relative + "'";
        return false;
    }
    std::stringstream parts(relative);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") {
            error = "invalid output path '" + relative + "'";
            return false;
        }
    }
    return true;
}

bool SafeOutput::makeDirectories(const std::string &relative, std::string &error) const
{
    if (relative.empty())
        return true;
    if (!checkRelative(relative, error))
        return false;
    std::string path = m_root;
    std::stringstream parts(relative);
    std::string part;
    while (std::getline(parts, part, '/')) {
        path += "/" + part;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0) {
            if (S_ISLNK(st.st_mode)) {
                error = "refusing to write through the link '" + path + "'";
                return false;
            }
            if (!S_ISDIR(st.st_mode)) {
                error = "'" + path + "' is not a directory";
                return false;
            }
            continue;
        }
        if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
            error = "cannot create '" + path + "': " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

bool SafeOutput::writeFile(const std::string &relative, const std::string &content, std::string &error) const
{
    if (!checkRelative(relative, error) || !makeDirectories(parentOf(relative), error))
        return false;
    const std::string target = m_root + "/" + relative;
    const std::string dir = parentOf(target);
    std::string tmp = dir + "/.orbit-XXXXXX";
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = "cannot write in '" + dir + "': " + std::strerror(errno);
        return false;
    }
    const std::string tmpPath(name.data());
    bool ok = writeAll(fd, content.data(), content.size()) && ::fchmod(fd, 0644) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmpPath.c_str(), target.c_str()) != 0) {
        error = "cannot write '" + target + "': " + std::strerror(errno);
        ::unlink(tmpPath.c_str());
        return false;
    }
    return true;
}

bool SafeOutput::copyFile(const std::string &source, const std::string &relative, std::string &error) const
{
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        error = "cannot read '" + source + "'";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Skip files that are already in place unchanged.
    const std::string target = m_root + "/" + relative;
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) == buffer.str().size()) {
        std::ifstream existing(target, std::ios::binary);
        std::ostringstream old;
        old << existing.rdbuf();
        if (old.str() == buffer.str())
            return checkRelative(relative, error) && makeDirectories(parentOf(relative), error);
    }
    return writeFile(relative, buffer.str(), error);
}

} // namespace orbit
