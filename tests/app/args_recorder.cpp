// Stands in for the program at a restart: appends one line with its
// arguments to the file named by VELMORA_TEST_ARGS_FILE.

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const char* path = std::getenv("VELMORA_TEST_ARGS_FILE");
    if (!path)
        return 1;
    std::FILE* file = std::fopen(path, "a");
    if (!file)
        return 1;
    std::fprintf(file, "%d", argc - 1);
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, "|%s", argv[i]);
    std::fprintf(file, "\n");
    std::fclose(file);
    return 0;
}
