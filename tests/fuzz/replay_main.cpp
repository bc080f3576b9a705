// Replays the inputs of a fuzz target without libFuzzer: runs LLVMFuzzerTestOneInput once on every
// file of each folder named on the command line, in name order. A fault of the target (an abort, a
// sanitizer report) ends the run; the last "replay:" line names the input that caused it.
//
//   markdown_fuzz_replay FOLDER...
//
// Exits 0 when every input ran, 1 when a folder is missing, cannot be read or holds no file, 2
// without a folder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional in a target, as with libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

bool readInput(const fs::path& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
    return 2;
  }
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  for (int i = 1; i < argc; ++i) {
    const fs::path folder = argv[i];
    std::error_code error;
    std::vector<fs::path> inputs;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (it->is_regular_file()) inputs.push_back(it->path());
    }
    if (error) {
      std::fprintf(stderr, "replay: cannot read %s: %s\n", folder.c_str(), error.message().c_str());
      return 1;
    }
    if (inputs.empty()) {
      std::fprintf(stderr, "replay: no input in %s\n", folder.c_str());
      return 1;
    }
    std::sort(inputs.begin(), inputs.end());
    std::vector<uint8_t> bytes;
    for (const fs::path& input : inputs) {
      if (!readInput(input, bytes)) {
        std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
        return 1;
      }
      std::fprintf(stderr, "replay: %s (%zu bytes)\n", input.c_str(), bytes.size());
      // A copy of exactly the input's size, so that AddressSanitizer sees a read past its end.
      std::vector<uint8_t> data(bytes);
      LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    std::printf("replayed %zu inputs of %s\n", inputs.size(), folder.c_str());
  }
  return 0;
}
