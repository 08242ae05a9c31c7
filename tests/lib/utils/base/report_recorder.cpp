// Stands in for the crash report helper: records its arguments into the file
// named by VELMORA_TEST_REPORT_FILE instead of showing a message box.

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const char* path = std::getenv("VELMORA_TEST_REPORT_FILE");
    if (!path)
        return 1;
    std::FILE* file = std::fopen(path, "a");
    if (!file)
        return 1;
    std::fprintf(file, "%d\n", argc - 1);
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, "%s\n--end--\n", argv[i]);
    std::fclose(file);
    return 0;
}
