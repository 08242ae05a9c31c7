// Writing below one output folder only. Paths are resolved against the
// folder's real location; a folder on the way that is a symbolic link is
// refused, and a file is replaced through a temporary file and a rename, so a
// link standing where a file goes is replaced, never followed.
#pragma once

#include <string>

namespace orbit {

class SafeOutput {
public:
    // root must exist and be a directory.
    bool open(const std::string &root, std::string &error);
    const std::string &root() const { return m_root; }

    // relative: a path below the root with "/" separators, no "..".
    bool writeFile(const std::string &relative, const std::string &content, std::string &error) const;
    bool copyFile(const std::string &source, const std::string &relative, std::string &error) const;
    bool makeDirectories(const std::string &relative, std::string &error) const;

private:
    bool checkRelative(const std::string &relative, std::string &error) const;

    std::string m_root;
};

} // namespace orbit
