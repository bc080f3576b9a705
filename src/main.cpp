// quillbox: the application's entry point. The command line grows with the engine; for now it
// reports its version and usage.
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kVersion = "0.1.0";

void printUsage(std::FILE* out) {
  std::fprintf(out,
               "Quillbox %s — exports chat history into files you can keep.\n\n"
               "Usage: quillbox --version | --help\n",
               kVersion);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("quillbox %s\n", kVersion);
    return 0;
  }
  if (argc == 1 || (argc == 2 && std::strcmp(argv[1], "--help") == 0)) {
    printUsage(stdout);
    return 0;
  }
  printUsage(stderr);
  return 2;
}
