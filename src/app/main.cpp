#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Tessaron %s\n", TESSARON_VERSION);
        return 0;
    }
    std::fprintf(stderr, "tessaron: not built yet\n");
    return 1;
}
