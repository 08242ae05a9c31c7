#include "runtimekit.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace orbit {

namespace {

// Regular files below dir, relative, in sorted order; links are not followed.
void listFiles(const std::string &dir, const std::string &prefix, std::vector<std::string> &out)
{
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return;
    std::vector<std::string> names;
    while (dirent *e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..")
            names.push_back(n);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    for (const std::string &n : names) {
        struct stat st {};
        const std::string path = dir + "/" + n;
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            listFiles(path, prefix + n + "/", out);
        else if (S_ISREG(st.st_mode))
            out.push_back(prefix + n);
    }
}

} // namespace

bool installRuntimeKit(const std::string &kitDir, Target target, const std::string &typeCode,
                       const SafeOutput &into, std::string &error)
{
    std::vector<std::string> parts = {"HaldenStudio"};
    if (typeCode == "50001") {
        parts.push_back("gcc");
        parts.push_back("stm32h743IO.lds");
    } else if (typeCode == "51201") {
        parts.push_back("arm");
        parts.push_back("ubuntu");
    } else {
        parts.push_back("ubuntu");
    }
    (void)target;
    for (const std::string &part : parts) {
        const std::string path = kitDir + "/" + part;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            continue; // a kit part that was not built for this installation
        std::vector<std::string> files;
        if (S_ISDIR(st.st_mode))
            listFiles(path, part + "/", files);
        else if (S_ISREG(st.st_mode))
            files.push_back(part);
        for (const std::string &f : files)
            if (!into.copyFile(kitDir + "/" + f, f, error))
                return false;
    }
    return true;
}

} // namespace orbit
