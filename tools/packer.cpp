// Copies the plain-text sources into the resource folder.
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: packer <assets dir> <resource dir>\n");
        return 2;
    }
    const fs::path source = argv[1], target = argv[2];
    std::error_code ec;
    fs::create_directories(target, ec);
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const fs::path out = target / fs::relative(entry.path(), source);
        fs::create_directories(out.parent_path());
        fs::copy_file(entry.path(), out, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "packer: %s: %s\n", entry.path().c_str(), ec.message().c_str());
            return 1;
        }
    }
    return 0;
}
